// Heap bytes in use and their peak, counted by a global operator new and
// delete (heap_counter.cpp, linked into a benchmark to count its heap).
#pragma once

namespace quillon {

// Starts a new peak at the bytes now in use, and returns them.
long long ResetHeapPeak();
long long HeapPeak();

}  // namespace quillon
