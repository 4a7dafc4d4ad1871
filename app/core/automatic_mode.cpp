#include "app/core/automatic_mode.h"

#include <cmath>
#include <fstream>

#include "app/core/engine_results.h"
#include "app/core/engine_run.h"
#include "app/core/exchange_files.h"
#include "app/core/force_input.h"
#include "app/core/handover_files.h"
#include "app/core/print_form.h"
#include "app/core/program_files.h"
#include "app/core/section_types.h"
#include "app/core/steel_grades.h"
#include "exchange/file_names.h"
#include "exchange/forces_file.h"
#include "support/number_format.h"

namespace core {

namespace {

constexpr const char* kCRLF = "\r\n";
// A ratio past what the engines write, without a blank, so that a spreadsheet takes it as one item.
constexpr const char* kPonadTekst = ">10";

// A condition that follows a web class in shear: met below class 4; a web of class 4 or more is
// not checked by the slenderness rule (its resistance in shear is checked by (56)), nor is a class
// the engines did not give.
Integer condition_of(const exchange::Whole& klasa) {
    if (klasa.unreadable || klasa.value <= 0) return -1;
    return klasa.value < 4 ? 1 : -1;
}

// Items in print zones of 14 columns, as the configuration file lays out its fields.
std::string zones(std::initializer_list<std::string_view> items) {
    std::string line;
    for (std::string_view item : items) append_in_print_zone(line, item);
    return line + kCRLF;
}

// A ratio of qvsys.npr as its line gives it: not computed where the engine wrote its marker (or a
// number that does not read), never a number of 26 digits; past what the engine writes where the
// line stands for any larger ratio (`above_10`, or the largest ratio), never a ratio of 10 or 1e8
// for a check that fails by more.
std::optional<Single> ratio_of(const exchange::Real& ratio, bool above_10 = false) {
    if (ratio.unreadable || !exchange::unless_not_computed(ratio)) return std::nullopt;
    if (above_10 || exchange::at_largest_ratio(ratio)) return kPonadZapisane;
    return static_cast<Single>(ratio.value);
}

// V/VRN of an axis: not checked where the engine gave the axis no load (a shear force it counts as
// none), else as its line gives it.
std::optional<Single> shear_ratio_of(const std::optional<exchange::AxisResistance>& os) {
    if (!os) return -1;
    return ratio_of(os->shear_ratio, os->above_10);
}

}  // namespace

std::string batch_set_label(const QV11& qv) {
    if (qv.Tryb_pracy != 2) return {};
    return "Element nr " + std::to_string(qv.Nr_elementu) + " (" + qv.Nazwa_elementu + "), zestaw sił " +
           std::to_string(qv.Nr_zestawu) + ":" + kCRLF;
}

WynikZestawu results_of_set(const QV11& qv, const exchange::ClassesFile* kla,
                            const exchange::ResistanceFile* npr) {
    WynikZestawu w;
    const auto& S = qv.Sily;
    if (kla && npr) {
        const bool osiowy = S[0] != 0 && S[1] == 0 && S[2] == 0 && S[3] == 0 && S[4] == 0;
        // The engines' x axis is a channel's y axis: the web conditions and the shear ratios of
        // all six channels are crossed back.
        const bool ceownik = ceownik_osie_zamienione(qv.Typ_przekroju);
        if (!osiowy) {
            w.Warunki[1] = kla->section.unreadable ? -1 : static_cast<Integer>(kla->section.value);
            w.Warunki[2] = condition_of(ceownik ? kla->shear_y : kla->shear_x);
            w.Warunki[3] = condition_of(ceownik ? kla->shear_x : kla->shear_y);
        }
        w.Wskazniki[1] = ratio_of(npr->utilisation);
        if (qv.Grupa_przekroju != 2) {
            // Line 7 holds V/VRN of the engines' x lines (Vy of a section), line 12 of the y lines.
            const std::optional<Single> linia7 = shear_ratio_of(npr->x);
            const std::optional<Single> linia12 = shear_ratio_of(npr->y);
            if (S[4] != 0) w.Wskazniki[3] = ceownik ? linia12 : linia7;
            if (S[3] != 0) w.Wskazniki[2] = ceownik ? linia7 : linia12;
        }
    }
    const bool pojedynczy = qv.Przekroj[1].value() < 3;
    if (!pojedynczy) {
        w.Wskazniki[4] = -1;
    } else if (!exchange::force_given(qv.Ms)) {
        w.Wskazniki[4] = 0;
    } else if (const auto r = wskaznik_skrecania(qv)) {
        w.Wskazniki[4] = static_cast<Single>(*r);
    } else {
        w.Wskazniki[4] = std::nullopt;  // no torsion modulus: not computed
    }
    return w;
}

std::string class_text(Integer klasa, const support::Locale& locale) {
    return klasa < 0 ? "---" : support::format_mask(static_cast<double>(klasa), "##0", locale);
}

std::string condition_text(Integer warunek) {
    if (warunek == 1) return "Spełniony";
    if (warunek == 0) return "Nie_spełn.";
    return "Nie_sprawdz.";
}

std::string ratio_text(const std::optional<Single>& wskaznik, const support::Locale& locale) {
    if (!wskaznik) return "---";
    if (*wskaznik < 0) return "Nie_sprawdz.";
    if (*wskaznik == kPonadZapisane) return kPonadTekst;
    return support::format_mask(*wskaznik, "##0.000", locale);
}

std::string results_header(Integer typ_pliku) {
    if (typ_pliku == kWynikiSformatowane)
        return std::string("Elem.Zestaw Klasa War.smukł.środn.  Warunek Warunek(56)     Skręcanie") + kCRLF +
               "         sił                   x              y            (55)         x        y" + kCRLF;
    return zones({"Elem.", "Zest.sil", "Klasa", "Sm.środ(x)", "Sm.środ(y)", "War.(55)", "War.(56)(x)",
                  "War.(56)(y)", "Skręcanie"});
}

std::string results_line(Integer typ_pliku, const std::string& nazwa, Integer nr_zestawu,
                         const WynikZestawu* wynik, const support::Locale& locale) {
    const std::string nr = support::printed(support::plain_decimal(static_cast<double>(nr_zestawu)));
    if (!wynik) return zones({nazwa, nr, "Dane nieakceptowalne"});
    const std::string klasa = class_text(wynik->Warunki[1], locale);
    const std::string wx = condition_text(wynik->Warunki[2]);
    const std::string wy = condition_text(wynik->Warunki[3]);
    const std::string r55 = ratio_text(wynik->Wskazniki[1], locale);
    const std::string r56x = ratio_text(wynik->Wskazniki[2], locale);
    const std::string r56y = ratio_text(wynik->Wskazniki[3], locale);
    const std::string rs = ratio_text(wynik->Wskazniki[4], locale);
    if (typ_pliku != kWynikiSformatowane) return zones({nazwa, nr, klasa, wx, wy, r55, r56x, r56y, rs});
    return nazwa + "       " + support::format_mask(static_cast<double>(nr_zestawu), "##0", locale) +
           "       " + klasa + "  " + wx + "   " + wy + "  " + r55 + "  " + r56x + " " + r56y + "  " + rs +
           kCRLF;
}

std::string separator_line() { return std::string(65, '-') + kCRLF; }

void MaksimaPartii::update(const WynikZestawu& wynik, const std::string& nazwa_elementu) {
    for (std::size_t j = 1; j <= 4; ++j) {
        if (wynik.Wskazniki[j] && *wynik.Wskazniki[j] > wskazniki[j]) {
            wskazniki[j] = *wynik.Wskazniki[j];
            element[j] = " (Element " + nazwa_elementu + ")";
        }
    }
}

std::array<std::optional<std::string>, 5> summary_labels(const QV11& qv, const MaksimaPartii& maksima,
                                                         const support::Locale& locale) {
    const std::array<std::string, 5> poczatki{
        "", qv.Teksty[27] + ":   ", qv.Teksty[51] + "X:  ", qv.Teksty[51] + "Y:  ", qv.Teksty[124] + ":  "};
    std::array<std::optional<std::string>, 5> etykiety{};
    for (std::size_t j = 1; j <= 4; ++j) {
        if (!(maksima.wskazniki[j] > 0)) continue;
        const std::string wartosc =
            maksima.wskazniki[j] == kPonadZapisane
                ? std::string(kPonadTekst)
                : support::format_mask(maksima.wskazniki[j], j < 4 ? "###0.000" : "####0.0%", locale);
        etykiety[j] = poczatki[j] + wartosc + maksima.element[j];
    }
    return etykiety;
}

namespace {

// The batch, its results file and its maxima.
class Partia {
public:
    Partia(QV11& qv, Context& ctx, const UruchomienieSilnika& uruchom, const PoZestawie& po_zestawie)
        : qv_(qv), ctx_(ctx), uruchom_(uruchom), po_zestawie_(po_zestawie) {}

    WynikPartii run() {
        qv_.Pierwszy_zestaw = 0;
        ctx_.services.show_modal("GZ43");
        if (!choose_file() || !create_file()) return wynik_;
        // The check run has done member 1, set 1, or refused it (its line says so); a torsion-only
        // run left no class or resistance file.
        qv_.Nr_elementu = 1;
        odrzucony_ = qv_.Zestaw_odrzucony == 1;
        if (!write_set(qv_.Tylko_skrecanie == kTak) || !remaining_sets()) return wynik_;
        qv_.Nr_elementu = 2;
        for (Integer nr = 2; nr <= qv_.Liczba_elementow; ++nr) {
            if (qv_.Typ_pliku_wynikow == kWynikiSformatowane && !append(separator_line())) return wynik_;
            qv_.Nr_elementu = nr;
            if (!next_member()) return wynik_;
            if (!compute_and_write() || !remaining_sets()) return wynik_;
        }
        close_MS2(qv_);
        wynik_.ukonczona = true;
        return wynik_;
    }

private:
    // ---- The results file ----

    bool choose_file() {
        const bool sformatowany = qv_.Typ_pliku_wynikow == kWynikiSformatowane;
        ui::FileDialogRequest prosba;
        prosba.title = "Podaj nazwę pliku wyników";
        prosba.filter = sformatowany ? "plik wyników (*.wyn)|*.wyn|wszystkie pliki (*.wyn)|*.*"
                                     : "plik wyników (*.txt)|*.txt|wszystkie pliki (*.txt)|*.*";
        prosba.default_extension = sformatowany ? "wyn" : "txt";
        const std::optional<std::string> sciezka = ctx_.services.save_file(prosba);
        if (!sciezka || sciezka->empty()) return stop("Nie podano nazwy pliku wyników.");
        sciezka_ = std::filesystem::path(*sciezka);
        if (sciezka_.is_relative()) sciezka_ = ctx_.program_dir / sciezka_;
        return true;
    }

    bool create_file() {
        std::ofstream plik(sciezka_, std::ios::binary | std::ios::trunc);
        plik << results_header(qv_.Typ_pliku_wynikow);
        plik.close();
        return plik ? true : stop(write_failure());
    }

    // Each line is appended and the file closed at once, so an interrupted batch keeps it.
    bool append(const std::string& tekst) {
        std::ofstream plik(sciezka_, std::ios::binary | std::ios::app);
        plik << tekst;
        plik.close();
        return plik ? true : stop(write_failure());
    }

    std::string write_failure() const { return "Nie można zapisać pliku wyników " + sciezka_.string() + "."; }

    // The end of an interrupted batch: what happened and how much was written.
    bool stop(const std::string& tekst) {
        ctx_.services.msg_box(tekst + "\r\nTryb automatyczny przerwany. Zapisane wiersze wyników: " +
                                  std::to_string(wynik_.zapisane_wiersze) + ".",
                              ui::vbExclamation, "UWAGA");
        return false;
    }

    // ---- Sets and members ----

    // The next member of the batch file. Its point-force data start from nothing, so no member
    // inherits another's ribs or loaded length.
    bool next_member() {
        if (qv_.Partia_MS2 && qv_.Partia_MS2->reader().at_end()) {
            ctx_.services.msg_box("Prawdopodobnie za mało danych wygenerowanych przez Brantel",
                                  ui::vbExclamation, "UWAGA");
            return false;
        }
        if (!read_next_MS2_member(qv_, ctx_))
            return stop("Nie można odczytać elementu nr " + std::to_string(qv_.Nr_elementu) +
                        " z pliku Kastrel.MS2.");
        // The record's end was reported already; what follows it cannot be trusted.
        if (qv_.Znacznik_konca != -111) return false;
        if (StepResult blad = clear_member_data(qv_, ctx_)) return stop(blad->text);
        return true;
    }

    // The member's sets after the one just written.
    bool remaining_sets() {
        while (next_force_set(qv_))
            if (!compute_and_write()) return false;
        return true;
    }

    bool compute_and_write() {
        const Krok krok = compute();
        odrzucony_ = krok == Krok::Odrzucony;
        return krok != Krok::Przerwij && write_set(false);
    }

    // What a step of the chain leaves: go on, the set refused (its line says so), or the batch
    // ends (the user was told).
    enum class Krok { Dalej, Odrzucony, Przerwij };
    Krok failed(const Failure& blad) {
        stop(blad.text);
        return Krok::Przerwij;
    }

    // `Licz_zestaw`: the engine chain of the current set. A set the main window would refuse is
    // refused as the first set is there: a force beyond its box's range, or no force at all
    // (which the resistance engine would stop at with "BRAK SIL WEWNETRZNYCH").
    Krok compute() {
        const auto refuse = [&](const std::string& powod) {
            ctx_.services.msg_box(batch_set_label(qv_) + powod, ui::vbExclamation, "UWAGA");
            return Krok::Odrzucony;
        };
        if (const auto poza = force_beyond_range(qv_, ctx_.locale)) return refuse(*poza);
        if (!any_force_given(qv_)) return refuse(kBrakSil);
        if (StepResult blad = Zapisz_web(qv_, ctx_)) return failed(*blad);
        if (!engine("Ferrad")) return Krok::Odrzucony;
        if (const Krok krok = steel(); krok != Krok::Dalej) return krok;
        if (StepResult blad = Zapisz_siw(qv_, ctx_)) return failed(*blad);
        if (!engine("Lumbra")) return Krok::Odrzucony;
        if (qv_.Sily[0] < 0) {
            if (const Krok krok = stability_in_compression(); krok != Krok::Dalej) return krok;
            if (StepResult blad = Zapisz_stm(qv_, ctx_)) return failed(*blad);
        }
        for (const char* nazwa : {"Quorat", "Morgat", "Varnok", "Pirvex"})
            if (!engine(nazwa)) return Krok::Odrzucony;
        // A torsion modulus that cannot be formed leaves the torsion of the set unchecked.
        if (Czytaj_par(qv_, ctx_)) qv_.WT_przekroju = 0;
        return Krok::Dalej;
    }

    bool engine(const char* nazwa) {
        return uruchom_(nazwa, ctx_) && Czytaj_kom(ctx_, batch_set_label(qv_)) == 0;
    }

    // A compressed section of class 4 asks the stability state of its walls once.
    Krok stability_in_compression() {
        const TypPrzekroju* typ = find_section_type(qv_.Typ_przekroju);
        if (!typ || !typ->stan_scianek_sciskanie) {
            qv_.Wybor_stat_N = 0;
            return Krok::Dalej;
        }
        const auto kla = read_exchange_file(ctx_.program_dir, exchange::kClassesFile);
        if (!kla) return failed(kla.failure());
        if (exchange::read_classes_file(*kla).compression.value <= 3) {
            qv_.Wybor_stat_N = 0;
        } else if (qv_.Wybor_stat_N + qv_.Wybor_stat_M == 0) {
            qv_.Wybor_stat_dla = 0;
            ctx_.services.show_modal("QV2");
        }
        return Krok::Dalej;
    }

    // The design strengths of this member's governing wall, and qvsys.sta for the engines; the
    // user's own steel keeps its values. A wall beyond the grade's bands refuses the member's sets.
    Krok steel() {
        if (qv_.Gatunek_stali == kStalUzytkownika) return Krok::Dalej;
        const auto par = read_exchange_file(ctx_.program_dir, exchange::kPropertiesFile);
        if (!par) return failed(par.failure());
        qv_.Grubosc_max = thickness_from_par(*par);
        const WynikTablicy stal = strength_of_grade(qv_.Gatunek_stali, qv_.Grubosc_max);
        if (stal.zrodlo != ZrodloWytrzymalosci::Tabela) {
            if (element_poza_pasmami_ != qv_.Nr_elementu)
                ctx_.services.msg_box("Element " + qv_.Nazwa_elementu + ": grubość ścianki " +
                                          support::format_mask(qv_.Grubosc_max, "##0.0", ctx_.locale) +
                                          " mm leży poza zakresem grubości stali " + qv_.Nazwa_stali +
                                          ". Zestawy tego elementu: Dane nieakceptowalne.",
                                      ui::vbExclamation, "UWAGA");
            element_poza_pasmami_ = qv_.Nr_elementu;
            return Krok::Odrzucony;
        }
        qv_.Stal_fd = stal.w.fd_MPa;
        qv_.Stal_Re = stal.w.Re_MPa;
        qv_.Stal_Rm = stal.w.Rm_MPa;
        if (StepResult blad = Zapisz_sta(qv_, ctx_)) return failed(*blad);
        return Krok::Dalej;
    }

    // `Zapisz_wyniki_zestawu`: the set's line, from the engines' files unless `bez_plikow` (the
    // torsion-only first set), and the maxima; a refused set leaves the maxima as they are.
    bool write_set(bool bez_plikow) {
        if (odrzucony_)
            return append(results_line(qv_.Typ_pliku_wynikow, qv_.Nazwa_elementu, qv_.Nr_zestawu, nullptr,
                                       ctx_.locale)) &&
                   counted();
        WynikZestawu wynik;
        if (bez_plikow) {
            wynik = results_of_set(qv_, nullptr, nullptr);
        } else {
            const auto kla = read_exchange_file(ctx_.program_dir, exchange::kClassesFile);
            if (!kla) return stop(kla.failure().text);
            const auto npr = read_exchange_file(ctx_.program_dir, exchange::kResistanceFile);
            if (!npr) return stop(npr.failure().text);
            const exchange::ClassesFile klasy = exchange::read_classes_file(*kla);
            const exchange::ResistanceFile nosnosci = exchange::read_resistance_file(*npr);
            wynik = results_of_set(qv_, &klasy, &nosnosci);
        }
        if (!append(
                results_line(qv_.Typ_pliku_wynikow, qv_.Nazwa_elementu, qv_.Nr_zestawu, &wynik, ctx_.locale)))
            return false;
        wynik_.maksima.update(wynik, qv_.Nazwa_elementu);
        return counted();
    }

    bool counted() {
        ++wynik_.zapisane_wiersze;
        if (po_zestawie_) po_zestawie_();
        return true;
    }

    QV11& qv_;
    Context& ctx_;
    const UruchomienieSilnika& uruchom_;
    const PoZestawie& po_zestawie_;
    std::filesystem::path sciezka_;
    WynikPartii wynik_;
    bool odrzucony_ = false;
    Integer element_poza_pasmami_ = 0;
};

}  // namespace

WynikPartii run_automatic_mode(QV11& qv, Context& ctx, const UruchomienieSilnika& uruchom_silnik,
                               const PoZestawie& po_zestawie) {
    return Partia(qv, ctx, uruchom_silnik, po_zestawie).run();
}

WynikPartii run_automatic_mode(QV11& qv, Context& ctx, const PoZestawie& po_zestawie) {
    return run_automatic_mode(qv, ctx, Uruchom_silnik, po_zestawie);
}

}  // namespace core
