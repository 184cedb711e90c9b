/* The smallest GUI program the toolchain makes: the baseline of the demo's size. */
#include <windows.h>

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int)
{
    return 0;
}
