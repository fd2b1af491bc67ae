#include "terminal/ProcessMemory.h"

#include <cstdlib> // defines __GLIBC__ on glibc

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace {

// Blocks from this size up get pages of their own, which go back to the system when freed.
constexpr int OwnPagesFrom = 128 * 1024;

} // namespace

void ProcessMemory::configure()
{
#if defined(__GLIBC__)
    // glibc raises its threshold for blocks with pages of their own to the size of each such block freed, up to
    // 32 MiB. After the first screen's picture is freed, every later picture of that size comes from the heap,
    // which can give back only its free top: a closed game's pictures then stay with the process, and the next
    // game's are laid beside them. A fixed threshold keeps each picture on pages of its own (measured over the
    // four games and their information pages: 3 MiB less at the peak, 10 MiB less in the lobby afterwards).
    mallopt(M_MMAP_THRESHOLD, OwnPagesFrom);
#endif
}

void ProcessMemory::releaseFreed()
{
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}
