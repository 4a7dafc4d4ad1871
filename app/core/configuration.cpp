#include "app/core/configuration.h"

#include <filesystem>
#include <sstream>
#include <string>
#include <system_error>
#include <vector>

#include "app/core/exchange_files.h"
#include "app/core/handover_files.h"
#include "app/core/kept_section.h"
#include "app/core/program_files.h"
#include "app/core/section_types.h"
#include "exchange/file_names.h"
#include "support/codepage.h"
#include "support/file_names.h"
#include "support/input_file.h"
#include "support/text_lines.h"
#include "support/utf8_text.h"

namespace core {

namespace {

constexpr const char* kPlikKonfiguracji = "qvsys.cfg";

void take_settings(const Konfiguracja& k, QV11& qv) {
    qv.Jezyk_wynikow[1] = k.Jezyk_wynikow;
    qv.Bez_konfiguracji = k.Bez_konfiguracji;
    qv.Druk_kolorowy = k.Druk_kolorowy;
    qv.Margines = k.Margines;
    qv.Numer_strony = k.Numer_strony;
    if (qv.Tryb_pracy != 1 && qv.Tryb_pracy != 2) {
        qv.Tytul_projektu = k.Tytul_projektu;
        qv.Sztywnosc_wielog = k.Sztywnosc_wielog;
        qv.Sztywnosc_krzyz = k.Sztywnosc_krzyz;
    }
    qv.Wymiar_min = k.Wymiar_min;
    qv.Wymiar_max = k.Wymiar_max;
    qv.Rodzaj_spawania = k.Rodzaj_spawania;
    qv.Opisy_cfg = k.Opisy_cfg;
    qv.Opisy_wymiarow = k.Opisy_wymiarow;
}

std::string line_list(const std::vector<int>& lines) {
    std::string text;
    for (int nr : lines) text += (text.empty() ? "" : ", ") + std::to_string(nr);
    return text;
}

// Whether the text of a configuration reads whole: every line there and readable.
bool whole_configuration(std::string_view text) {
    std::istringstream in{std::string(text)};
    return read_configuration(in).whole();
}

// Lines 10 to 29 of the file as it now stands, over `k`; the lines that read replace the limits
// and their comments.
void limits_from_file(Konfiguracja& k, Context& ctx) {
    const auto bytes = czytaj_plik(ctx.program_dir, kPlikKonfiguracji);
    if (!bytes) return;
    std::istringstream in(*bytes);
    std::string line;
    for (int nr = 1; nr <= kOstatniWierszLimitow && support::read_line(in, line); ++nr) {
        if (nr < kPierwszyWierszLimitow) continue;
        Konfiguracja limit = k;
        if (!read_configuration_line(nr, support::external_text_to_utf8(line), limit)) continue;
        const auto n = static_cast<std::size_t>(nr - kPierwszyWierszLimitow + 1);
        k.Wymiar_min[n] = limit.Wymiar_min[n];
        k.Wymiar_max[n] = limit.Wymiar_max[n];
        k.Opisy_cfg[n] = limit.Opisy_cfg[n];
    }
}

}  // namespace

Konfiguracja configuration_from_state(const QV11& qv, const std::string& kod) {
    Konfiguracja k;
    k.Jezyk_wynikow = qv.Jezyk_wynikow[1];
    k.Jezyk_tekstow = qv.Jezyk_tekstow;
    k.Bez_konfiguracji = qv.Bez_konfiguracji;
    k.Druk_kolorowy = qv.Druk_kolorowy;
    k.Margines = qv.Margines;
    k.Numer_strony = qv.Numer_strony;
    k.Tytul_projektu = qv.Tytul_projektu;
    k.Sztywnosc_wielog = qv.Sztywnosc_wielog;
    k.Sztywnosc_krzyz = qv.Sztywnosc_krzyz;
    k.Wymiar_min = qv.Wymiar_min;
    k.Wymiar_max = qv.Wymiar_max;
    k.Opisy_cfg = qv.Opisy_cfg;
    k.Napr_spawalnicze = qv.Napr_spawalnicze;
    k.Wymiary = qv.Wymiary;
    k.Opisy_wymiarow = qv.Opisy_wymiarow;
    k.Wyboczenie_ost = qv.Wyboczenie_ost;
    k.Mi_ost = qv.Mi_ost;
    k.Stezenie_ost = qv.Stezenie_ost;
    k.Stezenia_galezi_ost = qv.Stezenia_galezi_ost;
    k.Typ_przekroju = kod;
    k.Sily = qv.Sily;
    k.Rodzaj_sprawdzenia = qv.Rodzaj_sprawdzenia;
    k.Sila_na_srodnik = qv.Sila_na_srodnik;
    k.Gatunek_stali = qv.Gatunek_stali;
    k.Stal_fd = qv.Stal_fd;
    k.Stal_Re = qv.Stal_Re;
    k.Stal_Rm = qv.Stal_Rm;
    k.Nazwa_stali = qv.Gatunek_stali == 10 ? qv.Nazwa_stali_uzytk : qv.Nazwa_stali;
    k.Przypadek_stezenia = qv.Przypadek_stezenia;
    k.Rodzaj_obciazenia = qv.Rodzaj_obciazenia;
    k.Warunki_brzegowe = qv.Warunki_brzegowe;
    k.Rodzaj_spawania = qv.Rodzaj_spawania;
    k.Schemat_wybrany = qv.Schemat_wybrany;
    k.Dane_sl_2odc = qv.Dane_sl_2odc;
    k.Ms = qv.Ms;
    return k;
}

void take_configuration(const Konfiguracja& k, QV11& qv, ZakresOdczytu zakres) {
    // The page number the next printout starts with is the run's: its printouts have moved it on
    // since the file was written (the exit and the configuration window's OK write it).
    const Integer strona = qv.Numer_strony;
    take_settings(k, qv);
    if (zakres == ZakresOdczytu::Ustawienia) {
        qv.Numer_strony = strona;
        return;
    }
    qv.Jezyk_tekstow = k.Jezyk_tekstow;
    qv.Tytul_projektu = k.Tytul_projektu;
    qv.Sztywnosc_wielog = k.Sztywnosc_wielog;
    qv.Sztywnosc_krzyz = k.Sztywnosc_krzyz;
    qv.Napr_spawalnicze = k.Napr_spawalnicze;
    qv.Wymiary = k.Wymiary;
    qv.Wyboczenie_ost = k.Wyboczenie_ost;
    qv.Mi_ost = k.Mi_ost;
    qv.Stezenie_ost = k.Stezenie_ost;
    qv.Stezenia_galezi_ost = k.Stezenia_galezi_ost;
    qv.Typ_przekroju = k.Typ_przekroju;
    qv.Sily = k.Sily;
    qv.Rodzaj_sprawdzenia = k.Rodzaj_sprawdzenia;
    qv.Sila_na_srodnik = k.Sila_na_srodnik;
    qv.Gatunek_stali = k.Gatunek_stali;
    qv.Stal_fd = k.Stal_fd;
    qv.Stal_Re = k.Stal_Re;
    qv.Stal_Rm = k.Stal_Rm;
    qv.Nazwa_stali = k.Nazwa_stali;
    qv.Przypadek_stezenia = k.Przypadek_stezenia;
    qv.Rodzaj_obciazenia = k.Rodzaj_obciazenia;
    qv.Warunki_brzegowe = k.Warunki_brzegowe;
    qv.Schemat_wybrany = k.Schemat_wybrany;
    qv.Dane_sl_2odc = k.Dane_sl_2odc;
    qv.Ms = k.Ms;
}

namespace {

constexpr const char* kTypZWe2 =
    "Typ ostatniego przekroju zostanie ustalony z przekroju zapisanego w pliku qvsys.we2.";

// qvsys.cfg as read, with what the reading found wrong in the user's words, in the order the
// message gives it.
struct OdczytPlikuCfg {
    OdczytCfg odczyt;
    std::string przed;            // the file unreadable, or lines that took the factory's values
    std::string wiersz_45;        // line 45 read and naming no type: what it held
    bool typ_nieznany = false;    // ... a text that is no type (a damaged line), not an empty line
    std::vector<std::string> po;  // settings reset
    std::string kopia;            // the copy of a damaged file kept, or why there is none

    // The message; `typ_z_we2`: the kept section's type is taken from its slots where line 45
    // gives none. An empty line 45 is said only then: it is no damage, and said otherwise it
    // would promise what does not happen.
    std::string message(bool typ_z_we2) const {
        std::string text = przed;
        const auto add = [&text](const std::string& part) {
            if (!part.empty()) text += (text.empty() ? "" : "\r\n") + part;
        };
        if (!wiersz_45.empty() && (typ_nieznany || typ_z_we2))
            add("Wiersz " + std::to_string(kWierszTypu) + " pliku " + kPlikKonfiguracji +
                " nie podaje znanego typu przekroju (" + wiersz_45 + ")." +
                (typ_z_we2 ? std::string("\r\n") + kTypZWe2 : std::string()));
        for (const std::string& part : po) add(part);
        return text + kopia;
    }
};

OdczytPlikuCfg read_configuration_file(Context& ctx) {
    const support::InputBytes file = support::read_folder_file(ctx.program_dir, kPlikKonfiguracji);
    OdczytPlikuCfg wynik;
    if (file.outcome != support::InputBytes::Outcome::read || file.bytes.empty()) {
        wynik.przed = file.outcome == support::InputBytes::Outcome::read
                          ? pusty_plik(kPlikKonfiguracji, ctx.program_dir).text
                          : support::input_failure_text(kPlikKonfiguracji, ctx.program_dir, file);
        if (holds_unusable_data(file, whole_configuration))
            wynik.przed += backup_note(ctx.program_dir, kPlikKonfiguracji);
        wynik.przed += "\r\nPrzyjęto ustawienia fabryczne; zostaną zapisane przy wyjściu z programu.";
        wynik.odczyt.k = factory_configuration();
        wynik.odczyt.typ_podany = false;
        return wynik;
    }
    std::istringstream in(file.bytes);
    OdczytKonfiguracji odczyt = read_configuration(in);
    if (!odczyt.wiersze_fabryczne.empty())
        wynik.przed = "Plik " + std::string(kPlikKonfiguracji) +
                      " jest niepełny lub uszkodzony (wiersze: " + line_list(odczyt.wiersze_fabryczne) +
                      ").\r\nDla tych wierszy przyjęto wartości fabryczne.";
    // An emptied line 45 names no type either, and is mended the same way, in the same words (an
    // empty line holds nothing to keep a copy of, so the file is no more damaged for it).
    wynik.typ_nieznany = odczyt.nieznany_typ.has_value();
    if (odczyt.nieznany_typ)
        wynik.wiersz_45 = "„" + support::shortened(*odczyt.nieznany_typ, 40) + "”";
    else if (odczyt.type_read() && odczyt.k.Typ_przekroju.empty())
        wynik.wiersz_45 = "wiersz jest pusty";
    for (const UstawieniePozaZakresem& u : odczyt.poza_zakresem)
        wynik.po.push_back("Wiersz " + std::to_string(u.wiersz) + " pliku " + kPlikKonfiguracji + ": " +
                           u.opis + ".");
    if (!odczyt.whole() && holds_unusable_data(file, whole_configuration))
        wynik.kopia = backup_note(ctx.program_dir, kPlikKonfiguracji);
    wynik.odczyt.typ_podany = odczyt.type_read() && !odczyt.k.Typ_przekroju.empty();
    wynik.odczyt.k = std::move(odczyt.k);
    return wynik;
}

// Tells what the reading found. What every reading of the same file says is said once a run: the
// configuration window reads the file again at start (QV11::Ostrzezenie_cfg).
void tell_configuration(QV11& qv, Context& ctx, const OdczytPlikuCfg& odczyt, bool typ_z_we2) {
    const std::string kazdy = odczyt.message(false);
    const std::string text = odczyt.message(typ_z_we2);
    if (!text.empty() && (text != kazdy || kazdy != qv.Ostrzezenie_cfg))
        ctx.services.msg_box(text, ui::vbExclamation, "UWAGA");
    qv.Ostrzezenie_cfg = kazdy;
}

}  // namespace

OdczytCfg load_configuration(QV11& qv, Context& ctx) {
    OdczytPlikuCfg odczyt = read_configuration_file(ctx);
    tell_configuration(qv, ctx, odczyt, false);
    return std::move(odczyt.odczyt);
}

StepResult Czytaj_cfg(QV11& qv, Context& ctx) {
    const OdczytPlikuCfg plik = read_configuration_file(ctx);
    const OdczytCfg& odczyt = plik.odczyt;
    take_configuration(odczyt.k, qv, ZakresOdczytu::Calosc);
    // The factory's code names the factory's kept section, not the one in qvsys.we2.
    if (!odczyt.typ_podany) qv.Typ_przekroju.clear();
    const OdczytWe2 we2 = read_kept_section(ctx, odczyt.typ_podany ? odczyt.k.Typ_przekroju : std::string(),
                                            qv.Poczatki_rodzin);
    // Said only where the window shows the kept section with the type its slots name: in run
    // modes 1 and 2 the handed-over member takes its place.
    const bool typ_z_we2 = !odczyt.typ_podany && we2.sloty && qv.Tryb_pracy != 1 && qv.Tryb_pracy != 2 &&
                           kept_slots_type(*we2.sloty, qv.Poczatki_rodzin);
    tell_configuration(qv, ctx, plik, typ_z_we2);
    const bool we2_odczytany = take_kept_section(qv, ctx, we2);
    if (!odczyt.typ_podany && we2_odczytany) take_type_from_kept_slots(qv, ctx);
    // Kept as read until a section is accepted: a section the main window cannot show (its
    // catalogue missing) or could not read (qvsys.we2 damaged) stays in the files, not lost.
    const std::string kod_plikow = odczyt.typ_podany ? odczyt.k.Typ_przekroju : qv.Typ_przekroju;
    qv.Przekroj_zachowany = PrzekrojZachowany{qv.Typ_przekroju, qv.Przekroj, false, kod_plikow};
    qv.Pierwszy_zestaw = 1;
    if (qv.Tryb_pracy == 1)
        Czytaj_MS1(qv, ctx);
    else if (qv.Tryb_pracy == 2)
        Czytaj_MS2(qv, ctx);
    qv.Grupa_przekroju = section_group(qv.Typ_przekroju);
    // Only the section menu and the rib dialog write the rib file, which every check's engines
    // read: a fresh program folder gets the restored spacings, so a check of the kept section runs.
    std::error_code ec;
    if (!std::filesystem::exists(support::resolve(ctx.program_dir, exchange::kRibsFile.application), ec))
        if (StepResult blad = Zapisz_zeb(qv, ctx))
            ctx.services.msg_box(blad->text, ui::vbExclamation, "UWAGA");
    return std::nullopt;
}

void read_settings_cfg(QV11& qv, Context& ctx) {
    take_configuration(load_configuration(qv, ctx).k, qv, ZakresOdczytu::Ustawienia);
}

namespace {

// qvsys.cfg with `kod` on line 45.
StepResult write_cfg(QV11& qv, Context& ctx, const std::string& kod) {
    Konfiguracja k = configuration_from_state(qv, kod);
    limits_from_file(k, ctx);
    qv.Wymiar_min = k.Wymiar_min;
    qv.Wymiar_max = k.Wymiar_max;
    for (std::size_t n = 1; n <= 20; ++n) qv.Opisy_cfg[n] = k.Opisy_cfg[n];
    std::ostringstream out;
    write_configuration(out, k);
    // An existing file of any case is the same file; a new one gets the installation's spelling.
    return write_over_user_file(ctx.program_dir, kPlikKonfiguracji, out.str(), whole_configuration);
}

}  // namespace

StepResult Zapisz_cfg(QV11& qv, Context& ctx) {
    if (!kept_section_to_write(qv)) return write_cfg(qv, ctx, files_code(qv));  // qvsys.we2 stays
    if (StepResult blad = write_cfg(qv, ctx, kept_code(qv))) return blad;
    if (StepResult blad = Zapisz_we2(qv, ctx)) {
        write_cfg(qv, ctx, files_code(qv));  // the code of the qvsys.we2 that stayed
        return blad;
    }
    if (qv.Przekroj_zachowany) qv.Przekroj_zachowany->kod_plikow = qv.Przekroj_zachowany->kod;
    return std::nullopt;
}

StepResult write_settings_cfg(QV11& qv, Context& ctx) { return write_cfg(qv, ctx, files_code(qv)); }

}  // namespace core
