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
#include "app/report/report_header.h"
#include "support/utf8_text.h"

namespace report {

namespace {

// The rule line of the header, cut for the document's width.
constexpr std::size_t kLiniaZnaki = 150;

// The placeholder that keeps the numbering of the pictures where one is absent.
constexpr const char* kZaslepka = "qvrys0.bmp";

// Between two pictures of a row [pt].
constexpr double kOdstepObrazow = 10;

class Wypelnianie {
public:
    Wypelnianie(platform::WordDocument& doc, const std::filesystem::path& folder)
        : doc_(doc), folder_(folder) {}

    // Text after the row of pictures before it; a failing utilisation in red.
    void text(std::string_view t, bool czerwony = false) {
        lay_out_row();
        if (czerwony)
            doc_.Range().InsertAfterRed(t);
        else
            doc_.Range().InsertAfter(t);
    }
    void pieces(const ModelRaportu& m, int od, int do_, CzescRaportu czesc) {
        for (const KawalekDokumentu& k : kawalki_dokumentu(m, od, do_, czesc)) text(k.tekst, k.przekroczony);
    }
    void line(std::string_view t) {
        text(t);
        text("\r\n");
    }
    void lines(const ModelRaportu& m, int od, int do_) {
        for (const std::string& t : m.wiersze(od, do_)) line(t);
    }

    // Inserts the picture (the shape it became named by the count of pictures so far): the
    // placeholder hidden, any other into the row of its block, asking for its place `w_prawo`.
    core::StepResult picture(const char* plik, double w_prawo) {
        auto shapes = doc_.Shapes();
        const auto wstawiony = shapes.AddPicture(folder_ / plik, false, true);
        if (!wstawiony) return core::Failure{wstawiony.failure().text};
        const auto shape = shapes.Item("Picture " + std::to_string(++numer_));
        if (!shape) return core::Failure{shape.failure().text};
        if (std::string_view(plik) == kZaslepka)
            shape->Visible(false);
        else
            rzad_.push_back({*shape, w_prawo});
        return std::nullopt;
    }

    // The row of the block's pictures: each at its place or just right of the one before, the row
    // moved left as a whole where it would pass the right edge of the text area.
    void lay_out_row() {
        if (rzad_.empty()) return;
        std::vector<double> lewe;
        double prawa = -kOdstepObrazow;
        for (const Miejsce& m : rzad_) {
            lewe.push_back(std::max(m.w_prawo, prawa + kOdstepObrazow));
            prawa = lewe.back() + m.shape.Width();
        }
        const double nadmiar = std::max(0.0, prawa - platform::WordDocument::text_width_pt());
        for (std::size_t i = 0; i < rzad_.size(); ++i)
            rzad_[i].shape.IncrementLeft(std::max(0.0, lewe[i] - nadmiar));
        rzad_.clear();
    }

private:
    struct Miejsce {
        platform::WordShape shape;
        double w_prawo;
    };
    platform::WordDocument& doc_;
    const std::filesystem::path& folder_;
    int numer_ = 1;  // the word processor names a new document's first picture "Picture 2"
    std::vector<Miejsce> rzad_;
};

// Pictures 5 to 7 and the member check's lines.
core::StepResult member_check(Wypelnianie& w, const core::QV11& qv, const ModelRaportu& m) {
    const GraniceBlokow& g = m.granice;
    w.pieces(m, g.Wyboczenie_od, g.Wyboczenie_do, CzescRaportu::Sprawdzenie_preta);
    if (g.Zwichrzenie_od != 0) w.lines(m, g.Zwichrzenie_od, g.Zwichrzenie_do);
    const bool sciskany = qv.Sily[0] < 0;
    if (auto f = w.picture(sciskany ? "qvrys4.bmp" : kZaslepka, 260)) return f;
    if (auto f = w.picture(sciskany ? "qvrys5.bmp" : kZaslepka, 360)) return f;
    if (qv.Zwichrzenie > 0 && qv.Polozenie_obciazenia == -1)
        if (auto f = w.picture("gzsys.bmp", 450)) return f;
    if (g.Zginanie_od != 0) w.lines(m, g.Zginanie_od, g.Zginanie_do);
    return std::nullopt;
}

}  // namespace

core::StepResult wypelnij_dokument(platform::WordDocument& doc, const core::QV11& qv, const ModelRaportu& m,
                                   const core::Context& ctx, const std::tm& czas) {
    Wypelnianie w(doc, ctx.program_dir);
    const GraniceBlokow& g = m.granice;
    const auto lines = [&w, &m](int od, int do_) { w.lines(m, od, do_); };

    // The header: lines 1 to 7 of the page header, with its rule line as lines 4 and 8, and line 6
    // numbering the document's own first page.
    const std::string linia = std::string(support::first_characters(qv.Naglowek[8], kLiniaZnaki));
    for (std::size_t k = 1; k <= 8; ++k)
        w.line(k == 4 || k == 8 ? linia : k == 6 ? core::linia_strony(qv, ctx, 1, czas) : qv.Naglowek[k]);

    const std::string wciecie = std::string(kSpacje20) + std::string(kSpacje20) + std::string(kSpacje20);
    for (const std::string& t : m.wiersze(g.Opis_od, g.Opis_do)) w.line(wciecie + t);
    if (auto f = w.picture("qvrys1.bmp", 75)) return f;
    lines(g.Charakterystyki_od, g.Charakterystyki_do);
    if (auto f = w.picture(qv.Rysunek_typu.empty() ? kZaslepka : "qvrys3.bmp", 250)) return f;

    const bool wielogaleziowy = core::multi_branch_member(qv.Typ_przekroju);
    const bool oslabiony = qv.Rodzaj_sprawdzenia == 2 || qv.Rodzaj_sprawdzenia == 3;
    if (auto f = w.picture(wielogaleziowy || oslabiony ? "qvrys2.bmp" : kZaslepka, 400)) return f;

    lines(g.Stal_od, g.Stal_do);
    lines(g.Sily_od, g.Sily_do);
    if (oslabiony) {
        lines(g.Oslabienie_od, g.Oslabienie_do);
    } else if (qv.Rodzaj_sprawdzenia == 0) {
        if (auto f = member_check(w, qv, m)) return f;
    }
    w.pieces(m, g.Wyniki_od, g.Wyniki_do, CzescRaportu::Wyniki);
    w.lay_out_row();
    return std::nullopt;
}

void Zapisz_dokument(core::QV11& qv, core::Context& ctx, const ModelRaportu& model, const std::tm& now) {
    platform::WordDocument doc;
    przygotuj_naglowek(qv, ctx, now);
    if (qv.Nazwa_zadania.empty()) zapytaj_o_nazwe_zadania(qv, ctx, now);

    core::StepResult blad;
    {
        GZ7 notka;
        notka.Form_Load();
        blad = wypelnij_dokument(doc, qv, model, ctx, now);
    }
    // A document that could not be filled is never offered for saving.
    if (!blad)
        if (const auto plik = zapytaj_o_plik(ctx, {kTytulDokumentu, kFiltrDokumentu, kRozszerzenieDokumentu}))
            if (const auto nie_zapisany = doc.SaveAs(*plik)) blad = core::Failure{nie_zapisany->text};
    doc.Close();
    doc.Quit();
    if (blad)
        ctx.services.msg_box(blad->text, ui::vbExclamation);
    else
        ctx.services.beep();
}

}  // namespace report
