// Hands memory the program has freed back to the system.
#pragma once

namespace emberloom::os {

// Gives back the free pages the allocator keeps, in every thread's pool. A big load (the
// catalogue's text and its parsed documents) leaves tens of megabytes free in the pool of
// the thread that read it, which no later allocation on the interface's thread reuses; the
// program calls this once such a load is done. Does nothing where the C library has no
// such call.
void returnFreedMemory();

}  // namespace emberloom::os
