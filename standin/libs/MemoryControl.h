// Test controls of the stand-in memory manager.
#pragma once

#include <cstdint>

namespace standin {

// The next count allocations (pointer blocks, handles, growth of handles) fail as if memory had run out.
void FailAllocations(int32_t count);
// The same after `allowed` further allocations have succeeded.
void FailAllocationsAfter(int32_t allowed, int32_t count);

// Pointer blocks and handles that are currently allocated.
int64_t LiveMemoryBlocks();

}  // namespace standin
