/*
 * Lays the load list's groups out into plot-command text, page by page. One UkladListy takes the
 * groups in order and moves a running y down by each heading's and each line's step, writing a
 * text record at that y into the open buffer. When the next item would pass the page's bottom, the
 * buffer is closed as a page and y starts again at kStartListy_mm. strony() must be called last,
 * and only once, because it moves the pages out.
 */
#include "app/beam_single/load_list_layout.h"

#include <sstream>

#include "app/beam_single/beam_page.h"

namespace beam_single {

namespace {

class UkladListy {
public:
    UkladListy(const StylListy& styl, const support::Locale& locale) : styl_(styl), locale_(locale) {}

    // A group with no loads writes nothing, not even its heading. Otherwise the heading moves to a
    // new page unless it fits there with its first load under it.
    void dodaj(const GrupaListy& g) {
        if (g.pozycje.empty()) return;
        if (y_ + styl_.krok_naglowka + wysokosc(g.pozycje.front()) > dol()) nowa_strona();
        naglowek(g);
        for (const PozycjaListy& p : g.pozycje) {
            if (y_ + wysokosc(p) > dol()) {
                nowa_strona();
                naglowek(g);
            }
            for (const LiniaListy& linia : p.linie) {
                y_ += linia.krok;
                plik_.text(rekord(styl_.wysokosc_linii), linia.tekst);
            }
            Pisz_wspolczynnik(plik_, y_, p.wsp, p.nr, p.rodzaj, locale_);
        }
    }

    std::vector<std::string> strony() {
        // The open buffer always becomes the last page, so an empty list still gives one page.
        strony_.push_back(bufor_.str());
        return std::move(strony_);
    }

private:
    // From the position before a load to its caption's subscript, 1 mm under its last line.
    static core::Single wysokosc(const PozycjaListy& p) {
        // The 1 mm start leaves room for the caption's subscript; lines with steps 4 and 5 give 10
        // mm.
        core::Single h = 1.0f;
        for (const LiniaListy& linia : p.linie) h += linia.krok;
        return h;
    }
    // The first page's bottom holds until that page has been pushed into strony_.
    core::Single dol() const { return strony_.empty() ? styl_.dol_strony_1 : styl_.dol_dalej; }
    std::string rekord(const char* wysokosc) const {
        return "3," + std::string(styl_.kolumna) + "," + y_field(y_) + ",1,," + wysokosc +
               ",1.,0.,0,0,0,400,5";
    }
    void naglowek(const GrupaListy& g) {
        y_ += styl_.krok_naglowka;
        plik_.text(rekord(g.wysokosc_naglowka), g.naglowek);
    }
    void nowa_strona() {
        strony_.push_back(bufor_.str());
        bufor_.str({});
        y_ = kStartListy_mm;
    }

    const StylListy& styl_;
    const support::Locale& locale_;
    std::ostringstream bufor_;
    PlotFile plik_{bufor_};
    core::Single y_ = kStartListy_mm;
    std::vector<std::string> strony_;
};

}  // namespace

std::vector<std::string> lay_out_load_list(const std::vector<GrupaListy>& grupy, const StylListy& styl,
                                           const support::Locale& locale) {
    UkladListy uklad(styl, locale);
    for (const GrupaListy& g : grupy) uklad.dodaj(g);
    return uklad.strony();
}

}  // namespace beam_single
