// What the LDraw model reads and draws at most. Each limit, when reached,
// gives a diagnostic instead of exhausting the stack, the memory or the
// user's patience.
#pragma once

#include <cstddef>
#include <cstdint>

namespace quillon::ldraw {

inline constexpr int kMaxDepth = 256;                     // references inside references
inline constexpr uint64_t kMaxFileBytes = 256ull << 20;   // 256 MiB a file
inline constexpr uint64_t kDefaultMaxFaces = 50'000'000;  // faces a drawing may hold
inline constexpr size_t kMaxDiagnosticsPerFile = 1000;    // kept and printed, then "N more"

}  // namespace quillon::ldraw
