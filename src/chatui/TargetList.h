#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace tavlo {

// The most users one private message or address announcement may name.
inline constexpr std::size_t kMaxTargets = 5;

// The nickname list of a private message: the names without their '@' or '+' mark, joined by
// commas.
std::string targetList(const std::vector<std::string>& names);

}  // namespace tavlo
