#pragma once
// The dimension limits k = 1..20 of the installed qvsys.cfg (lines 10 to 29) in mm, [min, max], for
// tests of the section boxes that do not read the configuration.
#include "app/core/qv11_state.h"

namespace section_testing {

inline void installation_limits(core::QV11& qv) {
    const float limity[21][2] = {{0, 0},     {4, 100},   {10, 1000}, {20, 5000}, {4, 100},   {4, 60},
                                 {10, 800},  {10, 1000}, {4, 50},    {20, 1000}, {2, 40},    {20, 1000},
                                 {4, 50},    {20, 1000}, {4, 50},    {10, 1000}, {30, 2000}, {1.4f, 30},
                                 {20, 5000}, {4, 50},    {5, 200}};
    for (int k = 1; k <= 20; ++k) {
        qv.Wymiar_min[k] = limity[k][0];
        qv.Wymiar_max[k] = limity[k][1];
    }
}

}  // namespace section_testing
