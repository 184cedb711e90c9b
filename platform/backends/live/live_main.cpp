/* The native player's start-up: WinMain with the command line, and its result as the exit
   status, as the run-time start-up of a Windows program has it. The program reads its files
   from the working directory, which is made the program's own folder: a player unpacked
   anywhere finds the images beside it, wherever it is started from. */
#include <windows.h>

#include <limits.h>
#include <stdio.h>
#include <string.h>
#include <unistd.h>

#include <string>

namespace {

void move_to_program_folder()
{
    char path[PATH_MAX];
    ssize_t length = readlink("/proc/self/exe", path, sizeof path - 1);
    if (length <= 0)
        return;
    path[length] = 0;
    *strrchr(path, '/') = 0;
    if (chdir(path[0] ? path : "/") != 0)
        perror(path);
}

} // namespace

int main(int argc, char **argv)
{
    move_to_program_folder();
    std::string command_line;
    for (int i = 1; i < argc; ++i)
        command_line += (i > 1 ? " " : "") + std::string(argv[i]);
    ExitProcess((UINT)WinMain(GetModuleHandleA(NULL), NULL, command_line.data(), SW_SHOW));
}
