/* The program's next malloc answered by the test: the test names the block it returns (null
   for an allocation that fails) and reads the size that was asked for. Later allocations go to
   the C library again. Needs the link option -Wl,--wrap=malloc. */
#ifndef NEXT_MALLOC_H
#define NEXT_MALLOC_H

#include <stddef.h>

namespace next_malloc {

void answer_with(void *block);
/* The size the answered malloc asked for; -1 while none has been answered. */
long long size_asked();

} // namespace next_malloc

#endif
