/*
 * Replaces malloc through the linker's wrap option: after answer_with, only the next call is
 * answered with the given block and has its size recorded.
 */
#include "next_malloc.h"

namespace {

bool armed;
void *answer;
long long asked = -1;

} // namespace

void next_malloc::answer_with(void *block)
{
    armed = true;
    answer = block;
    asked = -1;
}

long long next_malloc::size_asked()
{
    return asked;
}

extern "C" void *__real_malloc(size_t size);

extern "C" void *__wrap_malloc(size_t size)
{
    if (!armed)
        return __real_malloc(size);
    // Disarmed first, so every later allocation goes to the real malloc.
    armed = false;
    asked = (long long)size;
    return answer;
}
