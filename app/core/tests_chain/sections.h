#pragma once
// The shared state as the main window leaves it after a user's choices: the section type, the
// section parameters that its acceptance writes, the configuration's stiffness options and a
// steel grade. Dimensions are typed in mm and kept in cm. Choosing a section from the menu resets
// the rib spacings and writes qvsys.zeb, as the section menu does.
#include <initializer_list>
#include <string>

#include "app/core/exchange_files.h"
#include "app/core/qv11_state.h"
#include "app/core/section_types.h"
#include "app/core/tests_chain/app_chain.h"

namespace chain_test {

inline void typ(AppChain& c, const std::string& kod) {
    core::QV11& qv = c.qv;
    qv.Typ_przekroju = kod;
    if (const core::TypPrzekroju* t = core::find_section_type(kod)) qv.Grupa_przekroju = t->grupa;
    for (auto& slot : qv.Przekroj) slot = core::Slot::integer(0);
    qv.Sztywnosc_wielog = 1;
    qv.Sztywnosc_krzyz = 1;
    qv.Gatunek_stali = 1;  // "St3SX,St3SY,St3S,St3V,St3W"
    qv.Nazwa_stali = "St3SX,St3SY,St3S,St3V,St3W";
    qv.Sily[10] = 0;
    qv.Sily[11] = 0;
    core::Zapisz_zeb(qv, c.ctx);
}

// A profile chosen from a catalogue list: rolled (1), its shape (1 I-section, 2 channel), its
// catalogue family and its record number in the catalogue file.
inline void rolled(AppChain& c, const std::string& kod, int shape, int family, int record,
                   const std::string& name) {
    typ(c, kod);
    core::QV11& qv = c.qv;
    qv.Przekroj[1] = core::Slot::integer(1);
    qv.Przekroj[2] = core::Slot::integer(shape);
    qv.Przekroj[3] = core::Slot::integer(family);
    qv.Przekroj[4] = core::Slot::integer(record);
    qv.Profil_wybrany = core::kTak;
    qv.Nazwa_profilu = name;
}

// IPE 200: family IPE (3), record 7 of DIPE.WAL.
inline void ipe200(AppChain& c) { rolled(c, "dipe", 1, 3, 7, "IPE 200"); }

// UPN 200: family UPN (1), record 9 of Cnor.WAL.
inline void upn200(AppChain& c) { rolled(c, "cnor", 2, 1, 9, "C200"); }

// A welded section or tube (2) of the welded code, its dimensions [mm] kept in cm from slot 3.
inline void welded(AppChain& c, const std::string& kod, int code, std::initializer_list<float> mm) {
    typ(c, kod);
    c.qv.Przekroj[1] = core::Slot::integer(2);
    c.qv.Przekroj[2] = core::Slot::integer(code);
    std::size_t slot = 3;
    for (float v : mm) c.qv.Przekroj[slot++] = core::Slot::real(v / 10.0f);
}

// Welded I-section h / bf / tf / tw [mm] without welding residual stresses (code 21).
inline void welded_i(AppChain& c, float h, float bf, float tf, float tw) {
    welded(c, "dtss", 21, {h, bf, tf, tw});
}

// Round tube D / t [mm] without welding residual stresses (code 23), pipe steel R35 (grade 12),
// as the tube menu leaves it: the steel list shows no selection.
inline void round_tube(AppChain& c, float D, float t) {
    welded(c, "rura", 23, {D, t});
    core::QV11& qv = c.qv;
    qv.Gatunek_stali = 12;
    qv.Nazwa_stali = "R35";
    c.okno.stal = -1;
}

// Two welded I branches h / bf / tf / tw [mm] without welding stresses (w2ds), branch spacing ax
// [mm], joined by battens every l1 [mm]: arrangement 3, welded branches (slot 3 holds 0.1), branch
// code 21, the branch dimensions in cm, ax in mm; the branch-bracing dialog GW0 answers slots 11
// and 12.
inline void two_welded_i_branches(AppChain& c, float h, float bf, float tf, float tw, float ax, float l1) {
    typ(c, "w2ds");
    core::QV11& qv = c.qv;
    qv.Rodzaj_stezen = 0;
    qv.Przekroj[1] = core::Slot::integer(3);
    qv.Przekroj[2] = core::Slot::integer(3);
    qv.Przekroj[3] = core::Slot::real(0.1);
    qv.Przekroj[4] = core::Slot::integer(21);
    qv.Przekroj[5] = core::Slot::real(h / 10.0f);
    qv.Przekroj[6] = core::Slot::real(bf / 10.0f);
    qv.Przekroj[7] = core::Slot::real(tf / 10.0f);
    qv.Przekroj[8] = core::Slot::real(tw / 10.0f);
    qv.Przekroj[9] = core::Slot::real(ax);
    c.dialogi.GW0(1, l1);
}

// Forces as the shared state holds them after the force input: N [kN], Mx, My [kNm], Vx, Vy [kN].
inline void sily(core::QV11& qv, float N, float Mx, float My, float Vx, float Vy) {
    qv.Sily = {N, Mx, My, Vx, Vy, 0, 0, 0, 0, 0, 0, 0};
}

// Forces typed into the force boxes: N [kN] (> 0 tension), Mx, My [kNm], Vx, Vy [kN].
inline void sily(AppChain& c, float N, float Mx, float My, float Vx, float Vy) {
    c.qv.Sily = {};
    c.okno.type_forces(N, Mx, My, Vx, Vy);
}

// IPE 300 of St3S checked as a member, N = -100 kN, Mx = 50 kNm, 6 m about both axes: held against
// buckling about x (the button "m=0.0"), pinned about y (mu = 1), lateral-torsional buckling of a
// beam without bracing over l1 = 6 m under a uniform moment (M2 = M), load at the axis.
inline void ipe300_held_about_x(AppChain& c) {
    rolled(c, "dipe", 1, 3, 11, "IPE300");
    sily(c, -100, 50, 0, 0, 0);
    c.okno.rodzaj = 0;
    c.dialogi.QV8A({6000, 6}, {6000, 1}, {6000, 1})
        .GM0a()
        .zwichrzenie({.przypadek = 2,
                      .l1_mm = 6000,
                      .dialogi = {"GM3", "GM7", "GM6"},
                      .WSKobc = 4,
                      .M2_kNm = 50,
                      .WSKwar = 1});
}

// A stationary point force on the web: P [kN] on the bearing length Co [mm], given as the user
// gives it, the main window's box ticked and the point-force dialog answered.
inline void point_force(AppChain& c, float P_kN, float Co_mm) {
    c.okno.sila_skupiona = true;
    c.dialogi.QV7(P_kN, false, Co_mm);
}

}  // namespace chain_test
