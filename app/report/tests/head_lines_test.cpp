// The sheet's head and dimension lines of every section type, through the real acceptance: each
// type chosen as its menu or picture button leaves the slots, its profile picked, its boxes typed
// with decimals, "Naprężenia spawalnicze" ticked and cleared, accepted by the main window's
// validation, a multi-branch member's battens or lacing answered in the branch-bracing dialog's
// own calculation, the properties computed by Ferrad and the report built. Each line the sheet
// prints for a meaning must show what the user gave for it: the name the main window shows, the
// residual stresses as the box says, each dimension under the label of its box as typed (with
// the decimals the engines take), the bracing spacing and the lacing bars' areas as typed in the
// dialog, both planes where it asked for two.
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/core/katalog.h"
#include "app/core/section_description.h"
#include "app/core/section_types.h"
#include "app/core/tests/dimension_symbols.h"
#include "app/dialogs/branch_bracing.h"
#include "app/report/tests/report_fixture.h"
#include "app/section/section_validation.h"
#include "exchange/file_names.h"
#include "exchange/section_property_files.h"

namespace report_testing {
namespace {

using core::TypPrzekroju;

// Boxes as typed [mm], in box order; every value has a decimal, so that a line rounded to whole
// millimetres shows. The proportions of each validation hold.
const std::map<std::string_view, std::vector<std::string>> kWpisane = {
    {"rura", {"219.1", "10.5"}},
    {"dtss", {"500.5", "250.5", "16.5", "10.5"}},
    {"dtsn", {"500.5", "250.5", "16.5", "10.5", "150.5", "12.5"}},
    {"krz1", {"150.5", "8.5"}},
    {"rurp", {"300.5", "200.5", "8.5", "10.5"}},
    {"teos", {"300.5", "200.5", "15.5", "9.5"}},
    {"skrz", {"500.5", "400.5", "12.5", "300.5", "10.5"}},
    {"krts", {"400.5", "180.5", "12.5", "10.5"}},
    {"krt2", {"600.5", "400.5", "12.5", "14.5", "200.5", "16.5", "300.5", "18.5"}},
    {"krz2", {"300.5", "10.5", "250.5", "12.5"}},
    {"cspw", {"300.5", "100.5", "12.5", "8.5"}},
    {"skcw", {"200.5", "250.5", "10.5"}},
    {"skcz", {"200.5", "400.5", "10.5"}},
    {"skdw", {"200.5", "300.5", "20.5"}},
    {"w3dt", {"300.5"}},
    {"w2dt", {"300.5"}},
    {"w3ds", {"360.5", "200.5", "20.5", "10.5", "300.5"}},
    {"w2ds", {"360.5", "200.5", "20.5", "10.5", "300.5"}},
    {"w2c1", {"200.5"}},
    {"w2c2", {"200.5"}},
    {"w4k1", {"400.5", "600.5"}},
    {"wrur", {"168.3", "8.5", "600.5"}},
    {"w2k1", {"300.5"}},
    {"w2k2", {"300.5"}},
    {"w2k3", {"300.5"}},
    {"w2k4", {"300.5"}},
    {"w2k5", {"300.5"}},
    {"w2k6", {"300.5"}},
    {"w4ru", {"168.3", "8.5", "600.5", "800.5"}},
    {"w4kw", {"200.5", "8.5", "10.5", "600.5", "800.5"}},
};

// The branch-bracing dialog's boxes as typed: battens l1" and l1' (l1 = min(l1', l1" + 100) =
// 487.25 mm), lacing every 412.5 mm with bars of 3.08 cm2 in the plane X and 2.75 cm2 in the
// plane Y.
const std::array<std::string, 3> kPrzewiazki = {"412.5", "487.25", ""};
const std::array<std::string, 3> kSkratowanie = {"412.5", "3.08", "2.75"};

// The profile a picker chooses for the type: IPE 300 (DIPE.WAL record 11), UPN 200 (Cnor.WAL
// record 9), L 100 x 100 x 10 (Krow.WAL record 19), L 100 x 65 x 11 (KNRO.WAL record 20).
void pick_profile(const TypPrzekroju& t, core::QV11& qv) {
    const core::ProfilCzlonu& p = t.profil;
    if (p.okno.empty()) return;
    long rodzina = 0, rekord = 0;
    switch (p.wybierak) {
        case core::Wybierak::Dwuteowniki:
            rodzina = 3, rekord = 11, qv.Nazwa_profilu = "IPE 300";
            break;
        case core::Wybierak::Ceowniki:
            rodzina = 1, rekord = 9, qv.Nazwa_profilu = "C200";
            break;
        case core::Wybierak::Katowniki:
            if (p.rownoramienne)
                rodzina = 1, rekord = 19, qv.Nazwa_profilu = "L100x100x10";
            else
                rodzina = 2, rekord = 20, qv.Nazwa_profilu = "L100x65x11";
            break;
        case core::Wybierak::Brak:
            break;
    }
    if (p.slot_rodziny > 0)
        qv.Przekroj[static_cast<std::size_t>(p.slot_rodziny)] = core::Slot::integer(rodzina);
    qv.Przekroj[static_cast<std::size_t>(p.slot_rekordu)] = core::Slot::integer(rekord);
    qv.Profil_wybrany = core::kTak;
}

using core_testing::caption_symbol;
using core_testing::label_symbol;

// One acceptance and report of a type.
struct Przebieg {
    bool napr_spawalnicze;
    std::optional<bool> przewiazki;  // a member's bracing: battens or lacing
};

// Whether the type offers the box "Naprężenia spawalnicze": a welded section with the option, a
// member of welded branches or tubes.
bool welding_option(const TypPrzekroju& t) {
    if (t.rodzaj == core::RodzajPrzekroju::Spawany) return t.sloty.napr_spawalnicze;
    return t.sloty.galaz.slot > 0;
}

std::vector<Przebieg> runs_of(const TypPrzekroju& t) {
    const std::vector<bool> stany =
        welding_option(t) ? std::vector<bool>{true, false} : std::vector<bool>{false};
    std::vector<Przebieg> runs;
    for (const bool napr : stany) {
        if (!core::multi_branch_member(t.kod)) {
            runs.push_back({napr, std::nullopt});
            continue;
        }
        if (t.sloty.przewiazki != 0) runs.push_back({napr, true});
        if (t.sloty.skratowanie != 0) runs.push_back({napr, false});
    }
    return runs;
}

class HeadLines : public ::testing::TestWithParam<std::string> {};

TEST_P(HeadLines, ShowWhatTheUserGaveForEachMeaning) {
    const TypPrzekroju& t = *core::find_section_type(GetParam());
    Report r;
    core::QV11& qv = r.qv;
    const auto T = [&](int n) { return qv.Teksty[static_cast<std::size_t>(n)]; };
    for (const Przebieg& run : runs_of(t)) {
        SCOPED_TRACE(std::string(t.kod) + (run.napr_spawalnicze ? ", welding stresses" : "") +
                     (run.przewiazki ? (*run.przewiazki ? ", battens" : ", lacing") : ""));
        chain_test::typ(r.c, std::string(t.kod));
        for (int k = 1; k <= 20; ++k) {
            qv.Wymiar_min[static_cast<std::size_t>(k)] = 1;
            qv.Wymiar_max[static_cast<std::size_t>(k)] = 5000;
        }
        qv.Wymiar_max[20] = 200;  // D/t
        const auto poczatki = core::read_catalogue_index(r.c.folder());
        ASSERT_TRUE(poczatki) << poczatki.failure().text;
        qv.Poczatki_rodzin = *poczatki;

        // The menu or the picture button: the kind, a rolled family or a member's arrangement and
        // branches; the picker's profile.
        const core::SlotyZapisu s = core::slots_of(t, run.napr_spawalnicze, run.przewiazki.value_or(true));
        qv.Przekroj[1] = core::Slot::real(static_cast<float>(s.rodzaj));
        section::PolaPrzekroju pola;
        if (t.rodzaj != core::RodzajPrzekroju::Spawany) {
            qv.Przekroj[2] = core::Slot::integer(s.numer);
            if (s.slot3 != 0) qv.Przekroj[3] = core::Slot::real(static_cast<float>(s.slot3));
        }
        if (t.rodzaj == core::RodzajPrzekroju::Walcowany) {
            pola.lista = {"P 1", "P 2"};
            pola.tekst_listy = "P 2";
            pola.wybrana = 1;
        }
        pick_profile(t, qv);
        const auto wpisane = kWpisane.find(t.kod);
        const std::vector<std::string> boxes =
            wpisane == kWpisane.end() ? std::vector<std::string>{} : wpisane->second;
        ASSERT_EQ(boxes.size(), t.pola.size());
        for (std::size_t k = 0; k < boxes.size(); ++k) pola.wymiar[k + 1] = boxes[k];
        pola.napr_spawalnicze = run.napr_spawalnicze;
        pola.przewiazki = run.przewiazki.value_or(true);

        // "Akceptacja przekroju": the caption, then the validation, which writes the slots.
        core::Opis_przekroju(qv);
        const section::WynikKontroli w = section::validate_section(qv, pola, r.c.ctx.locale, r.c.folder());
        ASSERT_TRUE(w.accepted()) << w.komunikat;
        const std::string nazwa = core::section_caption(qv);

        // The check run's branch-bracing dialog: the lacing pattern W, the boxes as typed.
        std::array<std::string, 3> gw0{};
        if (run.przewiazki) {
            qv.Rodzaj_stezen = *run.przewiazki ? dialogs::kPrzewiazki : dialogs::kSkratowanie;
            const dialogs::WidokGW0 widok = dialogs::load_GW0(qv, r.c.ctx.locale);
            if (!*run.przewiazki) dialogs::choose_GW0(qv, 1);
            gw0 = *run.przewiazki ? kPrzewiazki : kSkratowanie;
            dialogs::PolaGW0 p{gw0, widok.plaszczyzna_Y, false};
            if (!widok.plaszczyzna_Y) p.Text1[2].clear(), gw0[2].clear();
            ASSERT_EQ(dialogs::ok_GW0(qv, p, r.c.ctx.locale), std::nullopt);
        }

        compute_properties(r.c);
        // The sheet names the side a bending compresses for exactly the types whose two extreme
        // fibres the properties engine makes differ (Wx and Wxmax of qvsys.par, both computed; a
        // multi-branch member's resistance is its branches' either way).
        if (!core::multi_branch_member(t.kod)) {
            const auto par = exchange::read_par(r.c.bytes(exchange::kPropertiesFile.application), false);
            const exchange::SectionProperties& p = par.record.properties;
            const bool rozne = p.Wx && p.Wxmax && *p.Wx != *p.Wxmax;
            EXPECT_EQ(rozne, t.raport.strony_zginania != core::StronyZginania::Brak);
        }
        chain_test::sily(qv, -100, 0, 0, 0, 0);
        r.stm(0);
        ASSERT_EQ(r.build(), std::nullopt);

        // Each line of the description, by what it says.
        bool name = false, residual = false, lacing = false, battens = false;
        std::map<std::string, int> printed;  // dimension lines by label symbol
        const std::vector<std::string> opis = r.lines(1, r.g().Opis_do);
        for (std::size_t i = 0; i < opis.size(); ++i) {
            const std::string& l = opis[i];
            SCOPED_TRACE("line " + std::to_string(i + 1) + ": " + l);
            if (i == 0 && l == nazwa && !nazwa.empty()) {
                name = true;
            } else if (l == T(79) || l == T(80)) {
                residual = true;
                EXPECT_EQ(l, T(welding_option(t) && run.napr_spawalnicze ? 79 : 80));
            } else if (l.starts_with("Askr= ") || l.starts_with("Axskr= ")) {
                lacing = true;
                EXPECT_EQ(l, gw0[2].empty() ? "Askr= " + gw0[1] + " cm2"
                                            : "Axskr= " + gw0[1] + " cm2  Ayskr= " + gw0[2] + " cm2");
            } else if (l.starts_with("l1\"/l1' = ")) {
                battens = true;
                EXPECT_EQ(l, "l1\"/l1' = " + kPrzewiazki[0] + "/" + kPrzewiazki[1] + " mm");
            } else if (l == " " || l == T(118) || l == T(119)) {
                continue;
            } else {
                // A dimension: a label of the type, the value of its box (or of the bracing
                // spacing l1) as typed, " mm".
                bool found = false;
                for (int k = 1; k <= qv.Ile_wymiarow && !found; ++k) {
                    const std::string& etykieta = qv.Etykiety_wymiarow[static_cast<std::size_t>(k)];
                    if (etykieta.empty() || !l.starts_with(etykieta)) continue;
                    found = true;
                    const std::string symbol = label_symbol(etykieta);
                    ++printed[symbol];
                    std::string expected;
                    if (symbol == "l1") {
                        expected = run.przewiazki && *run.przewiazki ? "487.25" : "412.5";
                    } else {
                        for (std::size_t b = 0; b < t.pola.size(); ++b)
                            if (caption_symbol(t.pola[b].podpis) == symbol) expected = boxes[b];
                    }
                    ASSERT_FALSE(expected.empty()) << "no box of the label " << etykieta;
                    EXPECT_EQ(l, etykieta + expected + " mm");
                }
                EXPECT_TRUE(found) << "a line of no meaning";
            }
        }
        // Each meaning printed where the type has it, each dimension once.
        const core::OpisRaportu opis_typu = t.raport.opis;
        EXPECT_EQ(name, opis_typu != core::OpisRaportu::Brak && opis_typu != core::OpisRaportu::Resztkowe &&
                            !nazwa.empty());
        EXPECT_TRUE(residual || !welding_option(t)) << "no residual-stress line";
        EXPECT_EQ(lacing, run.przewiazki && !*run.przewiazki);
        EXPECT_EQ(battens, run.przewiazki && *run.przewiazki && t.raport.rozstaw_przewiazek);
        if (t.raport.wymiary != core::WymiaryRaportu::Brak) {
            for (const core::PoleWymiaru& p : t.pola)
                EXPECT_EQ(printed[caption_symbol(p.podpis)], 1) << p.podpis;
            EXPECT_EQ(printed["l1"], run.przewiazki ? 1 : 0);
        }
    }
}

std::vector<std::string> all_codes() {
    std::vector<std::string> kody;
    for (const TypPrzekroju& t : core::section_types()) kody.emplace_back(t.kod);
    return kody;
}

INSTANTIATE_TEST_SUITE_P(Types, HeadLines, ::testing::ValuesIn(all_codes()),
                         [](const ::testing::TestParamInfo<std::string>& info) { return info.param; });

}  // namespace
}  // namespace report_testing
