#pragma once
// The net-section dialogs without their widgets: the holes walk GW3 (walls by section type), the
// hole pattern GW4 (one row of the table Oslabienie per wall, or row 4 for a bolted eccentric
// connection) and the eccentric connection GW2 (connected part, connection kind).
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/core/qv11_state.h"
#include "app/dialogs/message.h"
#include "exchange/wall_widths.h"
#include "support/locale.h"

namespace dialogs {

// ---- GW3 ----
// The walls of the section and their numbering picture ("Gos5.bmp"); nullopt for a type the holes
// check refuses.
struct ScianyGW3 {
    int scianki = 0;
    std::string obraz;
};
std::optional<ScianyGW3> walls_of(const core::QV11& qv);
inline constexpr std::string_view kBezOtworow =
    "Dla tego przekroju funkcja osłabienia otworami jest nieczynna";
// The caption of GW4's wall label and of GW3's summary row: "Ścianka nr 3", "Ścianka 3".
std::string wall_caption(int n, bool nr);

// ---- GW4 ----
inline constexpr int kUkladProstokatny = 0, kUkladPrzestawiony = 1;
// The layout pictures: "Qvwz1.bmp", "Qvwz2.bmp", or the one-bolt ones of an eccentric connection
// on one bolt ("Qvwz11.bmp", "Qvwz21.bmp").
std::array<std::string, 2> layout_pictures(const core::QV11& qv);
// The filled-holes box is enabled unless the member is in pure tension.
bool filled_box_enabled(const core::QV11& qv);
// Label2 for a layout.
std::string diameters_label(int uklad);

struct PolaGW4 {
    int uklad = -1;  // the layout underlined, -1 none (taken as staggered)
    std::string Text1, Text2, Text3;
    bool wypelnione = true;
};
// The walls of the section as its rows of holes see them (exchange::walls_for_holes), from the
// section file qvsys.web (a box's cover plates) and the files the section engine wrote for it:
// qvsys.POP (the number of walls), qvsys.TOS and qvsys.par (A; a box's h and tf). Empty where one
// of them is missing or does not read; the net-section engine then refuses a row that leaves no
// material itself.
std::vector<exchange::WallForHoles> section_walls_for_holes(std::optional<std::string_view> web,
                                                            std::optional<std::string_view> pop,
                                                            std::optional<std::string_view> tos,
                                                            std::optional<std::string_view> par);

// What GW3's summary row of the wall shows.
struct PodsumowanieGW4 {
    std::string Label2, Label3, Label4;
    int Label4_twips = 2500;
};
// The largest sum of hole diameters the net-section table keeps: its nearest whole number (halves
// to even) is a 16-bit integer, so a sum that rounds to it (32 767.4) fits too.
inline constexpr double kSumaSrednicMax_mm = 32767;
// OK: the row of the wall (Nr_scianki + 1 for holes, + 3 for an eccentric connection); the sum of
// diameters, L2 and D2 as typed. A value outside its range (the sum 0 to kSumaSrednicMax_mm, L2 and
// D2 0 to 1 km as the engine takes them; a number beyond single precision too) is refused naming the
// box and the range, as typed. For holes, a
// row that leaves no material in its wall of `sciany` (section_walls_for_holes; none known when
// empty) is refused naming the wall and the sum it must stay below, and nothing is stored.
support::Result<PodsumowanieGW4, Message> ok_GW4(core::QV11& qv, const PolaGW4& pola,
                                                 const std::vector<exchange::WallForHoles>& sciany,
                                                 const support::Locale& locale);

// ---- GW2 ----
// Connection kinds of Oslabienie(3, 3) as the net-section engine reads them.
inline constexpr int kSpawane = 1, kWielosrubowe = 2, kNaJednaSrube = 3;
struct WidokGW2 {
    std::array<std::string, 2> obrazy;  // the sketches; the second empty for one part
    std::array<std::string, 2> czesci;  // Command3 captions; empty for one part
};
WidokGW2 load_GW2(const core::QV11& qv);
// A click on part i: Oslabienie(2, 3).
void choose_GW2(core::QV11& qv, int i);
// The sketch kept as qvrys2.bmp (index of Picture1), before OK stores the kind.
int kept_sketch(const core::QV11& qv);
// OK with the connection option chosen (0 welded, 1 several bolts, 2 one bolt, -1 none): the
// connected part and kind into Oslabienie; true when GW4 is to be opened for the bolt pattern.
// The part index is the engine's wall: for the angle of unequal legs its first wall is the longer
// leg, so "P. węższa" (the picture first shown) is stored as 1 and "P. szersza" as 0.
bool ok_GW2(core::QV11& qv, int rodzaj);
inline constexpr std::string_view kQvrys2 = "qvrys2.bmp";

}  // namespace dialogs
