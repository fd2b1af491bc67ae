#pragma once

// How the terminal's process uses the C library's heap. The terminal's largest blocks are pictures: a screen's
// cached look (3.5 MiB at 1280 x 720), a wheel's ring, a page's panels. They come and go with the screens, and
// what a closed game freed should go back to the system rather than stay with the process.
namespace ProcessMemory {

// Once, at start, before the window is made.
void configure();
// After a large release (a game screen destroyed): free pages inside the heap go back to the system.
void releaseFreed();

} // namespace ProcessMemory
