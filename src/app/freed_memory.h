#pragma once

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace vel {

// Hands the memory freed in the allocator's heap back to the system. Without
// it, megabytes of dropped pictures stay resident as free space that only
// pictures of the same sizes would ever reuse.
inline void returnFreedMemory() {
#ifdef __GLIBC__
  malloc_trim(0);
#endif
}

}  // namespace vel
