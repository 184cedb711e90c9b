/* The native player's start-up: WinMain with the command line, and its result as the exit
   status, as the run-time start-up of a Windows program has it. The program reads its files
   from the working directory, which is made the program's own folder: a player unpacked
   anywhere finds the images beside it, wherever it is started from. The player's own options
   are taken out of the command line before WinMain sees it. */
#include <windows.h>

#include "live.h"

#include <limits.h>
#include <stdio.h>
#include <string.h>
#include <unistd.h>

#include <string>

namespace {

const char USAGE[] =
    "usage: %s [--desktop-mode]\n"
    "Plays %s in a window, or full screen in the display mode that it asks for, switching the\n"
    "mode back at the end; where the display lacks that mode, at the desktop's own mode, the\n"
    "picture drawn at the size that fits it. It reads its files from its own folder.\n"
    "  --desktop-mode  keep the desktop's own mode even where the display has the one asked for\n";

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
    std::string command_line;
    for (int i = 1; i < argc; ++i) {
        if (!strcmp(argv[i], "--help") || !strcmp(argv[i], "-h")) {
            const char *name = strrchr(argv[0], '/');
            printf(USAGE, argv[0], name ? name + 1 : argv[0]);
            return 0;
        }
        if (!strcmp(argv[i], "--desktop-mode"))
            live::keep_desktop_mode();
        else
            command_line += (command_line.empty() ? "" : " ") + std::string(argv[i]);
    }
    move_to_program_folder();
    ExitProcess((UINT)WinMain(GetModuleHandleA(NULL), NULL, command_line.data(), SW_SHOW));
}
