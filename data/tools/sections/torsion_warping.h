#pragma once
// Torsion and warping constants of rolled sections by the formulas of the European producers'
// section tables (dimensions in mm; results in mm4, mm6 and mm).
//
// Neither constant has a closed form for the real outline with its root fillets; the tables
// give them from thin-plate formulas with a fillet term, and these functions reproduce the
// tables' values (checked in the tests against IPE, HE, IPN and UPN rows).
#include "data/tools/sections/section_outline.h"

namespace data_tools {

// Torsion constant of a rolled I-section:
//   IT = 2 [ integral of tf(x)^3 dx / 3 over the flange width - 0.21 t_tip^4 ]
//        + (h - 2 tf) tw^3 / 3 + 2 alpha D^4,
//   alpha = (tw / tf) (0.145 + 0.1 r / tf),
//   D = ((r + tw / 2)^2 + (r + tf)^2 - r^2) / (2 r + tf)   (circle inscribed at the root).
// With parallel flanges the first term is the tables' 2/3 (b - 0.63 tf) tf^3; with sloped
// flanges it integrates the real flange thickness, and tf in alpha and D is the mean one.
double i_section_torsion_mm4(const FlangedDims& d);

// Warping constant of a doubly symmetric I-section: the two flanges' own second moment about
// the web axis times (h - tf)^2 / 4, i.e. tf b^3 (h - tf)^2 / 24 with parallel flanges.
double i_section_warping_mm6(const FlangedDims& d);

// Torsion constant of a rolled channel (El Darwish and Johnston, for a web of full height,
// two flange outstands with one free end and two fillet junctions):
//   IT = 2/3 (b - tw - 0.315 tf) tf^3 + h tw^3 / 3 + 2 alpha D^4,
//   alpha = -0.0908 + 0.2621 tw/tf + 0.1231 r/tf - 0.0752 tw r / tf^2 - 0.0945 (tw/tf)^2,
//   D = 2 [ (3 r + tw + tf) - sqrt(2 (2 r + tw)(2 r + tf)) ].
// tf is the mean flange thickness.
double channel_torsion_mm4(const FlangedDims& d);

// Shear centre and warping constant of a channel from its thin-walled mid-line: the web's
// mid-plane and each flange's mid-thickness line, the flange thickness varying with the slope
// of its inner face.
struct ChannelWarping {
    double Iw_mm6 = 0;
    double shear_centre_behind_back_mm = 0;  // from the outer face of the web, away from the flanges
};
ChannelWarping channel_warping(const FlangedDims& d);

}  // namespace data_tools
