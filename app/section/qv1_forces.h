#pragma once
// The forces of the main window QV1: the force boxes N, Mx, My, Vx, Vy its section's shape group
// takes, the torsional moment, the label of the force kind, and the point load on the web. QV1
// routes its handlers and the steps of the start and the acceptance here; the controls are
// QV1's.
#include "app/core/context.h"
#include "app/core/qv11_state.h"

namespace section {

class QV1;

class SilyQV1 {
public:
    SilyQV1(QV1& okno, core::QV11& qv, core::Context& ctx) : o_(okno), qv_(qv), ctx_(ctx) {}

    void connect_controls();

    // Shows the force boxes the section's shape group takes and sets Grupa_przekroju.
    void Pokaz_sily();
    void Pokaz_Ms();
    // The repaint handler: the force boxes from Sily and the force kind in Label3.
    void Form_Paint();
    // After the configuration read: the forces, the point force on the web and the torsional
    // moment of the shared state in their controls.
    void show_configured_forces();
    // The member's next force set: N..Vy and Ms of the shared state in their boxes, and the point
    // force on the web ticked by Sila_na_srodnik.
    void show_force_set();
    void chkObcpx_Click();

private:
    // N..Vy of Sily in their boxes, in the form the check run reads back unrounded.
    void write_force_boxes();

    QV1& o_;
    core::QV11& qv_;
    core::Context& ctx_;
};

}  // namespace section
