/*
 * Turns a range of report-model lines into document pieces. A line that carries a marker its part
 * may hold is replaced by one rebuilt with real Greek letters from the kept pieces.
 * kawalki_dokumentu walks the range and asks marker_of for each line's marker. rebuilt,
 * letter_and_piece and indented then assemble the WierszRaportu, and tekst_dokumentu flattens the
 * pieces into plain text. A marker-10 line takes in the line after it, so the loop index moves on
 * by one.
 */
#include "app/report/greek_lines.h"

#include <algorithm>
#include <initializer_list>

namespace report {

namespace {

constexpr std::string_view kKoniecWiersza = "\r\n";

// The marker of line n among `markery`; 0 when none marks it.
int marker_of(const ModelRaportu& m, int n, std::initializer_list<int> markery) {
    // Markers are checked in list order, so when two markers name the same line, the first one
    // listed wins.
    for (int k : markery)
        if (m.Linie_greckie[static_cast<std::size_t>(k)] == n) return k;
    return 0;
}

// A Greek letter and the piece after it, whose leading word (up to a blank or "=") is the
// letter's subscript.
void letter_and_piece(WierszRaportu& w, std::string_view litera, std::string_view kawalek) {
    // find_first_of gives npos when neither a blank nor "=" occurs, and min then makes the whole
    // piece the subscript. For example, "y=1.2" gives the subscript "y" and the rest "=1.2".
    const std::size_t koniec = std::min(kawalek.find_first_of(" ="), kawalek.size());
    w.dalej(litera).indeks(kawalek.substr(0, koniec)).dalej(kawalek.substr(koniec));
}

// A piece that starts with the ten blanks of an indent: the indent as a move to its column.
void indented(WierszRaportu& w, std::string_view kawalek) {
    // Only a full ten-blank prefix becomes the indent column; fewer blanks stay in the text as
    // they are.
    if (kawalek.starts_with(kSpacje10)) {
        w.kolumna(Kolumna::Wciecie, kSpacje10);
        kawalek.remove_prefix(kSpacje10.size());
    }
    w.dalej(kawalek);
}

WierszRaportu rebuilt(const ModelRaportu& m, int k) {
    const auto piece = [&m](int i) -> const std::string& {
        return m.Kawalki_greckie[static_cast<std::size_t>(i)];
    };
    WierszRaportu w;
    // A k outside 1 to 9 leaves the line empty.
    switch (k) {
        case 1:
            w.dalej(piece(1));
            // Pieces 2 and 3 are left out when empty, so no stray α appears.
            if (!piece(2).empty()) letter_and_piece(w, kAlfa, piece(2));
            if (!piece(3).empty()) letter_and_piece(w, kAlfa, piece(3));
            break;
        case 2:
            w.dalej(piece(4));
            // φ is written even when piece 5 is empty.
            letter_and_piece(w, kFi, piece(5));
            if (!piece(6).empty()) letter_and_piece(w.dalej(kSpacje10), kFi, piece(6));
            // For φφ, the second φ is written as the subscript of the first, then piece 7 follows.
            if (!piece(7).empty()) w.dalej(kSpacje10).dalej(kFi).indeks(kFi).dalej(piece(7));
            break;
        case 3:
            w.dalej(piece(8)).dalej(kFiDuze).dalej(piece(9));
            break;
        case 4:
        case 6:
            w.kolumna(Kolumna::Wciecie, kSpacje10);
            // Markers 4 and 6 share one layout and differ only in the piece they read: piece 10
            // for marker 4, piece 12 for marker 6.
            letter_and_piece(w, kMi, piece(k == 4 ? 10 : 12));
            break;
        case 5:
        case 7:
            indented(w, piece(k == 5 ? 10 : 12));
            letter_and_piece(w, kMi, piece(k == 5 ? 11 : 13));
            break;
        case 8:
            w.dalej(piece(14)).indeks(kFi).dalej(piece(15)).dalej(kSpacje10);
            break;
        case 9:
            w.dalej(kMi).indeks(kFi).dalej(piece(16));
            break;
        default:
            break;
    }
    return w;
}

}  // namespace

std::vector<KawalekDokumentu> kawalki_dokumentu(const ModelRaportu& model, int od, int do_,
                                                CzescRaportu czesc) {
    std::vector<KawalekDokumentu> kawalki;
    // A start below 1 gives an empty list. A do_ below od also gives one, since the loop never
    // runs.
    if (od < 1) return kawalki;
    for (int n = od; n <= do_; ++n) {
        const int k = czesc == CzescRaportu::Sprawdzenie_preta ? marker_of(model, n, {4, 5, 6, 7, 8, 9})
                                                               : marker_of(model, n, {1, 2, 3, 10});
        // konczy_akapit is false only for marker 8.
        KawalekDokumentu kawalek{{}, model.przekroczony(n), k != 8};
        if (k == 0) {
            kawalek.wiersz = model.wiersz_raportu(n);
        } else if (k == 10) {
            // The ratio in the middle column, where the printout puts it.
            kawalek.wiersz = model.wiersz_raportu(n);
            // When the ratio line lies past do_, the marker-10 line stands alone.
            if (n + 1 <= do_) {
                // ++n consumes the ratio line so the loop does not emit it again. The piece counts
                // as failing if either of the two lines fails.
                kawalek.wiersz.kolumna(Kolumna::Srodek, kSpacje10).dolacz(model.wiersz_raportu(++n));
                kawalek.przekroczony = kawalek.przekroczony || model.przekroczony(n);
            }
        } else {
            kawalek.wiersz = rebuilt(model, k);
        }
        kawalki.push_back(std::move(kawalek));
    }
    return kawalki;
}

std::string tekst_dokumentu(const ModelRaportu& model, int od, int do_, CzescRaportu czesc) {
    std::string tekst;
    for (const KawalekDokumentu& k : kawalki_dokumentu(model, od, do_, czesc)) {
        tekst += k.wiersz.tekst();
        if (k.konczy_akapit) tekst += kKoniecWiersza;
    }
    return tekst;
}

}  // namespace report
