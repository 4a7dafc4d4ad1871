#pragma once
// Smallest and largest of a run of values, in four independent lanes so that the comparisons do
// not wait on one another (the solver and the extremes scan every sample point).
#include <algorithm>
#include <utility>

namespace beam_multi {

// (smallest, largest) of v[0 .. n - 1], n >= 1, starting from `start` for both.
template <class T>
std::pair<T, T> zakres(const T* v, int n, T start) {
    T lo[4] = {start, start, start, start}, hi[4] = {start, start, start, start};
    int k = 0;
    for (; k + 4 <= n; k += 4)
        for (int j = 0; j < 4; ++j) {
            const T x = v[k + j];
            lo[j] = x < lo[j] ? x : lo[j];
            hi[j] = x > hi[j] ? x : hi[j];
        }
    for (; k < n; ++k) {
        lo[0] = v[k] < lo[0] ? v[k] : lo[0];
        hi[0] = v[k] > hi[0] ? v[k] : hi[0];
    }
    return {std::min(std::min(lo[0], lo[1]), std::min(lo[2], lo[3])),
            std::max(std::max(hi[0], hi[1]), std::max(hi[2], hi[3]))};
}

}  // namespace beam_multi
