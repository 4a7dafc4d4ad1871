#include "app/report/report_header.h"

#include "app/core/page_header.h"

namespace report {

void prepare_task_name(core::QV11& qv, core::Context& ctx) {
    if (qv.Tryb_pracy == 1)
        qv.Naglowek[7] = qv.Nazwa_zadania;
    else if (qv.Nazwa_zadania.empty())
        core::Podaj_nazwe_zadania(qv, ctx);
}

}  // namespace report
