#pragma once
// What the data window reads and writes when it opens and closes, without the window: the
// settings file Belka.cfg (the two supports and the span), the span the current member's data
// give (qvsys.bel, else qvsys.slu), and the texts of its span and Jx boxes with their reading
// back.
//
// Missing or damaged files never stop the window: supports 0 and 0, an empty span box; a damaged
// Belka.cfg is named, and kept as a copy before the exit writes over it.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "app/beam_single/beam_model.h"
#include "app/core/context.h"
#include "app/core/program_files.h"
#include "support/locale.h"

namespace beam_single {

struct UstawieniaBelki {
    Integer Podpora_lewa = 0;
    Integer Podpora_prawa = 0;

    friend bool operator==(const UstawieniaBelki&, const UstawieniaBelki&) = default;
};

inline constexpr std::string_view kPlikBelka = "Belka.cfg";

// What the window says it takes in place of a file it cannot use.
inline constexpr std::string_view kPrzyjetoDomyslnePodpory =
    "Przyjęto belkę swobodnie podpartą (przegub z lewej, podpora przesuwna z prawej); podpory zostaną "
    "zapisane w pliku Belka.cfg przy wyjściu z okna.";

// Belka.cfg: four values separated by blanks or lines (left support, right support, span, 0);
// the span and the last value are not used. The file reads whole when it holds exactly four
// numbers (a point or a comma as decimal separator), the supports whole numbers their ends may
// have (left 0..1, right 0..2) and the last 0; anything else is no setting (`why` names the file
// and the line). What the window writes reads whole.
core::UserFileReading<UstawieniaBelki> czytaj_Belka_cfg(std::string_view text);
// The four lines, plain numbers with a point, CR LF; the window writes them through a temporary
// file renamed over the old one.
std::string tekst_Belka_cfg(const BeamData& dane);

// The span the window opens with [mm]: line 1 of qvsys.bel (lo, the length between lateral
// supports); when that line is blank, no number or not above 0, the second value of line 9 of
// qvsys.slu (the buckling length about x, Lx) as it stands; nullopt when neither file gives a
// number. Both files are read with a point or a comma as decimal separator, as the engines write
// them and as the application writes them in its locale.
std::optional<Single> dlugosc_z_danych_elementu(const std::filesystem::path& folder);

// The boxes' texts: the span with "### ###" and the decimals it has (support::format_as_stored);
// Jx with "### ###.##" (no separator without a fraction), or "10 000" below 1 cm4.
std::string tekst_rozpietosci(Single L_mm, const support::Locale& locale);
std::string tekst_Jx(Single Jx_cm4, const support::Locale& locale);

// A box read as core::Liczba_z_tekstu reads it, the blanks that group its digits taken out
// first, so a filled box reads back as the number it shows ("6 000" is 6000).
Single liczba_z_pola(std::string_view text, core::Context& ctx);

}  // namespace beam_single
