#include "app/core/kept_section.h"

#include <cmath>
#include <sstream>

#include "app/core/print_form.h"
#include "app/core/program_files.h"
#include "app/core/section_types.h"
#include "support/input_file.h"
#include "support/item_reader.h"
#include "support/text_lines.h"

namespace core {

namespace {

constexpr const char* kPlik = "qvsys.we2";

bool is_blank(char c) { return c == ' ' || c == '\t'; }

// A slot as written: a real slot that holds a single-precision value is written in the fewest
// digits of a Single (0.8, not 0.800000011920929), any other value in the fewest of a double.
std::string slot_text(const Slot& slot) {
    if (slot.empty()) return {};
    const double v = slot.value();
    const auto single = static_cast<float>(v);
    if (static_cast<double>(single) == v) return liczba_zwykla(single);
    return liczba_zwykla(v);
}

// Whether the text of a kept section reads whole.
bool whole_kept_section(std::string_view text) {
    std::istringstream in{std::string(text)};
    return read_we2(in).ok();
}

}  // namespace

support::Result<SlotyPrzekroju, Failure> read_we2(std::istream& in) {
    SlotyPrzekroju slots{};
    std::string line;
    for (int i = 1; i <= kSlotyPrzekroju; ++i) {
        if (!support::read_line(in, line))
            return Failure{"Plik " + std::string(kPlik) + " ma tylko " + std::to_string(i - 1) +
                           " wierszy z 16."};
        std::string_view text = line;
        while (!text.empty() && is_blank(text.front())) text.remove_prefix(1);
        while (!text.empty() && is_blank(text.back())) text.remove_suffix(1);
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

OdczytWe2 read_kept_section(Context& ctx) {
    OdczytWe2 odczyt{support::read_folder_file(ctx.program_dir, kPlik), std::nullopt, {}};
    if (odczyt.file.outcome != support::InputBytes::Outcome::read) {
        odczyt.why = support::input_failure_text(kPlik, ctx.program_dir, odczyt.file);
        return odczyt;
    }
    std::istringstream in(odczyt.file.bytes);
    auto slots = read_we2(in);
    if (slots)
        odczyt.sloty = *slots;
    else
        odczyt.why = slots.failure().text;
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
    tell_file_not_used(ctx, kPlik, odczyt.file, odczyt.why, whole_kept_section, instead);
    return false;
}

bool Czytaj_we2(QV11& qv, Context& ctx) { return take_kept_section(qv, ctx, read_kept_section(ctx)); }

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
    return write_over_user_file(ctx.program_dir, kPlik, out.str(), whole_kept_section);
}

}  // namespace core
