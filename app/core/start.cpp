/*
 * Prepares the shared QV11 state at program start and decides which window opens first. The steps
 * work on the QV11 passed by reference and report trouble as a returned Failure, or nullopt when
 * they succeed. load_report_texts needs Jezyk_wynikow[1] set beforehand, and first_window needs
 * Tryb_pracy from read_run_mode and Bez_konfiguracji, so they run in that order.
 */
#include "app/core/start.h"

#include <limits>
#include <sstream>
#include <string>

#include "app/core/katalog.h"
#include "app/core/program_files.h"
#include "support/codepage.h"
#include "support/item_reader.h"
#include "support/text_lines.h"

namespace core {

namespace {

// Used when the text table ends before its last expected line.
Failure past_end(std::string_view name) {
    return {"Próba czytania poza końcem pliku " + std::string(name) + "."};
}

}  // namespace

void Zeruj_przekroj(QV11& qv) {
    // Slots are counted from 1 here, so slot 0 keeps whatever it held.
    for (int i = 1; i <= 16; ++i) qv.Przekroj[static_cast<std::size_t>(i)] = Slot::integer(0);
    qv.Typ_spawanego = 0;
    qv.Stal_fd = 0;
    qv.Stal_Re = 0;
    qv.Stal_Rm = 0;
    qv.Wybor_rygla = 0;
}

std::string_view text_table_file(int jezyk) {
    switch (jezyk) {
        case 0:
            return "QVPL.txt";
        case 1:
            return "QVGB.txt";
        case 2:
            return "QVP2.txt";
    }
    // An empty name lets load_report_texts report the unknown language instead of trying to open a
    // file.
    return {};
}

StepResult parse_run_mode(std::istream& in, Integer& tryb) {
    support::ItemReader reader(in);
    const auto mode = reader.read_integer();
    if (!mode) return Failure{"Błąd czytania pliku Kastrel.MS0: " + mode.failure().text + "."};
    // Checking the range before the cast means a number too large for Integer fails instead of
    // being narrowed.
    if (*mode < std::numeric_limits<Integer>::min() || *mode > std::numeric_limits<Integer>::max())
        return Failure{"Niepoprawny tryb pracy w pliku Kastrel.MS0."};
    tryb = static_cast<Integer>(*mode);
    // nullopt means the step succeeded and Tryb_pracy now holds the mode.
    return std::nullopt;
}

StepResult load_report_texts(QV11& qv, const std::filesystem::path& program_dir) {
    const std::string_view name = text_table_file(qv.Jezyk_wynikow[1]);
    if (name.empty())
        return Failure{"Nieznany język wyników (" + std::to_string(qv.Jezyk_wynikow[1]) +
                       ") w pliku qvsys.cfg: brak tablicy tekstów."};
    const auto bytes = czytaj_plik(program_dir, name);
    if (!bytes) return bytes.failure();
    // The bytes become UTF-8 before they are split, so every line stored in Teksty is UTF-8.
    std::istringstream text(support::external_text_to_utf8(*bytes));
    // Taken only whole: a short table leaves the texts of the language loaded before.
    decltype(qv.Teksty) teksty{};
    std::string line;
    // Teksty is indexed from 1 to kLiczbaTekstow, so index 0 of the new table stays an empty
    // string.
    for (int i = 1; i <= kLiczbaTekstow; ++i) {
        if (!support::read_line(text, line)) return past_end(name);
        teksty[static_cast<std::size_t>(i)] = line;
    }
    qv.Teksty = std::move(teksty);
    // This is set only after a complete read, so Jezyk_tekstow always names the language that
    // Teksty actually holds.
    qv.Jezyk_tekstow = qv.Jezyk_wynikow[1];
    return std::nullopt;
}

void prepare_start_state(QV11& qv) {
    qv.Blad_liczby = "Podany ciąg znaków nie tworzy liczby";
    qv.Nazwa_programu = "Kastrel 2007";
    qv.Ile_typow_spawanych = 15;
    Zeruj_przekroj(qv);
    // Buckling-length factors of the dialog's buttons; 3 marks the two frame-member buttons.
    qv.Tab_mi = {0.5f, 1.0f, 2.0f, 1.0f, 0.7f, 3.0f, 0.0f, 3.0f};
    qv.Sily.fill(0.0f);
    // The title copies the name, so the name must be assigned first.
    qv.Tytul_programu = qv.Nazwa_programu;
}

StepResult read_run_mode(QV11& qv, const std::filesystem::path& program_dir) {
    const auto bytes = czytaj_plik(program_dir, "Kastrel.MS0");
    if (!bytes) return bytes.failure();
    // The bytes are parsed without codepage conversion because only one integer is read from them.
    std::istringstream file(*bytes);
    return parse_run_mode(file, qv.Tryb_pracy);
}

StepResult Czytaj_katalog(QV11& qv, const std::filesystem::path& program_dir) {
    auto starts = read_catalogue_index(program_dir);
    // Only the failure's text is carried over into a new Failure.
    if (!starts) return Failure{starts.failure().text};
    qv.Poczatki_rodzin = *starts;
    return std::nullopt;
}

OknoStartowe first_window(const QV11& qv) {
    // In modes 0 and 1, a Bez_konfiguracji of 0 opens the configuration window GZ3, and any other
    // value opens QV1.
    if (qv.Tryb_pracy == 0 || qv.Tryb_pracy == 1)
        return qv.Bez_konfiguracji == 0 ? OknoStartowe::GZ3 : OknoStartowe::QV1;
    if (qv.Tryb_pracy == 2) return OknoStartowe::QV1;  // a batch never shows the configuration window
    return OknoStartowe::Brak;
}

}  // namespace core
