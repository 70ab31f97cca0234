// Whether two level tables hold the same values, field by field: the records are shared
// objects, so comparing the pointers would say nothing.
#pragma once

#include <cstddef>
#include <vector>

#include "progress/Player.h"

namespace jc::fuzz {

inline bool SameRecord(const Player& a, const Player& b) {
    return a.Level == b.Level && a.Name == b.Name && a.UnLocked == b.UnLocked &&
           a.Stars == b.Stars && a.HightScore == b.HightScore;
}

// The first `count` records of each; false when either is shorter.
inline bool SameRecords(const std::vector<PlayerRef>& a, const std::vector<PlayerRef>& b,
                        std::size_t count) {
    if (a.size() < count || b.size() < count) return false;
    for (std::size_t i = 0; i < count; ++i)
        if (!a[i] || !b[i] || !SameRecord(*a[i], *b[i])) return false;
    return true;
}

}  // namespace jc::fuzz
