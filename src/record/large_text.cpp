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
    const auto begin = reinterpret_cast<std::uintptr_t>(text.data());
    const std::uintptr_t first = (begin + hugePageBytes - 1) & ~(hugePageBytes - 1);
    const std::uintptr_t last = (begin + text.capacity()) & ~(hugePageBytes - 1);
    if (first < last)
        madvise(reinterpret_cast<void*>(first), last - first, MADV_HUGEPAGE);
#endif
}

} // namespace quillmere
