#pragma once
// The girder picker GL3's OK without its widgets, up to the file: what the girder record
// `Dane_rygla` becomes from the choice and the dimension boxes, or why OK refuses.
//
// Girder record, slots 1 to 8: kind (1 rolled, 2 welded, tube or of two rolled profiles, 3
// multi-branch); profile kind or girder type number; family number or the first dimension in cm;
// catalogue row or the second dimension; further dimensions in cm. A refusal leaves the record as
// it was.
#include <array>
#include <span>
#include <string>
#include <string_view>

#include "app/core/basic_types.h"
#include "app/core/qv11_state.h"
#include "app/core/section_types.h"
#include "support/locale.h"
#include "support/result.h"

namespace pickers {

using DaneRygla = std::array<core::Single, 9>;  // slots 1..8 (slot 0 unused)

// Why a multi-branch girder is never computed: OK's refusal and the tool tip of its menu item.
inline constexpr std::string_view kRygielWielogaleziowy =
    "Rygiel wielogałęziowy nie jest obliczany: program Bolvan nie liczy momentów bezwładności takiego "
    "rygla.";

// A message OK shows instead of going on: text, icon and caption.
struct OdmowaRygla {
    std::string tekst;
    int styl = 0;
    std::string podpis;
};

// What OK reads from the window: the dimension boxes as typed (boxes 0 to 5) and the position
// of the entry chosen in the profile list (-1 none).
struct PolaRygla {
    std::array<std::string, 6> teksty{};
    int pozycja_listy = -1;
};

// Whether dimensions typed in mm (box order, single precision, as typed) lie in the girder
// type's ranges, both ends included, and keep its proportions (core::ProporcjeRygla).
bool girder_dimensions_fit(const core::RygielTypu& rygiel, std::span<const core::Single> wymiary_mm);

// The record after OK, from the record now (qv.Dane_rygla), the girder's code Kod_rygla and the
// window's boxes and list:
// - no kind chosen (slot 1 = 0): "Musisz wskazać typ przekroju" LF CR "(użyj menu Przekrój)";
// - a multi-branch girder (slot 1 = 3), which the girder engine cannot compute: refused with a
//   message saying so;
// - a rolled family: the row (list position + 1) in slot 4, or "Musisz wybrać profil!";
// - the box of two channels, the cross of two I-sections: the type number in slot 2, or "Musisz
//   wybrać profil!" when GZ5C left no profile (slot 4 = 0);
// - a tube or welded girder: its boxes read in order (one that is no number: Blad_liczby, one
//   beyond the single range: "Inny błąd", both with the default caption), then checked
//   (girder_dimensions_fit; "Wymiary przekraczają dopuszczalny zakres"), then its type number in
//   slot 2 and the dimensions in cm from slot 3 on;
// - any other code: the record as it is.
// Messages without their own caption take the program title, Tytul_programu.
support::Result<DaneRygla, OdmowaRygla> girder_record(const core::QV11& qv, const PolaRygla& pola,
                                                      const support::Locale& locale);

}  // namespace pickers
