#include "app/core/start.h"

#include <fstream>
#include <iterator>
#include <limits>
#include <sstream>
#include <string>

#include "support/codepage.h"
#include "support/file_names.h"
#include "support/item_reader.h"
#include "support/text_lines.h"

namespace core {

namespace {

Failure missing_file(std::string_view name, const std::filesystem::path& folder) {
    return {"Nie znaleziono pliku " + std::string(name) + " w folderze programu " + folder.string() + "."};
}

Failure past_end(std::string_view name) {
    return {"Próba czytania poza końcem pliku " + std::string(name) + "."};
}

}  // namespace

void Zeruj_przekroj(QV11& qv) {
    for (int i = 1; i <= 16; ++i) qv.Przekroj[static_cast<std::size_t>(i)] = Slot::integer(0);
    qv.Typ_spawanego = 0;
    qv.Stal_fd = 0;
    qv.Stal_Re = 0;
    qv.Stal_Rm = 0;
    qv.Wybor_rygla = 0;
}

std::string_view plik_tekstow(int jezyk) {
    switch (jezyk) {
        case 0: return "QVPL.txt";
        case 1: return "QVGB.txt";
        case 2: return "QVP2.txt";
    }
    return {};
}

StepResult czytaj_tryb_pracy(std::istream& in, Integer& tryb) {
    support::ItemReader reader(in);
    const auto mode = reader.read_integer();
    if (!mode) return Failure{mode.failure().text + " Kastrel.MS0."};
    if (*mode < std::numeric_limits<Integer>::min() || *mode > std::numeric_limits<Integer>::max())
        return Failure{"Niepoprawny tryb pracy w pliku Kastrel.MS0."};
    tryb = static_cast<Integer>(*mode);
    return std::nullopt;
}

StepResult wczytaj_teksty(QV11& qv, const std::filesystem::path& program_dir) {
    const std::string_view name = plik_tekstow(qv.Jezyk_wynikow[1]);
    if (name.empty())
        return Failure{"Nieznany język wyników (" + std::to_string(qv.Jezyk_wynikow[1]) +
                       ") w pliku qvsys.cfg: brak tablicy tekstów."};
    std::ifstream file(support::resolve(program_dir, name), std::ios::binary);
    if (!file) return missing_file(name, program_dir);
    qv.Jezyk_tekstow = qv.Jezyk_wynikow[1];
    const std::string bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    std::istringstream text(support::external_text_to_utf8(bytes));
    std::string line;
    for (int i = 1; i <= kLiczbaTekstow; ++i) {
        if (!support::read_line(text, line)) return past_end(name);
        qv.Teksty[static_cast<std::size_t>(i)] = line;
    }
    return std::nullopt;
}

namespace {

// Steps 1 to 5: the values the program begins with.
void przygotuj_stan(QV11& qv) {
    qv.Blad_liczby = "Podany ciąg znaków nie tworzy liczby";
    qv.Nazwa_programu = "Kastrel 2007";
    qv.Ile_typow_spawanych = 15;
    Zeruj_przekroj(qv);
    // Buckling-length factors of the dialog's buttons; 3 marks the two frame-member buttons.
    qv.Tab_mi = {0.5f, 1.0f, 2.0f, 1.0f, 0.7f, 3.0f, 0.0f, 3.0f};
    qv.Sily.fill(0.0f);
    qv.Tytul_programu = qv.Nazwa_programu;
}

StepResult czytaj_MS0(QV11& qv, const std::filesystem::path& program_dir) {
    std::ifstream file(support::resolve(program_dir, "Kastrel.MS0"), std::ios::binary);
    if (!file) return missing_file("Kastrel.MS0", program_dir);
    return czytaj_tryb_pracy(file, qv.Tryb_pracy);
}

StepResult run_hook(const std::function<StepResult(QV11&, Context&)>& hook, QV11& qv, Context& ctx) {
    return hook ? hook(qv, ctx) : std::nullopt;
}

}  // namespace

bool Start(QV11& qv, Context& ctx) {
    const auto stop = [&](const Failure& failure) {
        ctx.services.msg_box(failure.text, ui::vbCritical, qv.Tytul_programu);
        return false;
    };
    przygotuj_stan(qv);
    if (auto f = czytaj_MS0(qv, ctx.program_dir)) return stop(*f);
    if (auto f = run_hook(ctx.hooks.czytaj_katalog, qv, ctx)) return stop(*f);
    if (ctx.hooks.czytaj_cfg) {
        if (auto f = ctx.hooks.czytaj_cfg(qv, ctx)) return stop(*f);
    } else if (ctx.hooks.zaladuj_QV1) {
        ctx.hooks.zaladuj_QV1(qv, ctx);
    }
    if (qv.Tryb_pracy == 1)
        if (auto f = run_hook(ctx.hooks.zapisz_MS3, qv, ctx)) return stop(*f);
    if (auto f = wczytaj_teksty(qv, ctx.program_dir)) return stop(*f);

    if (qv.Tryb_pracy == 0 || qv.Tryb_pracy == 1) {
        if (qv.Bez_konfiguracji == 0 && ctx.hooks.pokaz_GZ3) {
            ctx.hooks.pokaz_GZ3(qv, ctx);
        } else if (ctx.hooks.pokaz_QV1) {
            ctx.hooks.pokaz_QV1(qv, ctx);
        }
    } else if (qv.Tryb_pracy == 2) {
        if (ctx.hooks.pokaz_QV1) ctx.hooks.pokaz_QV1(qv, ctx);
    }
    return true;
}

}  // namespace core
