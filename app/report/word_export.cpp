#include "app/report/word_export.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "app/core/page_header.h"
#include "app/core/section_types.h"
#include "app/report/export_file.h"
#include "app/report/greek_lines.h"
#include "app/report/gz7.h"
#include "app/report/print_helpers.h"
#include "app/report/report_header.h"

namespace report {

namespace {

// Between two pictures of a row [pt].
constexpr double kOdstepObrazow = 10;

// The headings a point above the body (the document's 10 pt), as the printout's are.
constexpr double kNaglowekPt = 11;

double pt_of_mm(double mm) { return mm * 72 / 25.4; }

// Where a column of a line stands [pt from the text area's left edge]: the printout's columns
// right of its left one.
double kolumna_pt(Kolumna k) {
    constexpr Kolumny druk{};
    switch (k) {
        case Kolumna::Wciecie:
            return pt_of_mm(druk.I - druk.L);
        case Kolumna::Wartosci:
            return pt_of_mm(kKolumnaSil);
        case Kolumna::Srodek:
            return pt_of_mm(druk.M - druk.L);
        case Kolumna::Druga:
            return pt_of_mm(druk.RM - druk.L);
    }
    return 0;
}

class Wypelnianie {
public:
    Wypelnianie(platform::WordDocument& doc, const std::filesystem::path& folder)
        : doc_(doc), folder_(folder) {}

    // The page header on every page, the time the document is made in its line 6 and the page's
    // own number after report text 54.
    void header(const core::QV11& qv, const core::Context& ctx, const std::tm& now) {
        auto naglowek = doc_.Header();
        const platform::WordFont czcionka{.Size = kNaglowekStronyPt};
        for (std::size_t k = 1; k <= 8; ++k) {
            const auto akapit = doc_.HeaderParagraphs().Last();
            if (k == 4 || k == 8) {
                akapit.DashedRuleBelow();
            } else if (k == 6) {
                akapit.TabStopsAdd(platform::WordDocument::text_width_pt(),
                                   platform::WordTabAlignment::Right);
                naglowek.InsertAfter(core::data_i_godzina(ctx, now) + "\t" + qv.Teksty[54], czcionka);
                naglowek.InsertPageNumber(czcionka);
            } else {
                naglowek.InsertAfter(qv.Naglowek[k], czcionka);
            }
            if (k < 8) naglowek.InsertAfter("\r\n");
        }
    }

    // The lines from here to the row of pictures after them make a block kept on one page with
    // its pictures and their captions: one paragraph whose lines are broken, not ended (a word
    // processor moves a paragraph whole more surely than a chain of paragraphs kept together).
    void block_with_pictures(bool blok) {
        finish();
        blok_ = blok;
    }
    // The last row laid out, and a block without pictures ended.
    void finish() {
        lay_out_row();
        if (blok_ && po_wierszu_) end_block();
        blok_ = false;
    }

    // A line with its marks after the row of pictures before it; a failing utilisation in red.
    // A line that does not end its paragraph is continued by the next one.
    void text(const WierszRaportu& w, bool czerwony = false, bool konczy_akapit = true) {
        lay_out_row();
        auto range = doc_.Range();
        if (po_wierszu_) range.InsertAfter("\v");
        const std::string_view t = w.tekst();
        const platform::WordFont zwykla{.Red = czerwony};
        std::size_t za = 0;
        for (const Wyroznienie& z : w.wyroznienia()) {
            range.InsertAfter(t.substr(za, z.od - za), zwykla);
            const std::string_view czesc = t.substr(z.od, z.dlugosc);
            switch (z.rodzaj) {
                case Wyroznienie::Rodzaj::Indeks:
                    range.InsertAfter(czesc, {.Subscript = true, .Red = czerwony});
                    break;
                case Wyroznienie::Rodzaj::Naglowek:
                    range.InsertAfter(czesc, {.Underline = true, .Red = czerwony, .Size = kNaglowekPt});
                    break;
                case Wyroznienie::Rodzaj::Kolumna:
                    range.InsertTabTo(kolumna_pt(z.kolumna), platform::WordTabAlignment::Left, zwykla);
                    break;
            }
            za = z.od + z.dlugosc;
        }
        range.InsertAfter(t.substr(za), zwykla);
        po_wierszu_ = blok_ && konczy_akapit;
        if (konczy_akapit && !blok_) range.InsertAfter("\r\n");
    }
    void pieces(const ModelRaportu& m, int od, int do_, CzescRaportu czesc) {
        for (const KawalekDokumentu& k : kawalki_dokumentu(m, od, do_, czesc))
            text(k.wiersz, k.przekroczony, k.konczy_akapit);
    }
    void lines(const ModelRaportu& m, int od, int do_) {
        if (od < 1) return;
        for (int n = od; n <= do_; ++n) text(m.wiersz_raportu(n));
    }

    // The picture of the next place, named after it ("Picture 2" ... ), into the row of its
    // block, on a line of its own, asking for its place `w_prawo`, with its caption under it. A
    // place whose picture the report has not got (no file) inserts nothing and leaves its name
    // unused, so that each picture keeps the name of its place.
    core::StepResult picture(const char* plik, double w_prawo, std::string podpis = {}) {
        const std::string nazwa = "Picture " + std::to_string(++numer_);
        if (!plik) return std::nullopt;
        if (rzad_.empty() && po_wierszu_) doc_.Range().InsertAfter("\v");
        po_wierszu_ = false;
        const auto wstawiony = doc_.Shapes().AddPicture(folder_ / plik, false, true);
        if (!wstawiony) return core::Failure{wstawiony.failure().text};
        wstawiony->Name(nazwa);
        rzad_.push_back({*wstawiony, w_prawo, std::move(podpis)});
        return std::nullopt;
    }

    // The row of the block's pictures: each at its place or just right of the one before, the
    // row moved left as a whole where it would pass the right edge of the text area; their
    // captions centred under them; the block's paragraph ends with them.
    void lay_out_row() {
        if (rzad_.empty()) return;
        std::vector<double> lewe;
        double prawa = -kOdstepObrazow;
        for (const Miejsce& m : rzad_) {
            lewe.push_back(std::max(m.w_prawo, prawa + kOdstepObrazow));
            prawa = lewe.back() + m.shape.Width();
        }
        const double nadmiar = std::max(0.0, prawa - platform::WordDocument::text_width_pt());
        bool podpisy = false;
        for (std::size_t i = 0; i < rzad_.size(); ++i) {
            lewe[i] = std::max(0.0, lewe[i] - nadmiar);
            rzad_[i].shape.IncrementLeft(lewe[i]);
            podpisy = podpisy || !rzad_[i].podpis.empty();
        }
        auto range = doc_.Range();
        if (podpisy) {
            range.InsertAfter("\v");
            for (std::size_t i = 0; i < rzad_.size(); ++i) {
                if (rzad_[i].podpis.empty()) continue;
                range.InsertTabTo(lewe[i] + rzad_[i].shape.Width() / 2, platform::WordTabAlignment::Center);
                range.InsertAfter(rzad_[i].podpis);
            }
        }
        rzad_.clear();
        end_block();
    }

private:
    struct Miejsce {
        platform::WordShape shape;
        double w_prawo;
        std::string podpis;
    };
    platform::WordDocument& doc_;
    const std::filesystem::path& folder_;
    // Ends the paragraph of a block or of a row of pictures, its lines kept on one page.
    void end_block() {
        doc_.Paragraphs().Last().KeepTogether(true);
        doc_.Range().InsertAfter("\r\n");
        blok_ = po_wierszu_ = false;
    }

    int numer_ = 1;  // the places are numbered from 2, as a new document's first picture is named
    std::vector<Miejsce> rzad_;
    bool blok_ = false;        // the lines go into one paragraph with the pictures after them
    bool po_wierszu_ = false;  // a line of the block ended: the next starts on a line of its own
};

// Pictures 5 to 7 and the member check's lines: the buckling and lateral-torsional buckling
// lines a block with their pictures, the schemes captioned "Schemat X" and "Schemat Y".
core::StepResult member_check(Wypelnianie& w, const core::QV11& qv, const ModelRaportu& m) {
    const GraniceBlokow& g = m.granice;
    const bool sciskany = qv.Sily[0] < 0;
    const bool polozenie = qv.Zwichrzenie > 0 && qv.Polozenie_obciazenia == -1;
    w.block_with_pictures(sciskany || polozenie);
    w.pieces(m, g.Wyboczenie_od, g.Wyboczenie_do, CzescRaportu::Sprawdzenie_preta);
    if (g.Zwichrzenie_od != 0) w.lines(m, g.Zwichrzenie_od, g.Zwichrzenie_do);
    const core::TypPrzekroju* typ = core::find_section_type(qv.Typ_przekroju);
    const bool katownik = typ && typ->osie == core::Osie::Katownika;
    const std::string& schemat = qv.Teksty[11];
    if (auto f = w.picture(sciskany ? "qvrys4.bmp" : nullptr, 260, schemat + (katownik ? "X'" : "X")))
        return f;
    if (auto f = w.picture(sciskany ? "qvrys5.bmp" : nullptr, 360, schemat + (katownik ? "Y'" : "Y")))
        return f;
    if (polozenie)
        if (auto f = w.picture("gzsys.bmp", 450)) return f;
    if (g.Zginanie_od != 0) w.lines(m, g.Zginanie_od, g.Zginanie_do);
    return std::nullopt;
}

}  // namespace

core::StepResult wypelnij_dokument(platform::WordDocument& doc, const core::QV11& qv, const ModelRaportu& m,
                                   const core::Context& ctx, const std::tm& now) {
    Wypelnianie w(doc, ctx.program_dir);
    const GraniceBlokow& g = m.granice;
    const auto lines = [&w, &m](int od, int do_) { w.lines(m, od, do_); };

    w.header(qv, ctx, now);

    // The description after 60 blanks, kept with the section drawing under it.
    const std::string wciecie = std::string(kSpacje20) + std::string(kSpacje20) + std::string(kSpacje20);
    w.block_with_pictures(true);
    for (const std::string& t : m.wiersze(g.Opis_od, g.Opis_do)) w.text(wciecie + t);
    if (auto f = w.picture("qvrys1.bmp", 75)) return f;

    const bool wielogaleziowy = core::multi_branch_member(qv.Typ_przekroju);
    const bool oslabiony = qv.Rodzaj_sprawdzenia == 2 || qv.Rodzaj_sprawdzenia == 3;
    const bool typu = !qv.Rysunek_typu.empty(), szkic = wielogaleziowy || oslabiony;
    w.block_with_pictures(typu || szkic);
    lines(g.Charakterystyki_od, g.Charakterystyki_do);
    if (auto f = w.picture(typu ? "qvrys3.bmp" : nullptr, 250)) return f;
    if (auto f = w.picture(szkic ? "qvrys2.bmp" : nullptr, 400)) return f;

    lines(g.Stal_od, g.Stal_do);
    lines(g.Sily_od, g.Sily_do);
    if (oslabiony) {
        lines(g.Oslabienie_od, g.Oslabienie_do);
    } else if (qv.Rodzaj_sprawdzenia == 0) {
        if (auto f = member_check(w, qv, m)) return f;
    }
    w.pieces(m, g.Wyniki_od, g.Wyniki_do, CzescRaportu::Wyniki);
    w.finish();
    return std::nullopt;
}

void Zapisz_dokument(core::QV11& qv, core::Context& ctx, const ModelRaportu& model, const std::tm& now) {
    platform::WordDocument doc;
    prepare_task_name(qv, ctx);
    if (qv.Nazwa_zadania.empty()) core::Podaj_nazwe_zadania(qv, ctx);

    // The document's pages take the numbers of printed pages: its first the next printout's, so
    // that the document stands where it belongs in a longer calculation.
    core::NumeracjaStron numeracja(qv.Numer_strony);
    core::Naglowek_strony(qv, ctx, now);
    doc.StartingPageNumber(numeracja.first());
    core::StepResult blad;
    {
        GZ7 notka;
        notka.Form_Load();
        blad = wypelnij_dokument(doc, qv, model, ctx, now);
    }
    // A document that could not be filled is never offered for saving.
    if (!blad)
        if (const auto plik =
                zapytaj_o_plik(ctx, {kTytulDokumentu, kFiltrDokumentu, kRozszerzenieDokumentu})) {
            if (const auto nie_zapisany = doc.SaveAs(*plik))
                blad = core::Failure{nie_zapisany->text};
            else
                numeracja.printed(doc.Pages());
        }
    doc.Close();
    doc.Quit();
    if (blad)
        ctx.services.msg_box(blad->text, ui::vbExclamation);
    else
        ctx.services.beep();
}

}  // namespace report
