/*
 * Trims the C heap if __GLIBC__ is defined here, else does nothing.
 */
#include "core/os/memory.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace emberloom::os {

void returnFreedMemory() {
#if defined(__GLIBC__)
  // Zero asks for no extra slack at the heap's top.
  malloc_trim(0);
#endif
}

}  // namespace emberloom::os
