/* Preloaded into a program on the live back end by bench/live_figures.sh: says "first swap" on
   standard error as the first frame is presented, and "swaps N" as the process ends. */
#include <dlfcn.h>
#include <stdio.h>

struct SDL_Window;

namespace {

long swaps;

__attribute__((destructor)) void report_swaps()
{
    fprintf(stderr, "swaps %ld\n", swaps);
}

} // namespace

extern "C" void SDL_GL_SwapWindow(SDL_Window *window)
{
    static auto swap = (void (*)(SDL_Window *))dlsym(RTLD_NEXT, "SDL_GL_SwapWindow");
    if (swaps++ == 0) {
        fputs("first swap\n", stderr);
        fflush(stderr);
    }
    swap(window);
}
