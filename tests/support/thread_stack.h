// Where the calling thread's stack lies, for telling a copy a function kept in a local array from
// one on the heap.
#pragma once

namespace tessaro::test {

// [low, high) of this thread's stack; both null when the system does not say.
void CurrentThreadStack(const char*& low, const char*& high);

}  // namespace tessaro::test
