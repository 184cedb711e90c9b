#include "ffmpeg_process.h"

#include <errno.h>
#include <signal.h>
#include <spawn.h>
#include <string.h>
#include <sys/wait.h>
#include <unistd.h>

#include "capture_failure.h"

extern char **environ;

/* x264's ultrafast preset: on the demo's frames it keeps the quality of the veryfast one at
   the same rate factor (SSIM 0.988 against the frames), with files about 2.5 times as large
   and under half its time, which the drawing needs on a machine of few cores
   (bench/NOTES.md). */
void ffmpeg_process::start(const std::string &path, int width, int height, int fps)
{
    int pipe_ends[2];
    if (pipe(pipe_ends) != 0)
        exit_with_error("cannot start ffmpeg: %s", strerror(errno));
    std::string size = std::to_string(width) + "x" + std::to_string(height);
    std::string rate = std::to_string(fps);
    const char *argv[] = {"ffmpeg", "-loglevel", "error", "-y", "-f", "rawvideo",
                          "-pix_fmt", "rgb24", "-s", size.c_str(), "-r", rate.c_str(),
                          "-i", "-", "-c:v", "libx264", "-preset", "ultrafast", "-pix_fmt", "yuv420p",
                          "-movflags", "+faststart", path.c_str(), nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipe_ends[0], STDIN_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipe_ends[1]);
    int error = posix_spawnp(&pid, "ffmpeg", &actions, nullptr, (char **)argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    close(pipe_ends[0]);
    if (error == ENOENT)
        exit_with_error("ffmpeg is missing: install it with 'apt-get install ffmpeg', or capture "
                        "numbered frames with --out DIR");
    if (error)
        exit_with_error("cannot start ffmpeg: %s", strerror(error));
    input = fdopen(pipe_ends[1], "wb");
    /* NOTE: an ffmpeg that dies would otherwise end this program silently at the next write,
       with SIGPIPE; ignored, the write fails and says so. */
    signal(SIGPIPE, SIG_IGN);
}

void ffmpeg_process::write(const std::vector<unsigned char> &rgb)
{
    if (fwrite(rgb.data(), 1, rgb.size(), input) != rgb.size())
        exit_with_error("ffmpeg stopped taking frames");
}

void ffmpeg_process::finish(const std::string &path)
{
    fclose(input);
    int status = 0;
    waitpid(pid, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        exit_with_error("ffmpeg could not make %s", path.c_str());
}
