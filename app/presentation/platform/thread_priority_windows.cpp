/*
 * Maps both requests to Windows priority levels of the calling thread, without checking the
 * results.
 */
#include "platform/thread_priority.h"

#include <windows.h>

namespace emberloom::os {

void lowerCurrentThreadPriority() { SetThreadPriority(GetCurrentThread(), THREAD_PRIORITY_BELOW_NORMAL); }

void runCurrentThreadWhenIdle() { SetThreadPriority(GetCurrentThread(), THREAD_PRIORITY_IDLE); }

}  // namespace emberloom::os
