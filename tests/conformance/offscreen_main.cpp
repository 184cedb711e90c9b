/* A conformance program on the offscreen back end, as a capture runs it: WinMain, its frames
   drawn at the window's size or, with --size WIDTHxHEIGHT, at the size that fits that output. */
#include <windows.h>

#include "offscreen.h"

#include <stdio.h>
#include <string.h>

int main(int argc, char **argv)
{
    int width = 0, height = 0;
    if (argc == 3 && !strcmp(argv[1], "--size") && sscanf(argv[2], "%dx%d", &width, &height) == 2)
        offscreen::set_output_size(width, height);
    else if (argc != 1) {
        fprintf(stderr, "usage: %s [--size WIDTHxHEIGHT]\n", argv[0]);
        return 2;
    }
    ExitProcess((UINT)WinMain(GetModuleHandleA(NULL), NULL, (LPSTR) "", SW_SHOW));
}
