#pragma once
// The dialogs of the check run answered as a user answers them, for tests of the run, of the
// windows around it and of the automatic mode.
//
// Each answer registers a handler under the dialog's name with ui::ScriptedServices; the handler
// leaves in the shared state what the dialog leaves by its contract (its OK or its Cancel) and
// writes the file its OK writes (QV8A qvsys.slu, GW1 qvsys.zeb, the wizard qvsys.bel). A dialog
// with no answer registered answers as one the program does not have yet: the run ends there.
// When the real dialogs land, a test may register them instead, by the same names.
#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "app/core/check_run.h"
#include "app/core/context.h"
#include "app/core/engine_run.h"
#include "app/core/exchange_files.h"
#include "app/core/interaction.h"
#include "app/core/qv11_state.h"
#include "ui/scripted_services.h"

namespace check_run_testing {

using core::Integer;

// The buckling data of one axis in QV8A: the length [mm] and the case (0 "m = 0.5", 1 "m = 1",
// 2 "m = 2", 3 "m = 1", 4 "m = 0.7", 6 "m=0.0"; the frame cases 5 and 7 lead to other dialogs).
struct Wyboczenie {
    float L_mm = 3000;
    Integer przypadek = 1;
};

// The answers of the lateral-torsional buckling wizard: QV9's bracing case (1 cantilever, 2 beam
// without bracing, 3 diaphragm, 4 girders, 0 other) and length l1, the detail dialogs it opens in
// their order, and what they (or the wizard, where no dialog asks) leave in Dane_zwichrzenia.
struct Zwichrzenie {
    Integer przypadek = 2;
    float l1_mm = 3000;
    std::vector<std::string> dialogi;
    Integer WSKobc = 4;   // GM3: 4 "Moment zm. liniowo"
    float M2_kNm = 0;     // GM7
    Integer WSKwar = 1;   // GM6: 1 "Końce przegubowe"
    float ao_mm = 0;      // GM4
    float yc_mm = 0;      // GM2
    float Mcr_kNm = 0;    // GM9
    Integer WSKspaw = 0;  // GM5: 0 manual, 1 mechanised
};

// Holes of one wall (GW3, GW4) or of a bolted connection (GW2): the sum of the diameters in the
// straight section S, the zig-zag length L2 and its sum D2 [mm], and whether they are filled.
struct Otwory {
    int sciana = 0;
    float S_mm = 0, L2_mm = 0, D2_mm = 0;
    bool wypelnione = false;
};

class Dialogi {
public:
    Dialogi(ui::ScriptedServices& services, core::QV11& qv, core::Context& ctx) : r_{services, qv, ctx} {}

    // QV8A's OK: lengths and cases of both axes (and of torsional buckling), then qvsys.slu.
    Dialogi& QV8A(Wyboczenie x, Wyboczenie y, Wyboczenie skret = {}) {
        return on("QV8A", [r = r_, x, y, skret] {
            static constexpr float kMi[] = {0.5f, 1, 2, 1, 0.7f, 3, 0, 3};
            const Wyboczenie osie[] = {x, y};
            for (std::size_t a = 0; a < 2; ++a) {
                r.qv.Nr_mi[a] = osie[a].przypadek;
                r.qv.Mi[a] = kMi[osie[a].przypadek];
                r.qv.Mi_zmienione[a] = 0;
                r.qv.Dl_wybocz[a] = osie[a].L_mm;
                r.qv.Rodzaj_ramy[a] = 0;
                r.qv.Schemat_ramy[a] = 0;
                r.qv.Stezenia_k1[a] = 0;
                if (osie[a].przypadek == 6) {
                    r.qv.Interakcja_rodzaj[a] = 0;
                    r.qv.Interakcja_M2[a] = {};
                }
            }
            r.qv.Dl_wybocz[2] = skret.L_mm;
            r.qv.Mi[2] = kMi[skret.przypadek];
            r.qv.Anulowano = 0;
            core::Zapisz_slu(r.qv, r.ctx);
        });
    }
    // QV2's OK: 1 "Krytyczna", 2 "Nadkrytyczna ograniczona", for what Wybor_stat_dla asks.
    Dialogi& QV2(Integer stan) {
        return on("QV2", [r = r_, stan] {
            (r.qv.Wybor_stat_dla == 0 ? r.qv.Wybor_stat_N : r.qv.Wybor_stat_M) = stan;
        });
    }
    // QV7's OK: the point force P [kN], moving or stationary, its loaded length Co [mm].
    Dialogi& QV7(float P_kN, bool ruchoma, float Co_mm) {
        return on("QV7", [r = r_, P_kN, ruchoma, Co_mm] {
            r.qv.Sily[5] = P_kN;
            r.qv.Sily[6] = ruchoma ? 1.0f : 0.0f;
            r.qv.Sily[7] = Co_mm;
        });
    }
    // GN0's OK: 1 "rozciąganej", 2 "ściskanej", in the dialog's own code.
    Dialogi& GN0(Integer strona) {
        return on("GN0", [r = r_, strona] { r.qv.Sily[8] = static_cast<float>(strona); });
    }
    // GL5's OK: the eccentricity of Vy as the engines take it, e + e1 [mm].
    Dialogi& GL5(float e_mm) {
        return on("GL5", [r = r_, e_mm] { r.qv.Sily[9] = e_mm; });
    }
    // GM8's OK: the three strengths [MPa] and the name the dialog showed (QV11::GM8_pola).
    Dialogi& GM8(float fd, float Re, float Rm) {
        return on("GM8", [r = r_, fd, Re, Rm] {
            r.qv.Stal_fd = fd;
            r.qv.Stal_Re = Re;
            r.qv.Stal_Rm = Rm;
            r.qv.Nazwa_stali_uzytk = r.qv.GM8_pola.nazwa;
            r.qv.Anulowano = 0;
        });
    }
    // GM0a's OK: the factors offered, or the ones given.
    Dialogi& GM0a(std::optional<float> x = {}, std::optional<float> y = {}) {
        return on("GM0a", [r = r_, x, y] {
            r.qv.Wsp_rezerwy_uzytk[1] = x.value_or(r.qv.Wsp_rezerwy[1]);
            r.qv.Wsp_rezerwy_uzytk[2] = y.value_or(r.qv.Wsp_rezerwy[2]);
        });
    }
    // GW0's OK: the bracing slots 11 to 14 (battens: 4 and the spacing [mm]).
    Dialogi& GW0(float s11, float s12, float s13 = 0, float s14 = 0) {
        return on("GW0", [r = r_, s11, s12, s13, s14] {
            r.qv.Przekroj[11] = core::Slot::integer(static_cast<long>(s11));
            r.qv.Przekroj[12] = core::Slot::real(s12);
            r.qv.Przekroj[13] = core::Slot::real(s13);
            r.qv.Przekroj[14] = core::Slot::real(s14);
            r.qv.Anulowano = 0;
        });
    }
    // GW1's OK: the spacings of the long and the short ribs [mm], then qvsys.zeb.
    Dialogi& GW1(float a, float a1) {
        return on("GW1", [r = r_, a, a1] {
            r.qv.Sily[10] = a;
            r.qv.Sily[11] = a1;
            core::Zapisz_zeb(r.qv, r.ctx);
        });
    }
    // GW3 walked through GW4 for each wall with holes (row = wall + 1); none: closed at once.
    Dialogi& GW3(std::vector<Otwory> otwory) {
        return on("GW3", [r = r_, otwory] {
            for (const Otwory& o : otwory) r.qv.Oslabienie[static_cast<std::size_t>(o.sciana + 1)] = row(o);
        });
    }
    // GW2's OK: the connected part (0 the first), the connection kind in Tessin's code (1 welded,
    // 2 several bolts, 3 one bolt) and for bolts the holes GW4 puts into row 4.
    Dialogi& GW2(Integer czesc, Integer rodzaj, Otwory otwory = {}) {
        return on("GW2", [r = r_, czesc, rodzaj, otwory] {
            r.qv.Oslabienie[2][3] = static_cast<float>(czesc);
            r.qv.Oslabienie[3][3] = static_cast<float>(rodzaj);
            if (rodzaj != 1) r.qv.Oslabienie[4] = row(otwory);
        });
    }
    // GL4's OK with "Przypadek jak na obrazku, podaję" and the moment typed for the axis it asks
    // (x first), or "Przypadek szczególny - nie określam" where the moment is nullopt; it asks the
    // end moment or the largest moment in the middle part as its load decides, and stores by the
    // buckling case as the dialog stores (core::store_end_moments).
    Dialogi& GL4(std::array<std::optional<float>, 2> M_kNm) {
        return on("GL4", [r = r_, M_kNm] {
            const std::size_t a = static_cast<std::size_t>(r.qv.Os_ramy);
            const Integer c = r.qv.Nr_mi[a];
            const float wsk = a == 0 ? r.qv.Wsk_zwich_x : r.qv.Wsk_zwich_y;
            const bool koncowy_ltb = r.qv.Zwichrzenie >= 1 && wsk > 0 &&
                                     (r.qv.Dane_zwichrzenia[2] == 2 || r.qv.Dane_zwichrzenia[2] == 3) &&
                                     r.qv.Dane_zwichrzenia[3] == 1;
            if (core::end_moment_buckling_case(c)) r.qv.Moment_srodkowy[a] = core::kNie;
            if (core::middle_moment_buckling_case(c))
                r.qv.Moment_srodkowy[a] = koncowy_ltb ? core::kNie : core::kTak;
            core::store_end_moments(r.qv, M_kNm[a]);
        });
    }
    // The lateral-torsional buckling wizard: QV9, the detail dialogs in their order, qvsys.bel.
    Dialogi& zwichrzenie(const Zwichrzenie& z) {
        on("QV9", [r = r_, z] {
            r.qv.Dane_zwichrzenia[2] = z.przypadek;
            r.qv.Dane_zwichrzenia[6] = z.l1_mm;
            if (r.qv.Sily[0] >= 0) r.qv.Dane_zwichrzenia[1] = 0;
            r.qv.Anulowano = 0;
        });
        on("GM3", [r = r_, z] { r.qv.Dane_zwichrzenia[3] = z.WSKobc; });
        on("GM7", [r = r_, z] { r.qv.Dane_zwichrzenia[5] = z.M2_kNm; });
        on("GM6", [r = r_, z] { r.qv.Dane_zwichrzenia[4] = z.WSKwar; });
        on("GM2", [r = r_, z] { r.qv.Dane_zwichrzenia[8] = z.yc_mm; });
        on("GM4", [r = r_, z] {
            r.qv.Dane_zwichrzenia[7] = z.ao_mm;
            r.qv.Polozenie_obciazenia = core::kTak;
        });
        on("GM9", [r = r_, z] {
            r.qv.Dane_zwichrzenia[10] = z.Mcr_kNm;
            r.qv.Dane_zwichrzenia[5] = 0;
        });
        on("GM5", [r = r_, z] { r.qv.Dane_zwichrzenia[9] = z.WSKspaw; });
        return on(core::kKreatorZwichrzenia, [r = r_, z] {
            r.s.show_modal("QV9");
            if (r.qv.Anulowano == core::kTak) return;
            const auto asks = [&](const char* d) {
                return std::find(z.dialogi.begin(), z.dialogi.end(), d) != z.dialogi.end();
            };
            r.qv.Polozenie_obciazenia = 0;
            for (const std::string& d : z.dialogi) r.s.show_modal(d);
            // What the wizard sets itself where no dialog of this case asks.
            if (!asks("GM3")) r.qv.Dane_zwichrzenia[3] = z.WSKobc;
            if (!asks("GM6")) r.qv.Dane_zwichrzenia[4] = z.WSKwar;
            if (!asks("GM7") && !asks("GM9")) r.qv.Dane_zwichrzenia[5] = z.M2_kNm;
            if (!asks("GM5")) r.qv.Dane_zwichrzenia[9] = 0;
            if (r.qv.Polozenie_obciazenia == 0) r.qv.Dane_zwichrzenia[7] = 0;
            core::Zapisz_bel(r.qv, r.ctx);
        });
    }
    // The Cancel of QV8A, QV7, GM8, GW0 or the wizard's QV9; GW3 refusing the section.
    Dialogi& cancel(const std::string& nazwa) {
        return on(nazwa, [r = r_, nazwa] {
            r.qv.Anulowano = core::kTak;
            if (nazwa == "QV7") r.qv.Sila_na_srodnik = core::kNie;
        });
    }

private:
    // What the handlers work on, copied into each (a Dialogi may go before its handlers run).
    struct Refs {
        ui::ScriptedServices& s;
        core::QV11& qv;
        core::Context& ctx;
    };

    template <class F>
    Dialogi& on(const std::string& nazwa, F handler) {
        r_.s.register_window(nazwa, std::move(handler));
        return *this;
    }
    static std::array<float, 5> row(const Otwory& o) {
        return {o.S_mm, o.L2_mm, o.D2_mm, o.wypelnione ? 1.0f : 0.0f, 0};
    }

    Refs r_;
};

// The engine starter of the run that remembers the engines it started, in order.
struct StartedEngines {
    std::vector<std::string> names;
    core::UruchomienieSilnika starter() {
        return [this](const std::string& nazwa, core::Context& ctx) {
            names.push_back(nazwa);
            return core::Uruchom_silnik(nazwa, ctx);
        };
    }
};

}  // namespace check_run_testing
