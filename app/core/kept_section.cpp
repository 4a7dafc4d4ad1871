#include "app/core/kept_section.h"

#include <cmath>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "app/core/print_form.h"
#include "app/core/program_files.h"
#include "app/core/section_types.h"
#include "support/input_file.h"
#include "support/item_reader.h"
#include "support/text_lines.h"

namespace core {

namespace {

constexpr const char* kPlik = "qvsys.we2";

// A slot as written: a real slot that holds a single-precision value is written in the fewest
// digits of a Single (0.8, not 0.800000011920929), any other value in the fewest of a double.
std::string slot_text(const Slot& slot) {
    if (slot.empty()) return {};
    const double v = slot.value();
    const auto single = static_cast<float>(v);
    if (static_cast<double>(single) == v) return liczba_zwykla(single);
    return liczba_zwykla(v);
}

}  // namespace

support::Result<SlotyPrzekroju, Failure> read_we2(std::istream& in) {
    SlotyPrzekroju slots{};
    std::string line;
    for (int i = 1; i <= kSlotyPrzekroju; ++i) {
        if (!support::read_line(in, line))
            return Failure{"Plik " + std::string(kPlik) + " ma tylko " + std::to_string(i - 1) +
                           " wierszy z 16."};
        const std::string_view text = support::trim_blanks(line);
        if (text.empty()) continue;  // an empty slot
        const auto value = support::parse_number(text);
        if (!value || !std::isfinite(*value))
            return Failure{"Wiersz " + std::to_string(i) + " pliku " + kPlik + " nie zawiera liczby."};
        const bool whole = *value == std::trunc(*value) && std::fabs(*value) < 2e9;
        slots[static_cast<std::size_t>(i)] =
            whole ? Slot::integer(static_cast<long>(*value)) : Slot::real(*value);
    }
    return slots;
}

void write_we2(std::ostream& out, const SlotyPrzekroju& slots) {
    for (int i = 1; i <= kSlotyPrzekroju; ++i)
        support::write_line(out, slot_text(slots[static_cast<std::size_t>(i)]));
}

std::optional<Failure> fraction_in_whole_slot(const SlotyPrzekroju& sloty, std::string_view kod,
                                              const std::array<Integer, 12>& poczatki) {
    if (sloty[1].empty() || sloty[1].value() == 0) return std::nullopt;  // no section was kept
    const TypPrzekroju* typ = kod.empty() ? kept_slots_type(sloty, poczatki) : find_section_type(kod);
    if (typ && !kind_named_by_slot(*typ, sloty[1].value())) return std::nullopt;
    const std::vector<Integer> calkowite = typ ? whole_number_slots(*typ) : std::vector<Integer>{2};
    for (const Integer k : calkowite) {
        const double v = sloty[static_cast<std::size_t>(k)].value();
        if (v == std::trunc(v)) continue;
        return Failure{"Wiersz " + std::to_string(k) + " pliku " + kPlik + " zawiera " + liczba_zwykla(v) +
                       ", a nie liczbę całkowitą" +
                       (typ ? " (przekrój " + std::string(typ->kod) + ")." : std::string("."))};
    }
    return std::nullopt;
}

bool usable_kept_section(std::string_view text, std::string_view kod,
                         const std::array<Integer, 12>& poczatki) {
    std::istringstream in{std::string(text)};
    const auto slots = read_we2(in);
    return slots && !fraction_in_whole_slot(*slots, kod, poczatki);
}

OdczytWe2 read_kept_section(Context& ctx, std::string_view kod, const std::array<Integer, 12>& poczatki) {
    OdczytWe2 odczyt{
        support::read_folder_file(ctx.program_dir, kPlik), std::nullopt, {}, std::string(kod), poczatki};
    if (odczyt.file.outcome != support::InputBytes::Outcome::read) {
        odczyt.why = support::input_failure_text(kPlik, ctx.program_dir, odczyt.file);
        return odczyt;
    }
    std::istringstream in(odczyt.file.bytes);
    auto slots = read_we2(in);
    if (!slots)
        odczyt.why = slots.failure().text;
    else if (auto ulamek = fraction_in_whole_slot(*slots, kod, poczatki))
        odczyt.why = ulamek->text;
    else
        odczyt.sloty = *slots;
    return odczyt;
}

bool take_kept_section(QV11& qv, Context& ctx, const OdczytWe2& odczyt) {
    if (odczyt.sloty) {
        for (int i = 1; i <= kSlotyPrzekroju; ++i)
            qv.Przekroj[static_cast<std::size_t>(i)] = (*odczyt.sloty)[static_cast<std::size_t>(i)];
        return true;
    }
    qv.Typ_przekroju.clear();
    std::string instead = "Ostatni przekrój nie zostanie odtworzony.";
    if (odczyt.file.outcome != support::InputBytes::Outcome::missing)
        instead += "\r\n" + std::string(kWe2BezZmian);
    const auto usable = [&odczyt](std::string_view text) {
        return usable_kept_section(text, odczyt.kod, odczyt.poczatki);
    };
    tell_file_not_used(ctx, kPlik, odczyt.file, odczyt.why, usable, instead);
    return false;
}

bool Czytaj_we2(QV11& qv, Context& ctx) {
    return take_kept_section(qv, ctx, read_kept_section(ctx, qv.Typ_przekroju, qv.Poczatki_rodzin));
}

const TypPrzekroju* kept_slots_type(const SlotyPrzekroju& sloty, const std::array<Integer, 12>& poczatki) {
    if (sloty[1].empty() || sloty[1].value() == 0) return nullptr;  // no section was kept
    return type_named_by_slots(sloty, poczatki);
}

void take_type_from_kept_slots(QV11& qv, Context& ctx) {
    qv.Typ_przekroju.clear();
    if (qv.Przekroj[1].empty() || qv.Przekroj[1].value() == 0) return;  // no section was kept
    if (const TypPrzekroju* typ = kept_slots_type(qv.Przekroj, qv.Poczatki_rodzin)) {
        qv.Typ_przekroju = std::string(typ->kod);
        return;
    }
    ctx.services.msg_box("Plik qvsys.cfg nie podaje typu ostatniego przekroju, a przekrój zapisany w pliku " +
                             std::string(kPlik) +
                             " nie wskazuje jednoznacznie żadnego typu.\r\nOstatni przekrój nie zostanie "
                             "odtworzony.\r\n" +
                             std::string(kWe2BezZmian),
                         ui::vbExclamation, "UWAGA");
}

const std::string& kept_code(const QV11& qv) {
    return qv.Przekroj_zachowany ? qv.Przekroj_zachowany->kod : qv.Typ_przekroju;
}

const SlotyPrzekroju& kept_slots(const QV11& qv) {
    return qv.Przekroj_zachowany ? qv.Przekroj_zachowany->sloty : qv.Przekroj;
}

bool kept_section_to_write(const QV11& qv) {
    return !qv.Przekroj_zachowany || qv.Przekroj_zachowany->przyjety;
}

const std::string& files_code(const QV11& qv) {
    return qv.Przekroj_zachowany ? qv.Przekroj_zachowany->kod_plikow : qv.Typ_przekroju;
}

void keep_current_section(QV11& qv) {
    if (qv.Typ_przekroju.empty()) return;
    const std::string kod_plikow = files_code(qv);
    qv.Przekroj_zachowany = PrzekrojZachowany{qv.Typ_przekroju, qv.Przekroj, true, kod_plikow};
}

StepResult Zapisz_we2(const QV11& qv, Context& ctx) {
    std::ostringstream out;
    write_we2(out, kept_slots(qv));
    // The file on disk pairs with the code line 45 held for it.
    const auto usable = [kod = files_code(qv), &qv](std::string_view text) {
        return usable_kept_section(text, kod, qv.Poczatki_rodzin);
    };
    return write_over_user_file(ctx.program_dir, kPlik, out.str(), usable);
}

}  // namespace core
