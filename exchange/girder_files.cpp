#include "exchange/girder_files.h"

#include <cmath>

#include "support/number_format.h"

namespace exchange {

namespace {

constexpr const char* kMarkerLine = "1   na chama pisane";
constexpr int kLabelledSlots = 4;
constexpr int kSlots = 8;

// Slots 1 and 2 are always whole and slots 5 to 8 never are. Slots 3 and 4 are whole only for kind
// 1, or for kind 2 with code 28 or 29. For example, kind 2 with code 15 writes slot 3 with
// "#####0.##".
bool is_whole_slot(const GirderFile& g, int k) {
    if (k <= 2) return true;
    if (k > kLabelledSlots) return false;
    const double kind = g.slot(1).real.value;
    const double code = g.slot(2).real.value;
    return kind == 1 || (kind == 2 && (code == 28 || code == 29));
}

}  // namespace

GirderFile read_girder_file(std::string_view bytes) {
    const Text t(bytes);
    GirderFile g;
    g.marker = t.real(1);
    // Slot k sits on line k + 1, so index 0 of parameters is never filled.
    for (int k = 1; k <= kSlots; ++k) g.parameters[static_cast<size_t>(k)] = t.slot(k + 1);
    return g;
}

std::string write_girder_file(const GirderFile& g, const support::Locale& locale) {
    std::string bytes = std::string(kMarkerLine) + "\r\n";
    for (int k = 1; k <= kSlots; ++k) {
        const double v = g.slot(k).real.value;
        // A whole slot is floored before masking, so 3.7 is written as 3.
        const std::string number = is_whole_slot(g, k) ? support::format_mask(std::floor(v), "##", locale)
                                                       : masked(v, "#####0.##", locale);
        if (k > kLabelledSlots) {
            bytes += number + "\r\n";
        } else {
            const std::string label = "LWSKw" + std::to_string(k);
            // A zero slot becomes five blanks before its label, and any other value is followed by
            // four spaces.
            bytes += (v == 0 ? "     " : number + "    ") + label + "\r\n";
        }
    }
    return bytes;
}

GirderInertiaFile read_girder_inertia_file(std::string_view bytes) {
    const Text t(bytes);
    return {t.real(1), t.real(2)};
}

TextWriter write_girder_inertia_file(const GirderInertiaFile& g) {
    TextWriter file;
    file.non_negative_line(g.Ix_cm4.value, "        Ix");
    file.non_negative_line(g.Iy_cm4.value, "        Iy");
    return file;
}

}  // namespace exchange
