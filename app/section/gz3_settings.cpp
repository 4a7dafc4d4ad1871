#include "app/section/gz3_settings.h"

#include <cmath>

#include "app/core/configuration.h"
#include "app/core/numbers.h"
#include "app/core/start.h"
#include "support/number_format.h"
#include "support/utf8_text.h"

namespace section {

WyborKonfiguracji configuration_choices(const core::QV11& qv) {
    WyborKonfiguracji w;
    const core::Integer jezyk = qv.Jezyk_wynikow[1];
    if (jezyk >= 0 && jezyk <= 2) w.jezyk = jezyk;
    w.kolorowy = qv.Druk_kolorowy != 0;
    w.margines_mm = qv.Margines;
    w.bez_konfiguracji = qv.Bez_konfiguracji != 0;
    w.numer_strony = page_number_text(qv.Numer_strony);
    w.tytul = qv.Tytul_projektu;
    w.spawanie = qv.Rodzaj_spawania == 0 ? 0 : 1;
    w.sztywnosc_wielog = qv.Sztywnosc_wielog == 1 ? 1 : 2;
    w.sztywnosc_krzyz = qv.Sztywnosc_krzyz == 1 ? 1 : 2;
    return w;
}

std::string page_number_text(core::Integer numer) {
    const std::string text = support::format_mask(numer, "###", support::Locale::point());
    return text.empty() ? "0" : text;
}

std::optional<core::Integer> page_number(std::string_view text, const support::Locale& locale) {
    const core::OdczytLiczby odczyt = core::parse_number(text, locale);
    if (odczyt.stan == core::Odczyt::NieLiczba) return std::nullopt;
    // Beyond a Single's range is far above 998 (or below 1) as well.
    if (odczyt.stan == core::Odczyt::PozaZakresem) return 1;
    const double numer = std::nearbyint(static_cast<double>(odczyt.wartosc));
    // A printout starts at page 1 at least; a number above 998 starts it at 1 again.
    if (numer < 1 || numer > 998) return 1;
    return static_cast<core::Integer>(numer);
}

std::string project_title(std::string_view typed) {
    if (typed.empty()) return std::string(kTytulTestowy);
    std::string tytul(support::last_characters(typed, kTytulMaxZnakow));
    for (char& c : tytul)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) c = ' ';
    return tytul;
}

PoOK confirm_configuration(const WyborKonfiguracji& wybor, core::QV11& qv, core::Context& ctx) {
    const std::optional<core::Integer> numer = page_number(wybor.numer_strony, ctx.locale);
    if (!numer) {
        ctx.services.msg_box(qv.Blad_liczby, ui::vbExclamation);
        return PoOK::ZostajeOtwarte;
    }
    // The texts of the chosen language first: a language whose table cannot be read is not kept,
    // or the next start would stop on it.
    const core::Integer dawny_jezyk = qv.Jezyk_wynikow[1];
    if (wybor.jezyk) qv.Jezyk_wynikow[1] = *wybor.jezyk;
    if (const core::StepResult blad = core::load_report_texts(qv, ctx.program_dir)) {
        qv.Jezyk_wynikow[1] = dawny_jezyk;
        ctx.services.msg_box(blad->text + "\r\nJęzyk wyników nie został zmieniony.", ui::vbExclamation);
        return PoOK::ZostajeOtwarte;
    }
    qv.Druk_kolorowy = wybor.kolorowy ? core::kTak : core::kNie;
    qv.Margines = static_cast<core::Integer>(wybor.margines_mm);
    qv.Bez_konfiguracji = wybor.bez_konfiguracji ? 1 : 0;
    qv.Numer_strony = *numer;
    qv.Tytul_projektu = project_title(wybor.tytul);
    qv.Rodzaj_spawania = wybor.spawanie;
    qv.Sztywnosc_wielog = wybor.sztywnosc_wielog;
    qv.Sztywnosc_krzyz = wybor.sztywnosc_krzyz;
    if (const core::StepResult blad = core::write_settings_cfg(qv, ctx)) {
        ctx.services.msg_box(blad->text +
                                 "\r\nUstawienia obowiązują do końca pracy programu; zostaną zapisane "
                                 "przy wyjściu z programu.",
                             ui::vbExclamation);
    }
    if (qv.Tryb_pracy == 2) return PoOK::Zamknij;
    qv.Profil_wybrany = 0;
    return PoOK::ZamknijIWymagajAkceptacji;
}

}  // namespace section
