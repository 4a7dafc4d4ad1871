#include "app/section/section_validation.h"

#include <cmath>
#include <fstream>
#include <optional>

#include "app/core/katalog.h"
#include "app/core/numbers.h"
#include "app/core/section_types.h"
#include "app/section/section_choices.h"
#include "support/file_names.h"

namespace section {

namespace {

using core::Integer;
using core::Single;
using core::Slot;
using Stan = WynikKontroli::Stan;

Slot liczba_calkowita(int v) { return Slot::integer(v); }
// A dimension typed in mm, kept in cm in single precision.
Slot w_cm(Single mm) { return Slot::real(mm / 10.0f); }
// A branch spacing, kept in mm.
Slot w_mm(Single mm) { return Slot::real(mm); }

WynikKontroli odrzucony(std::string komunikat, int pole = 0, int sygnaly = 0) {
    WynikKontroli w;
    w.stan = Stan::Odrzucony;
    w.komunikat = std::move(komunikat);
    w.pole = pole;
    w.sygnaly = sygnaly;
    return w;
}

WynikKontroli blad(int numer, std::string tekst) {
    WynikKontroli w;
    w.stan = Stan::Blad;
    w.numer_bledu = numer;
    w.komunikat = std::move(tekst);
    return w;
}

// Collects the findings of one code's checks: every check runs, and a later failing check
// names its box in place of an earlier one.
class Kontrole {
public:
    explicit Kontrole(const core::QV11& qv) : qv_(qv) {}

    // The limit test [k]: min(k) <= v <= max(k), bounds included; a value that is no ordinary
    // number fails.
    void zakres(Single v, int k, int pole) {
        if (!(std::isfinite(v) && qv_.Wymiar_min[k] <= v && v <= qv_.Wymiar_max[k])) pole_ = pole;
    }
    // A proportion: when `zle` holds, the box is named.
    void gdy(bool zle, int pole) {
        if (zle) pole_ = pole;
    }
    // The diameter-to-wall ratio of a round tube, limit 20, products in single precision.
    void smuklosc_rury(Single D, Single t, int pole) {
        const Single dolna = t * qv_.Wymiar_min[20];
        const Single gorna = t * qv_.Wymiar_max[20];
        gdy(D < dolna || D > gorna, pole);
    }
    Single min(int k) const { return qv_.Wymiar_min[k]; }
    int pole() const { return pole_; }

private:
    const core::QV11& qv_;
    int pole_ = 0;
};

// Reads boxes 1..ile in order; the first text that is no number ends the validation.
std::optional<WynikKontroli> czytaj_pola(const PolaPrzekroju& pola, int ile, const support::Locale& locale,
                                         WynikKontroli& wynik) {
    for (int k = 1; k <= ile; ++k) {
        const core::OdczytLiczby odczyt = core::czytaj_liczbe(pola.wymiar[k], locale);
        // A number beyond single precision is no usable number either.
        if (odczyt.stan != core::Odczyt::Liczba) return blad(kBladKonwersji, std::string(kNieLiczba));
        wynik.wymiary_mm[k] = odczyt.wartosc;
    }
    return std::nullopt;
}

// ---- Catalogue profiles from the list ----

// Rows before the family of a rolled code in its catalogue file.
int poczatek_rodziny(const core::QV11& qv, std::string_view kod) {
    static constexpr std::string_view kRodziny[] = {"dhec", "dwuw", "dwbs", "djis", "dbs2", "dipa",
                                                    "dthp", "dthd", "cAST", "kroA", "kroB"};
    for (int slot = 1; slot <= 11; ++slot)
        if (kRodziny[slot - 1] == kod) return qv.Poczatki_rodzin[slot];
    return 0;
}

bool dwuteownik_walcowany(const core::TypPrzekroju* typ) {
    return typ && typ->rodzaj == core::RodzajPrzekroju::Walcowany && typ->grupa == 7;
}

// Whether the section parameters name the family of a rolled code: kind 1, the shape of the
// code's group (1 I-section, 2 channel, 3 tee, 4 angle) and the family number its menu item sets.
// The "&Przekrój" menu clears them but keeps the code, so a code left from an earlier choice can
// meet the slots of another menu; the engines pick the catalogue file by these slots.
bool sloty_rodziny_zgodne(const core::QV11& qv, const core::TypPrzekroju& typ) {
    int ksztalt = 0;
    switch (typ.grupa) {
        case 7: ksztalt = 1; break;
        case 3: ksztalt = 2; break;
        case 1: ksztalt = 3; break;
        case 2: ksztalt = 4; break;
    }
    for (const PozycjaKatalogu& p : pozycje_katalogu()) {
        if (p.kod != typ.kod) continue;
        return qv.Przekroj[1].value() == 1 && qv.Przekroj[2].value() == ksztalt &&
               qv.Przekroj[3].value() == p.slot3;
    }
    return false;
}

WynikKontroli profil_z_listy(core::QV11& qv, const PolaPrzekroju& pola, const core::TypPrzekroju& typ,
                             Przebieg przebieg) {
    // A code whose family the slots do not name has no profile chosen in this choice.
    if (!sloty_rodziny_zgodne(qv, typ)) return odrzucony(std::string(kMusiszWybracProfil));
    const int start = poczatek_rodziny(qv, typ.kod);
    if (pola.wybrana < 0) {
        if (qv.Profil_wybrany == 0) return odrzucony(std::string(kMusiszWybracProfil));
        // A profile restored or chosen earlier: the kept record number names the list item. One
        // that lies outside the list names no profile of this family and is refused.
        const long pozycja = std::lround(qv.Przekroj[4].value()) - 1 - start;
        if (pozycja < 0 || pozycja >= static_cast<long>(pola.lista.size()))
            return odrzucony(std::string(kMusiszWybracProfil));
        qv.Nazwa_profilu = pola.lista[static_cast<std::size_t>(pozycja)];
    } else {
        qv.Profil_wybrany = core::kTak;
        qv.Przekroj[4] = liczba_calkowita(pola.wybrana + 1 + start);
        qv.Nazwa_profilu = pola.wybrana < static_cast<int>(pola.lista.size())
                               ? pola.lista[static_cast<std::size_t>(pola.wybrana)]
                               : pola.tekst_listy;
    }
    WynikKontroli w;
    if (dwuteownik_walcowany(&typ)) w.zebra = przebieg == Przebieg::Akceptacja ? KrokZeber::Odslon : KrokZeber::Pokaz;
    return w;
}

// ---- Welded sections and tubes ----

struct Kontekst {
    core::QV11& qv;
    const PolaPrzekroju& pola;
    const support::Locale& locale;
    const std::filesystem::path& program_dir;
    Przebieg przebieg;
    int W;  // 20 with welding residual stresses, 0 without
};

// Refused naming its box, or accepted after `zapisz` has written the slots.
template <class Zapis>
WynikKontroli rozstrzygnij(const Kontrole& k, WynikKontroli& wynik, Zapis zapisz) {
    if (k.pole() != 0) {
        WynikKontroli w = odrzucony(komunikat_wymiaru(k.pole()), k.pole());
        w.wymiary_mm = wynik.wymiary_mm;
        return w;
    }
    zapisz();
    return wynik;
}

std::optional<WynikKontroli> spawany(Kontekst& c, std::string_view kod) {
    auto& P = c.qv.Przekroj;
    WynikKontroli w;
    Kontrole k(c.qv);
    const auto& v = w.wymiary_mm;
    const auto czytaj = [&](int ile) { return czytaj_pola(c.pola, ile, c.locale, w); };
    // The dimensions of an I-section plate girder: h [3], bf [2], tf [1], tw [19].
    const auto blachownica = [&] {
        k.zakres(v[1], 3, 1);
        k.zakres(v[2], 2, 2);
        k.zakres(v[3], 1, 3);
        k.zakres(v[4], 19, 4);
    };
    // Slots 3.. from boxes 1..n, in cm.
    const auto zapisz_od_3 = [&](int n) {
        for (int i = 1; i <= n; ++i) P[2 + i] = w_cm(v[i]);
        c.qv.Nazwa_profilu.clear();
    };

    if (kod == "rura") {
        if (auto e = czytaj(2)) return e;
        k.zakres(v[1], 18, 1);
        k.zakres(v[2], 17, 2);
        k.smuklosc_rury(v[1], v[2], 1);
        return rozstrzygnij(k, w, [&] {
            P[2] = liczba_calkowita(23 - c.W);
            zapisz_od_3(2);
        });
    }
    if (kod == "dtss" || kod == "cspw") {
        if (auto e = czytaj(4)) return e;
        blachownica();
        const int rodzaj = (kod == "dtss" ? 21 : 36) - c.W;
        if (kod == "dtss") w.zebra = KrokZeber::Odslon;
        return rozstrzygnij(k, w, [&] {
            P[2] = liczba_calkowita(rodzaj);
            zapisz_od_3(4);
        });
    }
    if (kod == "dtsn") {
        if (auto e = czytaj(6)) return e;
        blachownica();
        k.gdy(v[5] < k.min(2) || v[5] >= v[2], 5);  // the bottom flange narrower than the top one
        k.zakres(v[6], 1, 6);
        w.zebra = KrokZeber::Odslon;
        return rozstrzygnij(k, w, [&] {
            P[2] = liczba_calkowita(22);
            zapisz_od_3(6);
        });
    }
    if (kod == "krz1") {
        if (auto e = czytaj(2)) return e;
        k.zakres(v[1], 9, 1);
        k.zakres(v[2], 8, 2);
        k.gdy(v[2] > v[1] / 2.0f, 1);
        return rozstrzygnij(k, w, [&] {
            P[2] = liczba_calkowita(24);
            zapisz_od_3(2);
        });
    }
    if (kod == "krz2") {
        P[2] = liczba_calkowita(32 - c.W);  // written before the boxes are read
        if (auto e = czytaj(4)) return e;
        const Single h = v[1], tw = v[2], b = v[3], tf = v[4];
        k.zakres(h, 9, 1);
        k.zakres(tw, 8, 2);
        k.gdy(tf > h / 2.0f, 3);
        k.gdy(b < k.min(9) || b > h, 3);
        k.zakres(tf, 8, 4);
        k.gdy(tw > b / 2.0f, 1);
        return rozstrzygnij(k, w, [&] { zapisz_od_3(4); });
    }
    if (kod == "rurp") {
        if (auto e = czytaj(4)) return e;
        const Single h = v[1], bf = v[2], t = v[3], r = v[4];
        k.zakres(h, 11, 1);
        k.gdy(bf < k.min(11) || bf > h, 2);
        k.zakres(t, 10, 3);
        k.gdy(r < k.min(10) || r > bf / 2.0f, 4);
        k.gdy(t > bf / 2.0f, 3);
        return rozstrzygnij(k, w, [&] {
            P[2] = liczba_calkowita(25 - c.W);
            zapisz_od_3(4);
        });
    }
    if (kod == "teos") {
        if (auto e = czytaj(4)) return e;
        const Single h = v[1], bf = v[2], tf = v[3], tw = v[4];
        k.zakres(h, 7, 1);
        k.zakres(bf, 6, 2);
        k.zakres(tf, 4, 3);
        k.zakres(tw, 5, 4);
        k.gdy(2.0f * tf > h, 2);
        k.gdy(2.0f * tw > bf, 4);
        return rozstrzygnij(k, w, [&] {
            P[2] = liczba_calkowita(26);
            zapisz_od_3(4);
        });
    }
    if (kod == "skrz") {
        if (auto e = czytaj(5)) return e;
        const Single bf = v[2], tf = v[3], b = v[4];
        k.zakres(v[1], 13, 1);
        k.zakres(bf, 13, 2);
        k.zakres(tf, 12, 3);
        k.zakres(b, 13, 4);
        k.zakres(v[5], 12, 5);
        k.gdy(bf < b, 3);
        k.gdy((bf - b) / 2.0f < tf, 4);
        w.zebra = KrokZeber::Odslon;
        return rozstrzygnij(k, w, [&] {
            P[2] = liczba_calkowita(27 - c.W);
            zapisz_od_3(5);
        });
    }
    if (kod == "krts") {
        if (auto e = czytaj(4)) return e;
        k.zakres(v[1], 16, 1);
        k.zakres(v[2], 15, 2);
        k.zakres(v[3], 14, 3);
        k.zakres(v[4], 14, 4);
        k.gdy(v[2] > v[1] / 2.0f, 2);
        return rozstrzygnij(k, w, [&] {
            P[2] = liczba_calkowita(30 - c.W);
            zapisz_od_3(4);
        });
    }
    if (kod == "krt2") {
        if (auto e = czytaj(8)) return e;
        const Single h = v[1], b = v[2], tw1 = v[3], tw2 = v[4], hf = v[5], tf1 = v[6], bf = v[7], tf2 = v[8];
        k.zakres(h, 16, 1);
        k.zakres(bf, 15, 7);
        k.zakres(tf1, 14, 6);
        k.zakres(tw1, 14, 3);
        k.zakres(b, 16, 2);
        k.zakres(hf, 15, 5);
        k.gdy(bf > b, 7);
        k.gdy(hf > h, 5);
        k.zakres(tw2, 14, 4);
        k.zakres(tf2, 14, 8);
        return rozstrzygnij(k, w, [&] {
            P[2] = liczba_calkowita(31 - c.W);
            P[3] = w_cm(h), P[4] = w_cm(bf), P[5] = w_cm(tf1), P[6] = w_cm(tw1);
            P[7] = w_cm(b), P[8] = w_cm(hf), P[15] = w_cm(tw2), P[16] = w_cm(tf2);
            c.qv.Nazwa_profilu.clear();
        });
    }
    return std::nullopt;
}

// ---- Sections built of a rolled profile and plates ----

// The catalogue row of the profile chosen in the picker: h, b, tw, tf, r (and e of a channel)
// into the drawing dimensions, the flange width in mm, the rest in cm as the row holds them.
std::optional<WynikKontroli> czytaj_profil(core::QV11& qv, const std::filesystem::path& program_dir,
                                           bool ceownik) {
    static constexpr std::string_view kCeowniki[] = {"cnor", "cnop", "ceko", "crow"};
    static constexpr std::string_view kDwuteowniki[] = {"dnor", "dnop", "dipe", "dheb", "dhea",
                                                        "dhaa", "dhem", "dhlx", "dhin"};
    const long rodzina = std::lround(qv.Przekroj[3].value());
    const std::span<const std::string_view> kody = ceownik ? std::span<const std::string_view>(kCeowniki)
                                                           : std::span<const std::string_view>(kDwuteowniki);
    if (rodzina < 1 || rodzina > static_cast<long>(kody.size()))
        return blad(kBladPliku, "Nie wybrano profilu z katalogu: nieznana rodzina profili.");
    const std::string nazwa = std::string(kody[static_cast<std::size_t>(rodzina - 1)]) + ".WAL";
    const std::filesystem::path plik = support::resolve(program_dir, nazwa);
    std::ifstream in(plik, std::ios::binary);
    if (!in) return blad(kBladPliku, "Nie można otworzyć pliku katalogu " + nazwa + ".");
    const int rekord = static_cast<int>(std::lround(qv.Przekroj[4].value()));
    auto wiersz = core::czytaj_wiersz_katalogu(in, plik.filename().string(), rekord, ceownik ? 13 : 5);
    if (!wiersz) return blad(kBladPliku, wiersz.failure().text);
    const std::vector<Single>& r = wiersz.value();
    qv.Wym_h = r[0];
    qv.Wym_b = r[1] * 10.0f;
    qv.Wym_tw = r[2];
    qv.Wym_tf = r[3];
    qv.Wym_r = r[4];
    if (ceownik) qv.Wym_r1 = r[12];
    return std::nullopt;
}

std::optional<WynikKontroli> z_profilu_walcowanego(Kontekst& c, std::string_view kod) {
    auto& P = c.qv.Przekroj;
    if (kod == "sksc" || kod == "krtw") {
        P[2] = liczba_calkowita((kod == "sksc" ? 28 : 29) - c.W);
        return WynikKontroli{};
    }
    if (kod != "skcw" && kod != "skcz" && kod != "skdw") return std::nullopt;

    const int rodzaj = kod == "skcw" ? 33 : kod == "skcz" ? 34 : 35;
    P[2] = liczba_calkowita(rodzaj - c.W);  // written before the boxes are read
    WynikKontroli w;
    if (auto e = czytaj_pola(c.pola, 3, c.locale, w)) return e;
    const Single bo = w.wymiary_mm[1], b = w.wymiary_mm[2], t = w.wymiary_mm[3];
    Kontrole k(c.qv);
    if (kod == "skcw") {
        k.gdy(b > bo + 10.0f * t, 2);
        k.zakres(b, 13, 2);
        k.zakres(t, 12, 3);
    } else {
        // skcz names the plate width box for the plate thickness too.
        k.zakres(b, 13, 2);
        k.zakres(t, 12, kod == "skcz" ? 2 : 3);
        if (kod == "skcz") k.gdy(b < bo, 2);
    }
    // The row is read whatever the checks so far found.
    if (auto e = czytaj_profil(c.qv, c.program_dir, kod != "skdw")) return e;
    const Single bfp = c.qv.Wym_b;  // flange width of the channel or I-section [mm]
    if (kod == "skcw") {
        k.gdy(bo - 2.0f * bfp > b, 2);
        k.gdy(2.0f * bfp >= bo, 1);
    } else if (kod == "skcz") {
        k.gdy(b > bo + 2.0f * bfp + 10.0f * t, 2);
    } else {
        k.gdy(b > bo + bfp + 10.0f * t, 3);
        k.gdy(bo - bfp > b, 2);
    }
    if (kod == "skdw") w.zebra = KrokZeber::Pokaz;
    else if (c.przebieg == Przebieg::Sprawdzenie) w.zebra = KrokZeber::Pokaz;
    return rozstrzygnij(k, w, [&] {
        P[5] = w_cm(bo);
        P[6] = w_cm(b);
        P[7] = w_cm(t);
        if (kod == "skdw") {
            c.qv.Wymiary[8] = bo;
            c.qv.Wymiary[2] = b;
            c.qv.Wymiary[3] = t;
        }
        if (kod == "skdw" || c.przebieg == Przebieg::Sprawdzenie) c.qv.Nazwa_profilu.clear();
    });
}

// ---- Multi-branch members ----

struct Galezie {
    std::string_view kod;
    int przewiazki, skratowanie;  // Przekroj slot 2 with battens and with lacing
    bool ay;                      // the one box is the spacing ay (slot 10), else ax (slot 9)
};
constexpr Galezie kRozstawy[] = {
    {"w3dt", 1, 2, false},   {"w2dt", 3, 4, false},   {"w2c1", 5, 6, true},    {"w2c2", 7, 8, true},
    {"w2k1", 13, 14, false}, {"w2k2", 15, 16, false}, {"w2k3", 17, 18, false}, {"w2k4", 19, 20, false},
    {"w2k5", 21, 22, false}, {"w2k6", 23, 24, false},
};

std::optional<WynikKontroli> wielogaleziowy(Kontekst& c, std::string_view kod) {
    auto& P = c.qv.Przekroj;
    const Integer stezenie = c.pola.przewiazki ? 0 : 1;
    const auto uklad = [&](int przewiazki, int skratowanie) {
        P[2] = liczba_calkowita(c.pola.przewiazki ? przewiazki : skratowanie);
        c.qv.Rodzaj_stezen = stezenie;
    };
    WynikKontroli w;
    Kontrole k(c.qv);
    const auto& v = w.wymiary_mm;
    const auto czytaj = [&](int ile) { return czytaj_pola(c.pola, ile, c.locale, w); };

    for (const Galezie& g : kRozstawy) {
        if (g.kod != kod) continue;
        if (auto e = czytaj(1)) return e;
        uklad(g.przewiazki, g.skratowanie);
        P[9] = g.ay ? liczba_calkowita(0) : w_mm(v[1]);
        P[10] = g.ay ? w_mm(v[1]) : liczba_calkowita(0);
        return w;
    }
    if (kod == "w2k7") {
        P[2] = liczba_calkowita(12);
        c.qv.Rodzaj_stezen = 0;  // battens only
        return w;
    }
    if (kod == "w4k1") {
        if (auto e = czytaj(2)) return e;
        uklad(9, 10);
        P[9] = w_mm(v[1]), P[10] = w_mm(v[2]);
        return w;
    }
    if (kod == "w3ds" || kod == "w2ds") {
        if (auto e = czytaj(5)) return e;
        k.zakres(v[1], 3, 1);
        k.zakres(v[2], 2, 2);
        k.zakres(v[3], 1, 3);
        k.zakres(v[4], 19, 4);
        k.gdy(1.1f * v[2] > v[5], 5);
        return rozstrzygnij(k, w, [&] {
            if (kod == "w3ds") uklad(1, 2);
            else uklad(3, 4);
            P[3] = Slot::real(0.1);  // welded branches
            P[4] = liczba_calkowita(21 - c.W);
            for (int i = 1; i <= 4; ++i) P[4 + i] = w_cm(v[i]);
            P[9] = w_mm(v[5]), P[10] = liczba_calkowita(0);
            c.qv.Nazwa_profilu.clear();
        });
    }
    if (kod == "wrur" || kod == "w4ru") {
        const bool trzy = kod == "wrur";
        if (auto e = czytaj(trzy ? 3 : 4)) return e;
        const Single D = v[1];
        k.zakres(D, 18, 1);
        k.zakres(v[2], 17, 2);
        k.smuklosc_rury(D, v[2], 1);
        if (trzy) {
            k.gdy(1.1f * D > v[3], 3);
        } else {
            k.gdy(v[3] <= D, 3);
            k.gdy(v[4] <= D, 4);
        }
        return rozstrzygnij(k, w, [&] {
            // The three-tube member keeps the lacing its menu set.
            if (!trzy) uklad(25, 26);
            P[3] = liczba_calkowita(23 - c.W);
            P[4] = w_cm(D), P[5] = w_cm(v[2]), P[9] = w_mm(v[3]);
            if (!trzy) P[10] = w_mm(v[4]);
            c.qv.Nazwa_profilu.clear();
        });
    }
    if (kod == "w4kw") {
        if (auto e = czytaj(5)) return e;
        const Single b = v[1], t = v[2], r = v[3];
        k.zakres(b, 11, 1);
        k.zakres(t, 10, 2);
        k.gdy(r < k.min(10) || r > b / 2.0f, 3);
        k.gdy(t > b / 2.0f, 2);
        k.gdy(v[4] <= b, 4);
        k.gdy(v[5] <= b, 5);
        return rozstrzygnij(k, w, [&] {
            uklad(27, 28);
            P[3] = liczba_calkowita(25 - c.W);
            P[4] = w_cm(b), P[5] = w_cm(b), P[6] = w_cm(t), P[7] = w_cm(r);
            P[9] = w_mm(v[4]), P[10] = w_mm(v[5]);
            c.qv.Nazwa_profilu.clear();
        });
    }
    return std::nullopt;
}

}  // namespace

std::string komunikat_wymiaru(int pole) { return "Wymiar " + std::to_string(pole) + " przekracza dopuszczalny zakres"; }

WynikKontroli kontrola_wejscia(const core::QV11& qv, std::string_view tekst_listy) {
    if (qv.Przekroj[1].value() == 1 && tekst_listy.empty()) return odrzucony(std::string(kMusiszWybracProfil), 0, 2);
    return {};
}

WynikKontroli kontrola_przekroju(core::QV11& qv, const PolaPrzekroju& pola, const support::Locale& locale,
                                 const std::filesystem::path& program_dir, Przebieg przebieg) {
    const std::string kod = qv.Typ_przekroju;
    const core::TypPrzekroju* typ = core::znajdz_typ(kod);
    if (!typ) return {};
    if (typ->rodzaj == core::RodzajPrzekroju::Walcowany) return profil_z_listy(qv, pola, *typ, przebieg);

    Kontekst c{qv, pola, locale, program_dir, przebieg, pola.napr_spawalnicze ? 20 : 0};
    std::optional<WynikKontroli> wynik = spawany(c, kod);
    if (!wynik) wynik = z_profilu_walcowanego(c, kod);
    if (!wynik) wynik = wielogaleziowy(c, kod);
    if (!wynik) return {};
    // In the check run every section with ribs asks for their spacings.
    if (przebieg == Przebieg::Sprawdzenie && wynik->zebra == KrokZeber::Odslon) wynik->zebra = KrokZeber::Pokaz;
    return *wynik;
}

}  // namespace section
