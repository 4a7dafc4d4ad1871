/*
 * Classifies a section in compression. classify_compression derives the steel factor from fd. For
 * flat walls it checks each wall's b / t against the limits that compression_wall_limits picks for
 * the shape and support kind. For a round tube it checks D / t against limits scaled by eps
 * squared. Every ratio is ranked by class_by_limits, and the worst class found is kept. A ratio or
 * factor that is not finite returns at once with keep_file false, so no class file is written.
 */
#include "engines/lumbra/compression_class.h"

#include <algorithm>
#include <cmath>

#include "engines/common/status.h"

namespace engines::lumbra {

int class_by_limits(double ratio, double l1, double l2, double l3) {
    if (ratio > l3) return 4;
    if (ratio > l2) return 3;
    if (ratio > l1) return 2;
    return 1;
}

WallLimits compression_wall_limits(int shape_class, int support_kind, double eps) {
    if (shape_class == 4) return {23.0 * eps, 25.0 * eps, 28.0 * eps};
    if (support_kind == 1) return {33.0 * eps, 39.0 * eps, 42.0 * eps};
    return {9.0 * eps, 10.0 * eps, 14.0 * eps};
}

CompressionClassResult classify_compression(const CompressionClassInput& in) {
    CompressionClassResult result;
    CompressionClasses& c = result.classes;
    // Any force above -0.001 kN, including -0.0005, zero and tension, returns the default classes
    // 1, 1, 1 with no failure.
    if (in.N_kN > -0.001) return result;

    const auto fail = [&](const char* quantity) {
        result.failure = non_finite_text(Engine::Lumbra, quantity);
        result.keep_file = false;
        return result;
    };
    // eps = sqrt(215 / fd), the steel factor of PN-90/B-03200.
    const double eps = std::sqrt(215.0 / in.fd_MPa);
    // The check is on fd as well as eps: fd = 0 gives an infinite eps and a negative fd gives nan.
    // Either returns the eps failure before any wall is read.
    if (!(in.fd_MPa > 0.0) || !std::isfinite(eps)) return fail("eps");

    if (in.symmetry != 0) {
        for (const Wall& w : in.walls) {
            const double r = w.b / w.t;
            if (!(w.t > 0.0) || !std::isfinite(r)) return fail("b/t");
            const WallLimits l = compression_wall_limits(in.shape_class, w.kind == 1.0 ? 1 : 2, eps);
            const int wall_class = class_by_limits(r, l.l1, l.l2, l.l3);
            c.compression = std::max(c.compression, wall_class);
            if (w.role == 1.0) c.web = std::max(c.web, wall_class);
        }
    } else {
        // Round tube: 50ε², 70ε², 100ε² (100, not 90, for class 3 on purpose).
        const double r = in.D_cm / in.t_cm;
        if (!(in.t_cm > 0.0) || !std::isfinite(r)) return fail("D/t");
        const double e2 = eps * eps;
        c.compression = class_by_limits(r, 50.0 * e2, 70.0 * e2, 100.0 * e2);
        // Class 4 sets the failure text but leaves keep_file true, so the classes are still
        // written and the status follows them.
        if (c.compression == 4) result.failure = kRoundTubeClass4Text;
    }
    // section is never lowered here. It is raised to the compression class, which for flat walls
    // is the maximum over every wall.
    c.section = std::max(c.section, c.compression);
    return result;
}

}  // namespace engines::lumbra
