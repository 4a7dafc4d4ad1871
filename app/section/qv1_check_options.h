#pragma once
// The check options of the main window QV1: the check kind and the weakened-section kinds the
// section allows, the rib boxes with the rib dialog, the welding-stress box, battens or lacing
// and the branch-bracing dialog. QV1 routes its handlers and the steps of the section choice
// here; the controls are QV1's.
#include "app/core/basic_types.h"
#include "app/core/context.h"
#include "app/core/qv11_state.h"

namespace section {

class QV1;

class OpcjeSprawdzenia {
public:
    OpcjeSprawdzenia(QV1& okno, core::QV11& qv, core::Context& ctx) : o_(okno), qv_(qv), ctx_(ctx) {}

    void connect_controls();

    // Enables the two weakened-section check kinds the section allows; falls back to "Elementu".
    void Opcje_oslabienia();
    // Chooses the check kind's option (running its Click); any other value chooses none. An
    // option the section does not allow is not chosen again over the "Elementu" it fell back to.
    void choose_check_kind(int rodzaj);
    // Shows and enables the rib boxes; with A = -1 also ticks them from the rib spacings.
    void Odslon_zebra(core::Integer A);
    // Clears the spacing of an unticked rib kind; opens the rib dialog GW1 when one is ticked (a
    // GW1 the program does not have leaves the check run cancelled).
    void Pokaz_zebra();
    // Writes the rib spacings to qvsys.zeb; a failure is shown.
    void write_rib_spacings();
    // The branch-bracing dialog GW0.
    void Stezenia();
    // Shows "Naprężenia spawalnicze" with its kept tick.
    void Spawalnicze();
    // "Elementu" and "Przekroju": an I-section (group 7) may carry a point load on its web.
    void optEle_Click();
    void optZammim_Click();

private:
    QV1& o_;
    core::QV11& qv_;
    core::Context& ctx_;
};

}  // namespace section
