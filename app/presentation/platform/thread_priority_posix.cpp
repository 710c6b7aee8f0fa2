/*
 * Sets the scheduling of the calling thread alone, without checking the results.
 */
#include "platform/thread_priority.h"

#include <pthread.h>
#include <sched.h>
#include <sys/resource.h>
#include <unistd.h>

namespace emberloom::os {

// Linux keeps a nice value per thread, so passing the thread id leaves the others alone.
void lowerCurrentThreadPriority() { setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), 10); }

void runCurrentThreadWhenIdle() {
#ifdef SCHED_IDLE
  sched_param param{};
  // SCHED_IDLE accepts only priority 0.
  param.sched_priority = 0;
  pthread_setschedparam(pthread_self(), SCHED_IDLE, &param);
#endif
}

}  // namespace emberloom::os
