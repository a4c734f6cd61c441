#pragma once

#include <vector>

namespace vorlu::calc {

// Per value of a calculation: true for the seeds and every value computed,
// directly or not, from one of them. derivats[v] lists the values computed from
// v; values are numbered from 0 to derivats.size() - 1.
std::vector<bool> dependents(const std::vector<std::vector<int>>& derivats, std::vector<int> llavors);

} // namespace vorlu::calc
