#include "data/tools/stepped_column/stepped_column.h"

#include <cmath>
#include <numbers>

namespace data_tools {

double characteristic(const SteppedColumn& c, double t) {
    const double sqrt_r = std::sqrt(c.r);
    const double u = t * c.d / sqrt_r;  // the upper segment's t, when it carries the load
    if (c.load == LoadAt::Top) {
        if (c.top == TopEnd::Free) return std::cos(t) * std::cos(u) - sqrt_r * std::sin(t) * std::sin(u);
        return sqrt_r * std::sin(t) * std::cos(u) + std::cos(t) * std::sin(u);
    }
    // The unloaded upper segment of a free top rides along straight: a cantilever of length l.
    if (c.top == TopEnd::Free) return std::cos(t);
    return c.r * std::sin(t) + t * c.d * std::cos(t);
}

std::optional<double> lowest_positive_root(const std::function<double(double)>& f, double step,
                                           double t_end) {
    const int points = static_cast<int>(t_end / step);
    double a = step;
    double fa = f(a);
    if (fa == 0) return a;
    for (int i = 2; i <= points; ++i) {
        double b = i * step;
        const double fb = f(b);
        if (fb == 0) return b;
        if ((fa < 0) != (fb < 0)) {
            while (b - a > 1e-13) {
                const double m = 0.5 * (a + b);
                const double fm = f(m);
                if (fm == 0) return m;
                if ((fm < 0) == (fa < 0)) {
                    a = m;
                    fa = fm;
                } else {
                    b = m;
                }
            }
            return 0.5 * (a + b);
        }
        a = b;
        fa = fb;
    }
    return std::nullopt;
}

std::optional<double> buckling_factor(const SteppedColumn& column) {
    // Within the table μ stays between 1 and 21 (t between 0.15 and π): a step of 0.001 is far
    // finer than the spacing of the roots, and 2π leaves room above the largest t.
    const auto t =
        lowest_positive_root([&](double x) { return characteristic(column, x); }, 1e-3, 2 * std::numbers::pi);
    if (!t) return std::nullopt;
    return std::numbers::pi / *t;
}

}  // namespace data_tools
