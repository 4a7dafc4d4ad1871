#include "app/report/report_header.h"

#include <cstdio>

#include "app/core/page_header.h"

namespace report {

void zapytaj_o_nazwe_zadania(core::QV11& qv, core::Context& ctx, ui::Canvas& raport, const std::tm& now) {
    char godzina[8];
    std::snprintf(godzina, sizeof godzina, "%02d%s%02d", now.tm_hour % 100, ctx.separators.time.c_str(),
                  now.tm_min % 100);
    raport.move_to(kGodzinaX, kGodzinaY);
    raport.print(godzina);
    core::Podaj_nazwe_zadania(qv, ctx);
    core::Naglowek_strony(qv, ctx, now);
}

void przygotuj_naglowek(core::QV11& qv, core::Context& ctx, ui::Canvas& raport, const std::tm& now) {
    if (qv.Tryb_pracy == 1) {
        qv.Naglowek[7] = qv.Nazwa_zadania;
        core::Naglowek_strony(qv, ctx, now);
    } else if (qv.Nazwa_zadania.empty()) {
        zapytaj_o_nazwe_zadania(qv, ctx, raport, now);
    }
}

}  // namespace report
