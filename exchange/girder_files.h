#pragma once
// The girder files of the girder picker and the girder engine Bolvan: qvsys.reb (`Rekord_rygla`),
// the girder as the picker describes it, and qvsys.ryg (`Sztywnosc_rygla`), its second moments.
//
// qvsys.reb has nine lines: a marker line ("1   na chama pisane", of which only the leading 1 is
// read), then slots 1 to 8 of the girder record. Slot 1 is the kind (1 rolled, 2 welded, tube or
// built of rolled profiles, 3 a branch of a multi-branch section); what the other slots hold
// depends on it and on slot 2, so their readers take each as a whole number or as a real
// (`SlotNumber`). Lines 2 to 5 carry a label ("LWSKw1" ...), lines 6 to 9 the number alone.
#include <array>
#include <string>
#include <string_view>

#include "exchange/text.h"
#include "exchange/text_writer.h"
#include "support/locale.h"

namespace exchange {

struct GirderFile {
    Real marker;                             // line 1
    std::array<SlotNumber, 9> parameters{};  // slots 1 to 8 on lines 2 to 9 (index 0 unused)
    friend bool operator==(const GirderFile&, const GirderFile&) = default;

    const SlotNumber& slot(int k) const { return parameters.at(static_cast<size_t>(k)); }
};

GirderFile read_girder_file(std::string_view text);
// The picker's nine lines. Slots 1 and 2 are whole numbers; slots 3 and 4 too for rolled
// girders and for those built of two rolled profiles (slot 2 of 28 or 29), dimensions in cm
// (mask "#####0.##") otherwise, like slots 5 to 8. A labelled slot of 0 is written as blanks and
// its label.
std::string write_girder_file(const GirderFile& girder, const support::Locale& locale);

struct GirderInertiaFile {
    Real Ix_cm4, Iy_cm4;
    friend bool operator==(const GirderInertiaFile&, const GirderInertiaFile&) = default;
};

GirderInertiaFile read_girder_inertia_file(std::string_view text);
TextWriter write_girder_inertia_file(const GirderInertiaFile& inertia);

}  // namespace exchange
