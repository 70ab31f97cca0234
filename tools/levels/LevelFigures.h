// The figures of docs/levels.md: per world, what its levels hold (cells, layers, locks, ice),
// as averages and ranges, written as a Markdown table.
#pragma once

#include <string>
#include <vector>

#include "tools/levels/Campaign.h"

namespace jc::levels {

std::string FiguresMarkdown(const std::vector<Level>& levels);

}  // namespace jc::levels
