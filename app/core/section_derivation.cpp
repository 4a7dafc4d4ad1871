#include "app/core/section_derivation.h"

#include <cmath>
#include <limits>
#include <string>

#include "app/core/section_types.h"

namespace core {

namespace {

double slot(const QV11& qv, int i) { return qv.Przekroj[static_cast<std::size_t>(i)].value(); }

Integer to_integer(double v) {
    // The bracing values go into 16-bit fields; a value beyond them is held at the limit.
    const double lo = std::numeric_limits<Integer>::min();
    const double hi = std::numeric_limits<Integer>::max();
    return static_cast<Integer>(v < lo ? lo : (v > hi ? hi : v));
}

// `shape` is slot 2 of a rolled section: 1 I-section, 2 channel, 3 tee, 4 angle.
std::string_view rolled_code(const QV11& qv, int shape) {
    const double family = slot(qv, 3);
    const double record = slot(qv, 4);
    switch (shape) {
        case 1:
            if (family == 9) {
                // Fixed record limits of the combined I-section file DHin.WAL.
                if (record <= 12) return "dhin";
                if (record <= 24) return "dhec";
                if (record <= 49) return "dwuw";
                if (record <= 59) return "dwbs";
                if (record <= 87) return "djis";
                if (record <= 94) return "dbs2";
                if (record <= 120) return "dipa";
                if (record <= 149) return "dthp";
                return "dthd";
            }
            for (int f = 1; f <= 8; ++f) {
                static constexpr std::string_view kI[] = {"dnor", "dnop", "dipe", "dheb",
                                                          "dhea", "dhaa", "dhem", "dhlx"};
                if (family == f) return kI[f - 1];
            }
            return {};
        case 2:
            if (family == 1) return record <= qv.Poczatki_rodzin[9] ? "cnor" : "cAST";
            if (family == 2) return "cnop";
            if (family == 3) return "ceko";
            if (family == 4) return "crow";
            return {};
        case 3:
            if (family == 1) return "tnor";
            if (family == 2) return "tnop";
            if (family == 3) return "tipe";
            if (family == 4) return "theb";
            if (family == 6) return "twys";
            return {};
        case 4:
            if (family == 1) {
                if (record <= qv.Poczatki_rodzin[10]) return "krow";
                if (record <= qv.Poczatki_rodzin[11]) return "kroA";
                return "kroB";
            }
            if (family == 2) return "knro";
            return {};
    }
    return {};
}

std::string_view welded_code(double n) {
    struct Row { double a, b; std::string_view kod; };
    // 4 and 6 name nothing: the plate cross and the welded tee are always stored as n + 20.
    static constexpr Row kRows[] = {
        {1, 21, "dtss"}, {2, 22, "dtsn"}, {3, 23, "rura"}, {24, 24, "krz1"}, {5, 25, "rurp"},
        {26, 26, "teos"}, {7, 27, "skrz"}, {8, 28, "sksc"}, {9, 29, "krtw"}, {10, 30, "krts"},
        {11, 31, "krt2"}, {12, 32, "krz2"}, {13, 33, "skcw"}, {14, 34, "skcz"}, {15, 35, "skdw"},
        {16, 36, "cspw"},
    };
    for (const Row& r : kRows)
        if (n == r.a || n == r.b) return r.kod;
    return {};
}

std::string_view multi_branch_code(double arrangement, double slot3) {
    const bool rolled_branches = slot3 > 0.5;
    if (arrangement == 1 || arrangement == 2) return rolled_branches ? "w3dt" : "w3ds";
    if (arrangement == 3 || arrangement == 4) return rolled_branches ? "w2dt" : "w2ds";
    if (arrangement == 5 || arrangement == 6) return "w2c1";
    if (arrangement == 7 || arrangement == 8) return "w2c2";
    if (arrangement == 11) return "wrur";
    if (arrangement == 25 || arrangement == 26) return "w4ru";
    if (arrangement == 27 || arrangement == 28) return "w4kw";
    return {};
}

std::string_view angle_member_code(double arrangement) {
    if (arrangement == 9 || arrangement == 10) return "w4k1";
    if (arrangement == 12) return "w2k7";
    static constexpr std::string_view kPairs[] = {"w2k1", "w2k2", "w2k3", "w2k4", "w2k5", "w2k6"};
    for (int i = 0; i < 6; ++i)
        if (arrangement == 13 + 2 * i || arrangement == 14 + 2 * i) return kPairs[i];
    if (arrangement == 25 || arrangement == 26 || arrangement == 27 || arrangement == 28) return "w4ru";
    return {};
}

bool is_one_of(std::string_view kod, std::initializer_list<std::string_view> codes) {
    for (std::string_view c : codes)
        if (kod == c) return true;
    return false;
}

}  // namespace

WynikTypu wyprowadz_typ(const QV11& qv) {
    const double kind = slot(qv, 1);
    const double second = slot(qv, 2);
    WynikTypu wynik;
    if (kind == 1) {
        static constexpr Integer kFamilyGroup[] = {7, 3, 1, 2};  // I, channel, tee, angle
        for (int shape = 1; shape <= 4; ++shape) {
            if (second != shape) continue;
            wynik.grupa = kFamilyGroup[shape - 1];
            wynik.kod = rolled_code(qv, shape);
        }
    } else if (kind == 2) {
        wynik.kod = welded_code(second);
    } else if (kind == 3) {
        wynik.kod = multi_branch_code(second, slot(qv, 3));
    } else if (kind > 3) {
        wynik.kod = angle_member_code(second);
    }
    if (const TypPrzekroju* t = znajdz_typ(wynik.kod)) wynik.grupa = t->grupa;
    return wynik;
}

void przeskaluj_wymiary(QV11& qv) {
    const std::string& k = qv.Typ_przekroju;
    int first = 0, last = -1;
    if (is_one_of(k, {"dtss", "rurp", "teos", "krts", "krz2", "cspw"})) first = 3, last = 6;
    else if (is_one_of(k, {"dtsn", "krt2"})) first = 3, last = 8;
    else if (is_one_of(k, {"rura", "krz1"})) first = 3, last = 4;
    else if (k == "skrz") first = 3, last = 7;
    else if (is_one_of(k, {"skcw", "skcz", "skdw"})) first = 5, last = 7;
    else if (is_one_of(k, {"w2ds", "w3ds"})) first = 5, last = 8;
    else if (k == "wrur" || (k == "w4ru" && slot(qv, 1) == 3)) first = 4, last = 5;
    else if (k == "w4kw") first = 4, last = 7;
    for (int i = first; i <= last; ++i) {
        // Single arithmetic, as the handed-over values are Singles.
        const float cm = static_cast<float>(slot(qv, i)) / 10.0f;
        qv.Przekroj[static_cast<std::size_t>(i)] = Slot::real(cm);
    }
}

double zaokraglij_do_parzystej(double x) {
    const double r = std::round(x);  // halves away from zero
    if (std::fabs(x - std::trunc(x)) == 0.5) return 2.0 * std::round(x / 2.0);
    return r;
}

void ustaw_stezenia_galezi(QV11& qv) {
    const std::string& k = qv.Typ_przekroju;
    StezeniaGaleziOstatnie& m = qv.Stezenia_galezi_ost;
    auto& p = qv.Przekroj;
    const auto take_spacing_and_lower_code = [&] {
        m.m1 = to_integer(std::floor(slot(qv, 12)));
        p[11] = Slot::real(static_cast<float>(slot(qv, 11)) - 1.0f);
        m.m5 = to_integer(zaokraglij_do_parzystej(slot(qv, 11)));
    };
    const auto battens_from_slot13 = [&] {
        m.m2 = to_integer(zaokraglij_do_parzystej(slot(qv, 13)));
        p[13] = Slot::integer(0);
    };
    const double arrangement = slot(qv, 2);
    const bool lacing = arrangement == 2.0 * std::floor(arrangement / 2.0);

    if (is_one_of(k, {"w3dt", "w2dt", "w3ds", "w2ds", "w2k1", "w2k2", "w2k3", "w2k4", "w2k5", "w2k6",
                      "w2c1", "w2c2"})) {
        take_spacing_and_lower_code();
        if (lacing)
            m.m3 = static_cast<Single>(slot(qv, is_one_of(k, {"w2c1", "w2c2"}) ? 14 : 13));
        else
            battens_from_slot13();
    } else if (k == "wrur") {
        m.m1 = to_integer(std::floor(slot(qv, 12)));
        m.m3 = static_cast<Single>(slot(qv, 13));
        p[11] = Slot::real(static_cast<float>(slot(qv, 11)) - 1.0f);
        m.m5 = to_integer(zaokraglij_do_parzystej(slot(qv, 11)));
    } else if (k == "w2k7") {
        take_spacing_and_lower_code();
        battens_from_slot13();
    } else if (is_one_of(k, {"w4k1", "w4kw", "w4ru"})) {
        m.m1 = to_integer(std::floor(slot(qv, 12)));
        m.m3 = static_cast<Single>(slot(qv, 13));
        m.m4 = static_cast<Single>(slot(qv, 14));
    }
}

bool Ustal_typ_przekroju(QV11& qv, Context& ctx) {
    const WynikTypu wynik = wyprowadz_typ(qv);
    if (wynik.grupa) qv.Grupa_przekroju = *wynik.grupa;
    if (wynik.kod.empty()) {
        // Keeping the former code would rescale and rewrite the bracing slots of a section this
        // member is not: the member is left without a section instead, and the user told.
        qv.Typ_przekroju.clear();
        ctx.services.msg_box("Przekrój elementu \"" + qv.Nazwa_elementu +
                                 "\" nie odpowiada żadnemu typowi przekroju programu.\r\n"
                                 "Wybierz przekrój elementu w oknie głównym.",
                             ui::vbExclamation, "UWAGA");
        return false;
    }
    qv.Typ_przekroju = std::string(wynik.kod);
    przeskaluj_wymiary(qv);
    ustaw_stezenia_galezi(qv);
    return true;
}

}  // namespace core
