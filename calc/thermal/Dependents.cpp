/*
 * Finds everything reachable from the seeds by a depth-first walk with its own stack. With
 * derivats {{1},{2},{}} and seed 1, the result is false, true, true.
 */
#include "calc/thermal/Dependents.h"

#include <cstddef>

namespace vorlu::calc {

std::vector<bool> dependents(const std::vector<std::vector<int>>& derivats, std::vector<int> llavors)
{
    std::vector<bool> arribats(derivats.size(), false);
    while (!llavors.empty()) {
        const int id = llavors.back();
        llavors.pop_back();
        // Skipping values already reached ends cycles; out-of-range ids are dropped.
        if (id < 0 || size_t(id) >= derivats.size() || arribats[size_t(id)])
            continue;
        arribats[size_t(id)] = true;
        const std::vector<int>& d = derivats[size_t(id)];
        llavors.insert(llavors.end(), d.begin(), d.end());
    }
    return arribats;
}

} // namespace vorlu::calc
