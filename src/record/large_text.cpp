// SPDX-License-Identifier: GPL-3.0-or-later
#include "record/large_text.h"

#include <cstdint>

#if defined(__linux__)
#include <sys/mman.h>
#endif

namespace quillmere {
namespace {

// Smaller room is not worth the advice: the allocator may well serve it from
// memory the program already holds.
constexpr std::size_t largeBytes = std::size_t{4} << 20;
constexpr std::uintptr_t hugePageBytes = std::uintptr_t{2} << 20;

} // namespace

void reserveLargeText(std::string& text, std::size_t bytes) {
    text.reserve(bytes);
#if defined(MADV_HUGEPAGE)
    if (text.capacity() < largeBytes)
        return;
    // Only the whole huge pages within the room; nothing is written yet, so
    // the pages are taken as the text is written. Advice the system does not
    // take changes nothing.
    char* const room = text.data();
    const std::uintptr_t misaligned = reinterpret_cast<std::uintptr_t>(room) % hugePageBytes;
    const std::size_t skip = misaligned == 0 ? 0 : hugePageBytes - misaligned;
    if (text.capacity() <= skip)
        return;
    const std::size_t whole = (text.capacity() - skip) / hugePageBytes * hugePageBytes;
    if (whole > 0)
        madvise(room + skip, whole, MADV_HUGEPAGE);
#endif
}

} // namespace quillmere
