/*
 * Gets the thread's stack bounds from one Windows call that reports no failure.
 */
#include <windows.h>

#include "thread_stack.h"

namespace tessaro::test {

void CurrentThreadStack(const char*& low, const char*& high) {
    ULONG_PTR lowest = 0, highest = 0;
    ::GetCurrentThreadStackLimits(&lowest, &highest);
    low = reinterpret_cast<const char*>(lowest);
    // Already an end address, so no size is added.
    high = reinterpret_cast<const char*>(highest);
}

}  // namespace tessaro::test
