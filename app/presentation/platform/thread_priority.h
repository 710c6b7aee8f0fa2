// Thread priorities for work the interface must never wait on. One implementation file per
// platform (thread_priority_posix.cpp here).
#pragma once

namespace emberloom::os {

// Lowers the calling thread's priority a little (picture loading that may be late).
void lowerCurrentThreadPriority();
// Lets the calling thread run only when nothing else wants the processor.
void runCurrentThreadWhenIdle();

}  // namespace emberloom::os
