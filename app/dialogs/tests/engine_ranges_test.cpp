// The dialogs refuse what the engines would refuse, in the user's words: the box, the value and
// the range the engines take; a value within the range goes through.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "app/dialogs/force_dialogs.h"
#include "app/dialogs/gw1.h"
#include "app/dialogs/lateral_buckling_details.h"
#include "app/dialogs/user_steel.h"

namespace dialogs {
namespace {

TEST(ZakresySilnikow, RefusedNamingTheBoxAndTheRange) {
    const support::Locale punkt = support::Locale::point();
    core::QV11 qv;
    struct Case {
        const char* nazwa;
        std::function<Refusal()> ok;
        std::string komunikat;  // empty: accepted
    };
    const Case cases[] = {
        {"GM2_yc_of_kilometres", [&] { return ok_GM2(qv, "2000000", punkt); },
         "Położenie tarczy yc = 2 000 000 mm: dopuszczalne są wartości od -1 000 000 do 1 000 000 mm."},
        {"GM2_yc_below_the_axis", [&] { return ok_GM2(qv, "-175", punkt); }, ""},
        {"GM4_ao", [&] { return ok_GM4(qv, "-1500000", punkt); },
         "Odległość obciążenia od osi obojętnej ao = -1 500 000 mm: dopuszczalne są wartości od -1 000 000 "
         "do "
         "1 000 000 mm."},
        // A critical moment is a magnitude above 0; from 1e8 kNm on the file would read "not computed".
        {"GM9_negative_Mcr", [&] { return ok_GM9(qv, "-40", punkt); },
         "Krytyczny moment zginający Mcr = -40 kNm: dopuszczalne są wartości większe od 0 do 100 000 000 "
         "kNm."},
        {"GM9_zero_Mcr", [&] { return ok_GM9(qv, "0", punkt); },
         "Krytyczny moment zginający Mcr = 0 kNm: dopuszczalne są wartości większe od 0 do 100 000 000 kNm."},
        {"GM9_Mcr", [&] { return ok_GM9(qv, "88.7", punkt); }, ""},
        {"QV7_Co", [&] { return ok_QV7(qv, "50", "0.01", false, punkt); },
         "Długość obciążonego odcinka Co = 0.01 mm: dopuszczalne są wartości od 0.1 do 1 000 000 mm."},
        // Over a loaded length of 0 the web has no resistance to the force: the check stopped
        // with "NIEOKRESLONA WARTOSC Prc". The shortest length taken gives one.
        {"QV7_Co_0", [&] { return ok_QV7(qv, "50", "0", false, punkt); },
         "Długość obciążonego odcinka Co = 0 mm: dopuszczalne są wartości od 0.1 do 1 000 000 mm."},
        {"QV7_Co_negative", [&] { return ok_QV7(qv, "50", "-100", true, punkt); },
         "Długość obciążonego odcinka Co = -100 mm: dopuszczalne są wartości od 0.1 do 1 000 000 mm."},
        {"QV7_shortest_Co", [&] { return ok_QV7(qv, "50", "0.1", false, punkt); }, ""},
        {"QV7_longest_Co", [&] { return ok_QV7(qv, "50", "1000000", false, punkt); }, ""},
        // A point force no structure has; one far past the web's resistance is checked.
        {"QV7_P_of_no_structure", [&] { return ok_QV7(qv, "2000000", "50", false, punkt); },
         "Wielkość siły P = 2 000 000 kN: dopuszczalne są wartości od -1 000 000 do 1 000 000 kN."},
        {"QV7_P_far_past", [&] { return ok_QV7(qv, "1000000", "50", false, punkt); }, ""},
        {"GW1_ribs",
         [&] {
             return ok_GW1(qv, {true, false}, "-600", "", punkt);
         },
         "Rozstaw żeber długich a = -600 mm: dopuszczalne są wartości od 0.1 do 1 000 000 mm."},
        {"GM8_Rm",
         [&] {
             return ok_GM8(qv, {"S", "215", "235", "20000"}, punkt);
         },
         "Rm = 20 000 MPa: dopuszczalne są wartości od 1 do 10 000 MPa."},
    };
    for (const Case& c : cases) {
        const Refusal r = c.ok();
        if (c.komunikat.empty()) {
            EXPECT_FALSE(r) << c.nazwa << ": " << (r ? r->text : "");
            continue;
        }
        ASSERT_TRUE(r) << c.nazwa;
        EXPECT_EQ(r->text, c.komunikat) << c.nazwa;
        EXPECT_EQ(r->style, ui::vbExclamation) << c.nazwa;
    }
}

}  // namespace
}  // namespace dialogs
