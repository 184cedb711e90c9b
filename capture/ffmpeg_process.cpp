#include "ffmpeg_process.h"

#include <ctype.h>
#include <errno.h>
#include <signal.h>
#include <spawn.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>

#include "capture_failure.h"

extern char **environ;

/* How much of ffmpeg's standard error a failure reports: its last lines say why. */
static const int REPORTED_LINES = 3;

static const char MISSING[] = "ffmpeg is missing: install it with 'apt-get install ffmpeg', or "
                              "capture numbered frames with --out DIR";

static bool is_program(const std::string &path)
{
    struct stat info;
    return stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode) && access(path.c_str(), X_OK) == 0;
}

/* NOTE: posix_spawnp searches PATH as the shell does: an empty entry is the current folder,
   and without PATH it searches the system's default folders. */
void ffmpeg_process::require_installed()
{
    const char *path = getenv("PATH");
    std::string folders = path ? path : "/bin:/usr/bin";
    size_t begin = 0;
    for (;;) {
        size_t end = folders.find(':', begin);
        std::string folder = folders.substr(begin, end == std::string::npos ? end : end - begin);
        if (is_program((folder.empty() ? "." : folder) + "/ffmpeg"))
            return;
        if (end == std::string::npos)
            exit_with_error("%s", MISSING);
        begin = end + 1;
    }
}

/* The video's name while ffmpeg makes it: in the same folder, so that the rename at the end
   moves no data, and with the same extension, which is how ffmpeg chooses the container. */
static std::string partial_name(const std::string &path)
{
    size_t name = path.rfind('/') + 1;
    size_t dot = path.rfind('.');
    if (dot == std::string::npos || dot <= name)
        return path + ".partial";
    return path.substr(0, dot) + ".partial" + path.substr(dot);
}

/* x264's ultrafast preset: on the demo's frames it keeps the quality of the veryfast one at
   the same rate factor (SSIM 0.988 against the frames), with files about 2.5 times as large
   and under half its time, which the drawing needs on a machine of few cores
   (bench/NOTES.md). */
void ffmpeg_process::start(const std::string &video_path, int width, int height, int fps)
{
    path = video_path;
    partial_path = partial_name(path);
    int pipe_ends[2];
    errors = tmpfile();
    if (!errors || pipe(pipe_ends) != 0)
        exit_with_error("cannot start ffmpeg: %s", strerror(errno));
    std::string size = std::to_string(width) + "x" + std::to_string(height);
    std::string rate = std::to_string(fps);
    const char *argv[] = {"ffmpeg", "-loglevel", "error", "-y", "-f", "rawvideo",
                          "-pix_fmt", "rgb24", "-s", size.c_str(), "-r", rate.c_str(),
                          "-i", "-", "-c:v", "libx264", "-preset", "ultrafast", "-pix_fmt", "yuv420p",
                          "-movflags", "+faststart", partial_path.c_str(), nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipe_ends[0], STDIN_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipe_ends[1]);
    posix_spawn_file_actions_adddup2(&actions, fileno(errors), STDERR_FILENO);
    int error = posix_spawnp(&pid, "ffmpeg", &actions, nullptr, (char **)argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    close(pipe_ends[0]);
    if (error) {
        pid = 0;
        if (error == ENOENT)
            exit_with_error("%s", MISSING);
        exit_with_error("cannot start ffmpeg: %s", strerror(error));
    }
    input = fdopen(pipe_ends[1], "wb");
    /* NOTE: an ffmpeg that dies would otherwise end this program silently at the next write,
       with SIGPIPE; ignored, the write fails and says so. */
    signal(SIGPIPE, SIG_IGN);
}

/* Closes ffmpeg's input and waits for it: how it ended, as "status 1" or "signal 9", or
   empty when it ended well. */
static std::string reap(pid_t pid, FILE *&input)
{
    if (input)
        fclose(input);
    input = nullptr;
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    if (WIFEXITED(status))
        return WEXITSTATUS(status) ? "status " + std::to_string(WEXITSTATUS(status)) : "";
    return "signal " + std::to_string(WTERMSIG(status));
}

/* The last lines ffmpeg wrote on its standard error, joined by " | ", after ": ". */
static std::string last_lines(FILE *errors)
{
    std::vector<std::string> lines;
    char line[1024];
    rewind(errors);
    while (fgets(line, sizeof line, errors)) {
        lines.emplace_back(line);
        while (!lines.back().empty() && isspace((unsigned char)lines.back().back()))
            lines.back().pop_back();
        if (lines.back().empty())
            lines.pop_back();
    }
    std::string last;
    for (size_t i = lines.size() - std::min(lines.size(), (size_t)REPORTED_LINES); i < lines.size(); ++i)
        last += (last.empty() ? ": " : " | ") + lines[i];
    return last;
}

void ffmpeg_process::write(const std::vector<unsigned char> &rgb)
{
    if (fwrite(rgb.data(), 1, rgb.size(), input) == rgb.size())
        return;
    std::string ended = reap(pid, input);
    unlink(partial_path.c_str());
    exit_with_error("ffmpeg stopped taking frames (%s)%s", ended.empty() ? "status 0" : ended.c_str(),
                    last_lines(errors).c_str());
}

void ffmpeg_process::finish()
{
    std::string ended = reap(pid, input);
    if (!ended.empty()) {
        unlink(partial_path.c_str());
        exit_with_error("ffmpeg could not make %s (%s)%s", path.c_str(), ended.c_str(),
                        last_lines(errors).c_str());
    }
    if (rename(partial_path.c_str(), path.c_str()) != 0) {
        int reason = errno;
        unlink(partial_path.c_str());
        exit_with_error("%s: cannot name the video: %s", path.c_str(), strerror(reason));
    }
}

void ffmpeg_process::abandon()
{
    if (!pid)
        return;
    kill(pid, SIGKILL);
    reap(pid, input);
    unlink(partial_path.c_str());
}
