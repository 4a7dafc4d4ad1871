#include "data/tools/stepped_column/tests/beam_column_fem.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <vector>

namespace data_tools {
namespace {

// Degrees of freedom w, θ at each node; an element couples four neighbours, so the matrix is
// kept as a band of half-width 3.
constexpr int kHalfBand = 3;

struct BandMatrix {
    explicit BandMatrix(int n) : n(n), a(static_cast<std::size_t>(n) * (kHalfBand + 1), 0.0) {}
    double& at(int i, int j) { return a[static_cast<std::size_t>(i) * (kHalfBand + 1) + (j - i)]; }  // j >= i
    int n;
    std::vector<double> a;
};

using Element = std::array<std::array<double, 4>, 4>;

Element bending_stiffness(double EI, double L) {
    const double k = EI / (L * L * L);
    return {{{12 * k, 6 * L * k, -12 * k, 6 * L * k},
             {6 * L * k, 4 * L * L * k, -6 * L * k, 2 * L * L * k},
             {-12 * k, -6 * L * k, 12 * k, -6 * L * k},
             {6 * L * k, 2 * L * L * k, -6 * L * k, 4 * L * L * k}}};
}

// Geometric stiffness of a unit compressive force.
Element geometric_stiffness(double L) {
    const double g = 1.0 / (30 * L);
    return {{{36 * g, 3 * L * g, -36 * g, 3 * L * g},
             {3 * L * g, 4 * L * L * g, -3 * L * g, -L * L * g},
             {-36 * g, -3 * L * g, 36 * g, -3 * L * g},
             {3 * L * g, -L * L * g, -3 * L * g, 4 * L * L * g}}};
}

class Column {
public:
    Column(const SteppedColumn& c, int elements) {
        // l = 1 and EI = 1 for the lower segment, so P = t² and μ = π / √P.
        const int nodes = 2 * elements + 1;
        dofs_ = 2 * nodes;
        for (int e = 0; e < 2 * elements; ++e) {
            const bool upper = e >= elements;
            const double L = (upper ? c.d : 1.0) / elements;
            const bool loaded = !upper || c.load == LoadAt::Top;
            parts_.push_back(
                {2 * e, bending_stiffness(upper ? c.r : 1.0, L), geometric_stiffness(L), loaded});
        }
        // The base is fixed (w and θ of node 0); a held top keeps θ of the last node.
        fixed_ = {0, 1};
        if (c.top == TopEnd::HeldAgainstRotation) fixed_.push_back(dofs_ - 1);
    }

    // The number of critical loads below P.
    int loads_below(double P) const {
        BandMatrix m(dofs_);
        for (const Part& p : parts_)
            for (int i = 0; i < 4; ++i)
                for (int j = i; j < 4; ++j)
                    m.at(p.first + i, p.first + j) += p.K[i][j] - (p.loaded ? P * p.G[i][j] : 0.0);
        // A fixed degree of freedom keeps only a unit diagonal: it adds one positive pivot.
        for (int f : fixed_)
            for (int k = std::max(0, f - kHalfBand); k <= std::min(dofs_ - 1, f + kHalfBand); ++k)
                (k >= f ? m.at(f, k) : m.at(k, f)) = (k == f) ? 1.0 : 0.0;
        // LDLᵀ within the band, counting negative pivots.
        int negative = 0;
        for (int i = 0; i < dofs_; ++i) {
            const double pivot = m.at(i, i);
            if (pivot < 0) ++negative;
            for (int j = i + 1; j <= std::min(dofs_ - 1, i + kHalfBand); ++j) {
                const double factor = m.at(i, j) / pivot;
                for (int k = j; k <= std::min(dofs_ - 1, i + kHalfBand); ++k)
                    m.at(j, k) -= factor * m.at(i, k);
            }
        }
        return negative;
    }

private:
    struct Part {
        int first;  // first degree of freedom of the element
        Element K, G;
        bool loaded;
    };
    int dofs_ = 0;
    std::vector<Part> parts_;
    std::vector<int> fixed_;
};

}  // namespace

double finite_element_factor(const SteppedColumn& c, int elements) {
    const Column column(c, elements);
    double low = 0;
    double high = 1;
    while (column.loads_below(high) == 0) high *= 2;
    while (high - low > 1e-12 * high) {
        const double mid = 0.5 * (low + high);
        (column.loads_below(mid) == 0 ? low : high) = mid;
    }
    return std::numbers::pi / std::sqrt(0.5 * (low + high));
}

}  // namespace data_tools
