#include "app/report/print_helpers.h"

#include <algorithm>
#include <cmath>

#include "app/core/page_header.h"
#include "app/core/section_types.h"
#include "app/report/report_screen.h"
#include "support/number_format.h"
#include "support/utf8_text.h"

namespace report {

Kolumny kolumny(Integer margines) {
    const int m = margines < 0 ? 0 : margines > kMarginesMaks ? kMarginesMaks : margines;
    return {m + 25, m + 30, m + 80, m + 110, m + 150, m + 165};
}

Druk::Druk(core::QV11& qv, const core::Context& ctx, const ModelRaportu& model, StronyWydruku& strony,
           const std::tm& teraz)
    : qv_(qv),
      ctx_(ctx),
      model_(model),
      strony_(strony),
      c_(strony.canvas()),
      teraz_(teraz),
      k_(kolumny(qv.Margines)),
      pierwsza_(core::first_page_number(qv.Numer_strony)) {}

const std::string& Druk::Tekst(int n) const { return tekst_raportu(qv_, n); }

std::string Druk::format(Single value, std::string_view mask) const {
    return support::format_shown(value, mask, ctx_.locale);
}

std::string Druk::as_stored(Single value, std::string_view mask) const {
    return support::format_as_stored(value, mask, ctx_.locale);
}

void Druk::blad(BladDruku b) {
    if (!blad_) blad_ = std::move(b);
}

namespace {

// Where the ink of `s` printed at (x, y) lies in the canvas's font: its blanks at either end left
// out; none for blanks alone.
std::optional<Obszar> ink(const ui::Canvas& c, double x, double y, std::string_view s) {
    const std::size_t a = s.find_first_not_of(' ');
    if (a == std::string_view::npos) return std::nullopt;
    const std::size_t b = s.find_last_not_of(' ');
    return Obszar{x + c.text_width(s.substr(0, a)), y, x + c.text_width(s.substr(0, b + 1)),
                  y + c.text_height()};
}

// Lengths that differ by less than this are the same [mm].
constexpr double kTolerancja = 1e-6;

}  // namespace

void Druk::tekst(std::string_view s) {
    if (blad_) return;
    const double x = c_.current_x(), y = c_.current_y();
    linia_.push_back({x, y, std::string(s), c_.font(), c_.fore_color(), ink(c_, x, y, s)});
    c_.set_current_x(x + c_.text_width(s));
}

void Druk::linia(std::string_view s) {
    tekst(s);
    zakoncz_linie();
}

void Druk::linia_at(double x, std::string_view s) {
    c_.set_current_x(x);
    linia(s);
}

void Druk::tekst_at(double x, std::string_view s) {
    c_.set_current_x(x);
    tekst(s);
}

double Druk::przesuniecie(double dy) const {
    double gora = linia_.front().y;
    for (const Kawalek& k : linia_) gora = std::min(gora, k.y);
    // A line that follows the one before starts below all of it, its subscripts included.
    if (ostatnia_ && gora + dy > ostatnia_->y0 + kTolerancja && gora + dy < ostatnia_->y1 - kTolerancja)
        dy = ostatnia_->y1 - gora;
    // No ink under a picture: the line goes below each picture it would run into.
    for (bool przesunieta = true; przesunieta;) {
        przesunieta = false;
        for (const Kawalek& k : linia_) {
            if (!k.tusz) continue;
            for (const Obszar& o : obrazy_) {
                const Obszar t{k.tusz->x0, k.tusz->y0 + dy, k.tusz->x1, k.tusz->y1 + dy};
                if (!t.overlaps(o)) continue;
                dy = o.y1 + kOdstepObrazu - k.tusz->y0;
                przesunieta = true;
            }
        }
    }
    return dy;
}

// The line ended: moved as przesuniecie says, onto a new page when its bottom would pass the
// sheet's bottom, then printed piece by piece, each in its own font and colour.
void Druk::zakoncz_linie() {
    if (blad_ || linia_.empty()) {
        linia_.clear();
        return;
    }
    const ui::Font font = c_.font();
    double gora = linia_.front().y, dol = gora;
    for (const Kawalek& k : linia_) {
        c_.set_font(k.font);
        gora = std::min(gora, k.y);
        dol = std::max(dol, k.y + c_.text_height());
    }
    c_.set_font(font);
    const bool z_tuszem =
        std::any_of(linia_.begin(), linia_.end(), [](const Kawalek& k) { return k.tusz.has_value(); });
    // A continuation page's body starts with its first printed line where the first page's
    // starts: empty lines and gaps before it are left out. An empty line past the sheet's bottom
    // opens no page of its own.
    const auto pominieta = [&](double y) {
        linia_.clear();
        c_.move_to(0, y);
    };
    if (!z_tuszem && (pusta_strona_ || strona_nalezna_)) return pominieta(kGoraTresci);
    if (strona_nalezna_) {
        nowa_strona();
        if (blad_) {
            linia_.clear();
            return;
        }
    }
    double dy = przesuniecie(pusta_strona_ ? kGoraTresci - gora : 0);
    if (dol + dy > kDolKartki) {
        if (!z_tuszem) return pominieta(dol + dy);
        nowa_strona();
        if (blad_) {
            linia_.clear();
            return;
        }
        dy = przesuniecie(c_.current_y() - gora);
    }
    pusta_strona_ = false;
    for (std::size_t i = 0; i < linia_.size(); ++i) {
        const Kawalek& k = linia_[i];
        c_.set_font(k.font);
        c_.set_fore_color(k.kolor);
        c_.move_to(k.x, k.y + dy);
        if (i + 1 < linia_.size())
            c_.print(k.tekst);
        else
            c_.print_line(k.tekst);
        if (k.tusz) teksty_.push_back({k.tusz->x0, k.tusz->y0 + dy, k.tusz->x1, k.tusz->y1 + dy});
    }
    // A line printed on the line before's band (a value beside its heading) widens that band.
    if (ostatnia_ && std::fabs(gora + dy - ostatnia_->y0) < kTolerancja)
        ostatnia_->y1 = std::max(ostatnia_->y1, dol + dy);
    else
        ostatnia_ = Obszar{0, gora + dy, 0, dol + dy};
    linia_.clear();
}

void Druk::zakoncz() { zakoncz_linie(); }

double Druk::szerokosc(const ui::Picture& p) { return p.width_px / p.dpi_x * 25.4; }
double Druk::wysokosc(const ui::Picture& p) { return p.height_px / p.dpi_y * 25.4; }

double Druk::umiesc(std::span<const Obszar> czesci, double y) {
    zakoncz_linie();
    if (blad_ || czesci.empty()) return y;
    if (strona_nalezna_) {
        nowa_strona();
        y = c_.current_y() + kOdstepObrazu;
    }
    // Down below every line and picture of the page that a part would cover.
    const auto ponizej = [&](double y_bloku) {
        for (bool przesuniety = true; przesuniety;) {
            przesuniety = false;
            for (const Obszar& c : czesci)
                for (const auto* zajete : {&teksty_, &obrazy_})
                    for (const Obszar& z : *zajete) {
                        if (!Obszar{c.x0, y_bloku + c.y0, c.x1, y_bloku + c.y1}.overlaps(z)) continue;
                        y_bloku = z.y1 + kOdstepObrazu - c.y0;
                        przesuniety = true;
                    }
        }
        return y_bloku;
    };
    double dol = 0;
    for (const Obszar& c : czesci) dol = std::max(dol, c.y1);
    y = ponizej(y);
    if (y + dol > kDolKartki) {
        nowa_strona();
        y = ponizej(c_.current_y() + kOdstepObrazu);
    }
    return y;
}

double Druk::obraz(const ui::Picture& p, double x, double y) {
    const Obszar czesc{x, 0, x + szerokosc(p), wysokosc(p)};
    y = umiesc(std::span<const Obszar>(&czesc, 1), y);
    obraz_w(p, x, y);
    return y;
}

void Druk::obraz_w(const ui::Picture& p, double x, double y) {
    if (blad_) return;
    pusta_strona_ = false;
    c_.paint_picture(p, x, y);
    zajmij({x, y, x + szerokosc(p), y + wysokosc(p)});
}

void Druk::zajmij(const Obszar& o) { obrazy_.push_back(o); }

// A header line held to the text's width, inside the right margin: its longest run of blanks (the
// gap before the page number) shrinks first, then its face down to 6 pt (the multi-branch note of
// line 1), then the line is cut (the dashed rules are longer than the sheet is wide).
std::string Druk::na_szerokosc(std::string linia) {
    const auto miesci = [&](const std::string& l) { return k_.L + c_.text_width(l) <= kPrawaKrawedz; };
    while (!linia.empty() && !miesci(linia)) {
        std::size_t najdluzszy = 0, gdzie = 0;
        for (std::size_t i = 0; i < linia.size(); ++i) {
            if (linia[i] != ' ') continue;
            std::size_t j = i;
            while (j < linia.size() && linia[j] == ' ') ++j;
            if (j - i > najdluzszy) najdluzszy = j - i, gdzie = i;
            i = j;
        }
        if (najdluzszy > 5) {
            linia.erase(gdzie, 1);
            continue;
        }
        if (c_.font_size() > kNajmniejszyPt && linia.find("- - -") == std::string::npos) {
            c_.set_font_size(c_.font_size() - 0.5);
            continue;
        }
        support::drop_last_character(linia);
    }
    return linia;
}

// The header in its own font, plain and black in a smaller face, whatever the text before a page
// break was printed in (an underlined heading, a red or bold ratio), each line held to the text's
// width; line 6 dates every page with the time the printout was made and gives the page's number.
// The text after the header goes on in its own font and colour.
void Druk::naglowek() {
    const ui::Font czcionka = c_.font();
    const ui::Color kolor = c_.fore_color();
    c_.set_fore_color(ui::kBlack);
    c_.set_current_y(kGoraStrony);
    for (int n = 1; n <= 8; ++n) {
        c_.set_font({kCzcionkaWydruku, kNaglowekStronyPt});
        c_.set_current_x(k_.L);
        const double y = c_.current_y();
        const std::string linia = na_szerokosc(n == 6 ? core::linia_strony(qv_, ctx_, numer_strony(), teraz_)
                                                      : qv_.Naglowek[static_cast<std::size_t>(n)]);
        if (auto t = ink(c_, k_.L, y, linia)) teksty_.push_back(*t);
        c_.print_line(linia);
        ostatnia_ = Obszar{0, y, 0, c_.current_y()};
    }
    c_.set_font(czcionka);
    c_.set_fore_color(kolor);
}

void Druk::nowa_strona() {
    if (blad_) return;
    if (auto b = strony_.new_page()) {
        blad(std::move(*b));
        return;
    }
    ++strona_;
    strona_nalezna_ = false;
    teksty_.clear();
    obrazy_.clear();
    ostatnia_.reset();
    core::Naglowek_strony(qv_, ctx_, teraz_);
    naglowek();
    c_.set_current_y(kGoraTresci);
    pusta_strona_ = true;
}

// The page is begun when something is printed on it: a checkpoint after the report's last line
// leaves no empty page.
void Druk::Koniec_strony() {
    zakoncz_linie();
    if (std::lround(c_.current_y()) < kKoniecStrony) return;
    strona_nalezna_ = true;
}

void Druk::NaglowekD(int n, double x) {
    c_.set_current_x(x);
    c_.set_font_size(kNaglowekDrukuPt);
    c_.set_font_underline(true);
    linia(Tekst(n));
    if (ostatnia_) y_naglowka_ = ostatnia_->y0;
    c_.set_font_underline(false);
    c_.set_font_size(kTekstDrukuPt);
}

void Druk::GreckiD(std::string_view s) {
    const std::string czcionka = c_.font_name();
    c_.set_font_name(std::string(kCzcionkaGrecka));
    tekst(s);
    c_.set_font_name(czcionka);
}

// Exactly 2 mm below the line and back to the line's own Y, so that every subscript hangs alike
// and the text after it stands on the line (a Y rounded to whole millimetres would move both by
// up to half a millimetre, differently on every line).
void Druk::IndeksD(std::string_view rodzaj, std::string_view s) {
    const double y = c_.current_y();
    c_.set_current_y(y + kObnizenieIndeksu);
    if (rodzaj == "L")
        tekst(s);
    else if (rodzaj == "G")
        GreckiD(s);
    c_.set_current_y(y);
}

bool Druk::OstD(double x, std::string_view etykieta, Single r) {
    const std::optional<LiniaIlorazu> l = linia_ilorazu(etykieta, r, qv_, ctx_.locale);
    if (!l) return false;
    linia_wytezenia(x, *l);
    return true;
}

void Druk::linia_wytezenia(double x, const LiniaIlorazu& l) {
    c_.set_current_x(x);
    if (l.czerwona) {
        if (qv_.Druk_kolorowy != core::kNie)
            c_.set_fore_color(ui::qb_color(kKolorPrzekroczenia));
        else
            c_.set_font_bold(true);
    }
    linia(l.tekst);
    c_.set_font_bold(false);
    c_.set_fore_color(ui::kBlack);
}

void Druk::MxtotalD(double x) {
    // The channels' total moment is about the section's y axis, the engines' x axis.
    const std::string os = core::ceownik_osie_zamienione(qv_.Typ_przekroju) ? "y" : "x";
    if (model_.M_calkowity_jest) {
        c_.set_current_x(x + 10);
        tekst("M");
        IndeksD("L", os + Tekst(114));
        tekst(" = M");
        IndeksD("L", os);
        tekst(" + N * e");
        IndeksD("L", os);
        linia(" = " + format(model_.M_calkowity, "### ##0.0") + " kNm");
        Odstep();
    }
    c_.set_current_x(x);
}

void Druk::Odstep() { core::Odstep_wydruku(c_); }

}  // namespace report
