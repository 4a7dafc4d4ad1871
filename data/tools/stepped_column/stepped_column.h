#pragma once
// Buckling-length factors of a two-segment (stepped) column by the exact beam-column solution
// (derivation.md beside this file): the lower segment (length l, stiffness EI) fixed at the base,
// the upper segment (length d·l, stiffness r·EI) on it, the load at the top or at the step, the
// top free or held against rotation and free to sway. The factor μ belongs to the lower segment:
// P_cr = π²·EI / (μ·l)². Writing the table file is factor_table's.
#include <functional>
#include <optional>

namespace data_tools {

enum class TopEnd { Free, HeldAgainstRotation };
enum class LoadAt { Top, Step };

struct SteppedColumn {
    TopEnd top = TopEnd::Free;
    LoadAt load = LoadAt::Top;
    double r = 1;  // J_up / J_low
    double d = 1;  // l_up / l_low
};

// The characteristic function of the column at t = l·√(P/EI); its lowest positive root is the
// critical load.
double characteristic(const SteppedColumn& column, double t);

// The lowest root of f above 0, scanned upward from `step` in steps of `step` up to `t_end` and
// refined by bisection; nullopt when f changes sign nowhere in that range.
std::optional<double> lowest_positive_root(const std::function<double(double)>& f, double step, double t_end);

// μ of the lower segment (π / t at the lowest root); nullopt when no root was found.
std::optional<double> buckling_factor(const SteppedColumn& column);

}  // namespace data_tools
