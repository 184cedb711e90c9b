/* The native player's start-up: WinMain with the command line, and its result as the exit
   status, as the run-time start-up of a Windows program has it. */
#include <windows.h>

#include <string>

int main(int argc, char **argv)
{
    std::string command_line;
    for (int i = 1; i < argc; ++i)
        command_line += (i > 1 ? " " : "") + std::string(argv[i]);
    ExitProcess((UINT)WinMain(GetModuleHandleA(NULL), NULL, command_line.data(), SW_SHOW));
}
