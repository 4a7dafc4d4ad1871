#include "app/beam_single/beam_printout.h"

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "app/beam_single/beam_page.h"
#include "app/core/numbers.h"
#include "app/core/page_header.h"
#include "support/number_format.h"

namespace beam_single {

namespace {

constexpr const char* kMaskaWartosci = "### ##0.0#";
// Positions of loads, whole millimetres; a load at 0 shows its 0.
constexpr const char* kMaskaPolozenia = "######0";

std::string tekst_rekordu(std::string_view x, std::string_view y, std::string_view wysokosc) {
    return "3," + std::string(x) + "," + std::string(y) + ",1,," + std::string(wysokosc) +
           ",1.,0.,0,0,0,400,5";
}

std::string w_folderze(const core::Context& ctx, const char* name) {
    return (std::filesystem::absolute(ctx.program_dir) / name).generic_string();
}

// ---- The load list, laid out on one or more pages ----

struct Pozycja {
    std::vector<std::string> linie;  // one line, or the qa and qb lines of a distributed load
    Single wsp = 0;
    Integer nr = 0;
    const char* rodzaj = "";
};
struct Grupa {
    const char* naglowek;
    std::vector<Pozycja> pozycje;
};

std::vector<Grupa> grupy_obciazen(const BeamData& d, const support::Locale& loc) {
    const auto f = [&](Single v, const char* mask) { return support::format_mask(v, mask, loc); };
    Grupa q{"Obciążenia ciągłe:", {}}, P{"Sily:", {}}, M{"Momenty skupione:", {}};
    for (int r = 1; r <= w_uzyciu(d.Liczbaq, kMaxObciazen); ++r) {
        const auto i = static_cast<std::size_t>(r);
        q.pozycje.push_back({{"qa = " + f(d.Obc_qa_k[i], kMaskaWartosci) +
                                  " kN/m, a = " + f(d.Obc_a[i], kMaskaPolozenia) + " mm",
                              "qb = " + f(d.Obc_qb_k[i], kMaskaWartosci) +
                                  " kN/m, b = " + f(d.Obc_b[i], kMaskaPolozenia) + " mm"},
                             d.Obc_wsp[i],
                             static_cast<Integer>(r),
                             "q"});
    }
    for (int r = 1; r <= w_uzyciu(d.LiczbaP, kMaxSil); ++r) {
        const auto i = static_cast<std::size_t>(r);
        P.pozycje.push_back({{"P = " + f(d.Sila_k[i], kMaskaWartosci) +
                              " kN, a = " + f(d.Sila_a[i], kMaskaPolozenia) + " mm"},
                             d.Sila_wsp[i],
                             static_cast<Integer>(r),
                             "P"});
    }
    for (int r = 1; r <= w_uzyciu(d.LiczbaM, kMaxMomentow); ++r) {
        const auto i = static_cast<std::size_t>(r);
        M.pozycje.push_back({{"M = " + f(d.Moment_k[i], kMaskaWartosci) +
                              " kNm, a = " + f(d.Moment_a[i], kMaskaPolozenia) + " mm"},
                             d.Moment_wsp[i],
                             static_cast<Integer>(r),
                             "M"});
    }
    std::vector<Grupa> grupy;
    for (Grupa* g : {&q, &P, &M})
        if (!g->pozycje.empty()) grupy.push_back(std::move(*g));
    return grupy;
}

// The list's lines of each page, as plot commands.
class UkladListy {
public:
    explicit UkladListy(const support::Locale& locale) : locale_(locale) { nowa_strona(); }

    void dodaj(const Grupa& g) {
        const Pozycja& pierwsza = g.pozycje.front();
        if (y_ + kOdstep + wysokosc(pierwsza) > dol()) nowa_strona();  // no heading alone at a page's foot
        naglowek(g);
        for (const Pozycja& p : g.pozycje) {
            if (y_ + wysokosc(p) > dol()) {
                nowa_strona();
                naglowek(g);
            }
            for (const std::string& linia : p.linie) {
                y_ += kOdstep;
                plik_.text(tekst_rekordu("109.", core::Format_kropka(y_, "####.0", locale_), "3.0"), linia);
            }
            Pisz_wspolczynnik(plik_, y_, p.wsp, p.nr, p.rodzaj, locale_);
        }
    }

    std::vector<std::string> strony() {
        zamknij_strone();
        return std::move(strony_);
    }

private:
    static constexpr Single kOdstep = 3.5f;  // from line to line
    static constexpr Single kStart = 58.0f;  // the first heading stands at 61.5

    // From the position before a load to its caption's subscript, which stands 1 mm under the
    // load's last line.
    static Single wysokosc(const Pozycja& p) { return kOdstep * static_cast<Single>(p.linie.size()) + 1.0f; }
    Single dol() const { return numer_ == 0 ? kDolListyStrona1_mm : kDolListyDalej_mm; }

    void naglowek(const Grupa& g) {
        y_ += kOdstep;
        plik_.text(tekst_rekordu("109.", core::Format_kropka(y_, "####.0", locale_), "3.2"), g.naglowek);
    }
    void zamknij_strone() {
        strony_.push_back(bufor_.str());
        bufor_.str({});
    }
    void nowa_strona() {
        if (y_ > 0) {
            zamknij_strone();
            ++numer_;
        }
        y_ = kStart;
    }

    const support::Locale& locale_;
    std::ostringstream bufor_;
    PlotFile plik_{bufor_};
    Single y_ = 0;
    int numer_ = 0;
    std::vector<std::string> strony_;
};

// ---- The page's fixed parts ----

void blok_tytulowy(PlotFile& p, const core::QV11& qv, const core::Context& ctx, const std::tm& now) {
    for (const char* r : {"1,177.,0.,1", "1,177.,30.,1", "1,0.,30.,1", "1,0.,0.,1", "1,0.,15.,0",
                          "1,177.,15.,1", "1,143.,15.,0", "1,143.,30.,1"})
        p.record(r);
    p.text("3,3.,4.5,1,,3.5,1.,0.,0,0,0,400,5", qv.Naglowek[1]);
    p.text("3,3.,19.0,1,,3.5,1.,0.,0,0,0,400,5", qv.Naglowek[5]);
    p.text("3,3.,23.5,1,,3.5,1.,0.,0,0,0,400,5", core::data_i_godzina(ctx, now));
    p.text("3,147.,23.5,1,,3.5,1.,0.,0,0,0,400,5",
           qv.Teksty[54] + support::format_mask(qv.Numer_strony, "####", ctx.locale));
    p.text("3,3.,28.0,1,,3.5,1.,0.,0,0,0,400,5", qv.Naglowek[7]);
}

void tytul(PlotFile& p) { p.text("3,40.0,39.0,1,,6.0,1.,0.,0,0,0,400,5", "S T A T Y K A    B E L K I"); }
void naglowek_listy(PlotFile& p) { p.text("3,109.,57.0,1,,3.4,1.,0.,0,0,0,400,5", "OBCIAZENIA:"); }

void dane_belki(PlotFile& p, const BeamData& d, const support::Locale& loc) {
    p.text("3,134.,39.0,1,,3.4,1.,0.,0,0,0,400,5", "DANE BELKI:");
    p.text("3,134.,44.0,1,,3.1,1.,0.,0,0,0,400,5",
           "L  = " + support::format_mask(d.L_belki, "### ##0", loc) + " mm");
    p.text("3,134.,48.0,1,,3.1,1.,0.,0,0,0,400,5",
           "Jx = " + support::format_mask(d.Jx_belki, "### ### ###.0#", loc) + " cm4");
    p.text("3,134.,52.0,1,,3.1,1.,0.,0,0,0,400,5",
           "E  = " + support::format_mask(d.E_belki / 100.0, "####", loc) + " GPa");
}

void reakcje(PlotFile& p, const BeamResults& w, const support::Locale& loc) {
    const auto para = [&](Single d, Single k) {
        return support::format_mask(d, kMaskaWartosci, loc) + " / " +
               support::format_mask(k, kMaskaWartosci, loc);
    };
    const ReakcjePodpor &d = w.Reakcje_d, &k = w.Reakcje_k;
    p.text("3,5.,195.,1,,3.5,1.,0.,0,0,0,400,5", "RA = " + para(d.RA, k.RA) + " kN");
    const int typ = w.Typ_podparcia;
    if (typ == 0 || typ == 10 || typ == 11)
        p.text("3,41.,195.,1,,3.5,1.,0.,0,0,0,400,5", "RB = " + para(d.RB, k.RB) + " kN");
    if (typ == 10 || typ == 11)
        p.text("3,5.,200.,1,,3.5,1.,0.,0,0,0,400,5", "MA = " + para(d.MA, k.MA) + " kNm");
    if (typ == 11) p.text("3,42.,200.,1,,3.5,1.,0.,0,0,0,400,5", "MB = " + para(d.MB, k.MB) + " kNm");
    if (typ == 12) p.text("3,42.,200.,1,,3.5,1.,0.,0,0,0,400,5", "MA = " + para(d.MA, k.MA) + " kNm");
}

void dolny_blok(PlotFile& p, const BeamResults& w, const support::Locale& loc) {
    const auto wartosc = [&](Single v) { return support::format_mask(v, kMaskaWartosci, loc); };
    const auto gdzie = [&](Integer probka) {
        const double x_mm = (probka - 1) * static_cast<double>(w.Krok_x) * 1000;
        return " w odległości ok. " + support::format_mask(x_mm, "### ##0", loc) + " mm od lewej podpory.";
    };
    const auto ekstremum = [&](const char* jakie, Single v, Integer probka) {
        return jakie + wartosc(v) + " kNm" + gdzie(probka);
    };
    p.text("3,1.0,120.0,1,,4.0,1.,0.,0,0,0,400,5", "Wykresy momentów zginających i ugięć:");
    p.text("3,1.0,190.0,1,,3.5,1.,0.,0,0,0,400,5", "REAKCJE (obliczeniowe/charaktrystyczne):");
    p.text("3,1.0,205.0,1,,3.5,1.,0.,0,0,0,400,5", "Momenty zginające (obliczeniowe):");
    p.text("3,7.,210.0,1,,3.5,1.,0.,0,0,0,400,5", ekstremum("max.: ", w.Ekstrema_d[0], w.Nr_ekstremow_d[0]));
    p.text("3,7.,215.0,1,,3.5,1.,0.,0,0,0,400,5", ekstremum("min.: ", w.Ekstrema_d[1], w.Nr_ekstremow_d[1]));
    p.text("3,1.0,220.0,1,,3.5,1.,0.,0,0,0,400,5",
           "Max. ugięcie: " + support::format_mask(w.Ugiecie_max, "##0.00", loc) + " cm" +
               gdzie(w.Nr_ugiecia_max));
    p.text("3,1.0,225.0,1,,3.5,1.,0.,0,0,0,400,5", "Momenty zginające (charakterystyczne):");
    p.text("3,7.,230.0,1,,3.5,1.,0.,0,0,0,400,5", ekstremum("max.: ", w.Ekstrema_k[0], w.Nr_ekstremow_k[0]));
    p.text("3,7.,235.0,1,,3.5,1.,0.,0,0,0,400,5", ekstremum("min.: ", w.Ekstrema_k[1], w.Nr_ekstremow_k[1]));
}

}  // namespace

void przygotuj_naglowek(core::QV11& qv, core::Context& ctx, const std::tm& now) {
    if (qv.Tryb_pracy == 1) {
        qv.Naglowek[7] = qv.Nazwa_zadania;
        Buduj_naglowek(qv, ctx, now);
    } else if (qv.Nazwa_zadania.empty()) {
        core::Podaj_nazwe_zadania(qv, ctx);
        Buduj_naglowek(qv, ctx, now);
    } else if (qv.Naglowek[1].empty()) {
        // A task name given in a results window before any page was printed: the header was
        // never built, and the title block would lack the program's and the project's lines.
        Buduj_naglowek(qv, ctx, now);
    }
}

void pisz_strone_belki(std::ostream& out, const BeamResults& w, core::QV11& qv, const core::Context& ctx,
                       const std::tm& now) {
    UkladListy uklad(ctx.locale);
    for (const Grupa& g : grupy_obciazen(w.dane, ctx.locale)) uklad.dodaj(g);
    const std::vector<std::string> lista = uklad.strony();

    PlotFile p(out);
    blok_tytulowy(p, qv, ctx, now);
    tytul(p);
    dane_belki(p, w.dane, ctx.locale);
    naglowek_listy(p);
    out << lista.front();
    reakcje(p, w, ctx.locale);
    p.text("5,2.0,45.0,104.0,70.0", w_folderze(ctx, "belka1.bmp"));
    p.text("5,2.0,130.0,104.0,50.0", w_folderze(ctx, "belka2.bmp"));
    dolny_blok(p, w, ctx.locale);

    for (std::size_t strona = 1; strona < lista.size(); ++strona) {
        p.record("10");
        Buduj_naglowek(qv, ctx, now);
        blok_tytulowy(p, qv, ctx, now);
        tytul(p);
        naglowek_listy(p);
        out << lista[strona];
    }
}

void Rysunek_belki(std::ostream& out, const BeamResults& w, core::QV11& qv, core::Context& ctx,
                   const std::tm& now) {
    przygotuj_naglowek(qv, ctx, now);
    pisz_strone_belki(out, w, qv, ctx, now);
}

std::optional<Message> Drukuj_belke(TrybDruku tryb, const BeamResults& w, core::QV11& qv, core::Context& ctx,
                                    const std::tm& now, const Renderer& renderer) {
    return drukuj_strone(
        tryb, ctx, [&](std::ostream& out) { Rysunek_belki(out, w, qv, ctx, now); }, renderer);
}

std::optional<Message> Drukuj_belke(TrybDruku tryb, const BeamResults& w, core::QV11& qv, core::Context& ctx,
                                    const Renderer& renderer) {
    const std::time_t t = std::time(nullptr);
    std::tm now{};
    localtime_r(&t, &now);
    return Drukuj_belke(tryb, w, qv, ctx, now, renderer);
}

}  // namespace beam_single
