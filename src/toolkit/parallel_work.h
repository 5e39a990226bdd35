// Work of many independent items shared out among the usable processors,
// each item's result in its own place, so that the outcome is that of a
// loop in order.
#pragma once

#include <cstddef>
#include <functional>

namespace quillon {

// Calls `work(i)` once for every i below `count`, on up to UsableCpus()
// threads, this one among them; returns when every call has returned. A
// thread the system cannot start leaves its share to the others. The first
// exception a call throws stops the rest from starting and is thrown here.
void ForEachIndex(size_t count, const std::function<void(size_t)>& work);

}  // namespace quillon
