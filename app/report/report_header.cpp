#include "app/report/report_header.h"

#include "app/core/page_header.h"

namespace report {

void ask_task_name(core::QV11& qv, core::Context& ctx, const std::tm& now) {
    core::Podaj_nazwe_zadania(qv, ctx);
    if (qv.Tryb_pracy != 1 && !qv.Nazwa_zadania.empty()) core::Naglowek_strony(qv, ctx, now);
}

void zapytaj_o_nazwe_zadania(core::QV11& qv, core::Context& ctx, const std::tm& now) {
    core::Podaj_nazwe_zadania(qv, ctx);
    core::Naglowek_strony(qv, ctx, now);
}

void przygotuj_naglowek(core::QV11& qv, core::Context& ctx, const std::tm& now) {
    if (qv.Tryb_pracy == 1) {
        qv.Naglowek[7] = qv.Nazwa_zadania;
        core::Naglowek_strony(qv, ctx, now);
    } else if (qv.Nazwa_zadania.empty()) {
        zapytaj_o_nazwe_zadania(qv, ctx, now);
    } else if (qv.Naglowek[4].empty() || qv.Naglowek[7] != qv.Nazwa_zadania) {
        qv.Naglowek[7] = qv.Nazwa_zadania;
        core::Naglowek_strony(qv, ctx, now);
    }
}

}  // namespace report
