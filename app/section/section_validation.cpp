#include "app/section/section_validation.h"

#include <cmath>
#include <optional>

#include "app/core/katalog.h"
#include "app/core/numbers.h"
#include "app/core/section_types.h"
#include "app/core/typed_profile.h"
#include "app/section/box_rules.h"

namespace section {

namespace {

using core::Integer;
using core::Single;
using core::Slot;
using Stan = WynikKontroli::Stan;

Slot integer_slot(int v) { return Slot::integer(v); }
// A dimension typed in mm, kept in cm in single precision.
Slot cm_slot(Single mm) { return Slot::real(mm / 10.0f); }
// A branch spacing, kept in mm.
Slot mm_slot(Single mm) { return Slot::real(mm); }

WynikKontroli refused(std::string komunikat, int pole = 0, int sygnaly = 0) {
    WynikKontroli w;
    w.stan = Stan::Odrzucony;
    w.komunikat = std::move(komunikat);
    w.pole = pole;
    w.sygnaly = sygnaly;
    return w;
}

WynikKontroli error_result(int numer, std::string tekst) {
    WynikKontroli w;
    w.stan = Stan::Blad;
    w.numer_bledu = numer;
    w.komunikat = std::move(tekst);
    return w;
}

// Collects the findings of one code's checks: every check runs, and a later failing check
// names its box in place of an earlier one. A box's limit is the one the type table gives it.
class Kontrole {
public:
    Kontrole(const core::QV11& qv, const core::TypPrzekroju& typ, const std::array<Single, 9>& v,
             const support::Locale& locale)
        : qv_(qv), typ_(typ), v_(v), locale_(locale) {}

    // The limit test [k]: min(k) <= v <= max(k), bounds included; a value that is no ordinary
    // number fails.
    void in_limit(Single v, int k, int pole) {
        if (std::isfinite(v) && qv_.Wymiar_min[k] <= v && v <= qv_.Wymiar_max[k]) return;
        name(pole, v,
             "dopuszczalne są wartości od " + number(qv_.Wymiar_min[k]) + " do " + number(qv_.Wymiar_max[k]));
    }
    // Box `pole` against its own limit.
    void check_box(int pole) { in_limit(v_[pole], limit(pole), pole); }
    // The diameter-to-wall ratio of a round tube, limit 20, products in single precision.
    void tube_slenderness(Single D, Single t, int pole) {
        const Single dolna = t * qv_.Wymiar_min[20];
        const Single gorna = t * qv_.Wymiar_max[20];
        if (D < dolna || D > gorna)
            name(pole, D,
                 "stosunek średnicy do grubości ścianki D/t musi leżeć od " + number(qv_.Wymiar_min[20]) +
                     " do " + number(qv_.Wymiar_max[20]) + ", przy tej grubości D od " + number(dolna) +
                     " do " + number(gorna));
    }
    // The rules box `pole` keeps with the section's other boxes and parts (box_rules.h), in their
    // order; `z_profilu` picks those that do or do not take the rolled profile's flange.
    void keep(const std::vector<RegulaPola>& reguly, int pole, std::optional<bool> z_profilu = std::nullopt) {
        for (const RegulaPola& r : reguly)
            if (r.pole == pole && (!z_profilu || r.z_profilu == *z_profilu) &&
                !r.accepts(v_[static_cast<std::size_t>(r.value_box())]))
                name(pole, v_[pole], r.opis);
    }
    int check_box() const { return pole_; }
    // The refusal naming the box: the system's message, then the box's caption, the value typed
    // and the range or the rule it breaks.
    std::string message() const {
        const core::PoleWymiaru& p = typ_.pola[static_cast<std::size_t>(pole_ - 1)];
        return dimension_message(pole_) + "\r\n" + std::string(p.podpis) + " = " + number(wartosc_) + ": " +
               opis_ + ".";
    }

private:
    int limit(int pole) const { return typ_.pola[static_cast<std::size_t>(pole - 1)].limit; }
    // A later failing check names its box in place of an earlier one.
    void name(int pole, Single v, std::string opis) {
        pole_ = pole;
        wartosc_ = v;
        opis_ = std::move(opis);
    }
    std::string number(Single v) const { return core::range_text(v, locale_); }

    const core::QV11& qv_;
    const core::TypPrzekroju& typ_;
    const std::array<Single, 9>& v_;
    const support::Locale& locale_;
    int pole_ = 0;
    Single wartosc_ = 0;
    std::string opis_;
};

// Box k as a message names it: "wymiaru 2 (Szerokość półki bf[mm])", by its caption on screen.
std::string box_name(const core::TypPrzekroju& typ, int k) {
    const std::string nazwa = "wymiaru " + std::to_string(k);
    if (k < 1 || k > static_cast<int>(typ.pola.size())) return nazwa;
    const std::string_view podpis = typ.pola[static_cast<std::size_t>(k - 1)].podpis;
    return podpis.empty() ? nazwa : nazwa + " (" + std::string(podpis) + ")";
}

// Reads boxes 1..ile in order; the first text that is no number ends the validation, its message
// naming the box.
std::optional<WynikKontroli> read_boxes(const core::TypPrzekroju& typ, const PolaPrzekroju& pola, int ile,
                                        const support::Locale& locale, WynikKontroli& wynik) {
    for (int k = 1; k <= ile; ++k) {
        const std::string& tekst = pola.wymiar[static_cast<std::size_t>(k)];
        const core::OdczytLiczby odczyt = core::parse_number(tekst, locale);
        // A number beyond single precision is no usable number either.
        if (odczyt.stan != core::Odczyt::Liczba)
            return error_result(kBladKonwersji, core::named_box_failure(kNieLiczba, box_name(typ, k), tekst));
        wynik.wymiary_mm[static_cast<std::size_t>(k)] = odczyt.wartosc;
    }
    return std::nullopt;
}

// The boxes as read, each a number.
std::array<std::optional<Single>, 9> read_values(const std::array<Single, 9>& v) {
    std::array<std::optional<Single>, 9> w;
    for (std::size_t k = 0; k < v.size(); ++k) w[k] = v[k];
    return w;
}

// ---- Catalogue profiles from the list ----

WynikKontroli profile_from_list(core::QV11& qv, const PolaPrzekroju& pola, const core::TypPrzekroju& typ,
                                Przebieg przebieg) {
    // A code whose family the slots do not name has no profile chosen in this choice: the
    // "&Przekrój" menu clears the slots but keeps the code, so a code left from an earlier choice
    // can meet the slots of another menu, and the engines pick the catalogue file by the slots.
    if (!core::rolled_slots_name_family(typ, qv.Przekroj)) return refused(std::string(kMusiszWybracProfil));
    // Rows before the family in its catalogue file.
    const Integer slot = typ.katalog.slot_poczatku;
    const int start = slot > 0 ? qv.Poczatki_rodzin[static_cast<std::size_t>(slot)] : 0;
    // The profile the list's text names: a typed name counts as the entry it spells, and a text
    // that names no entry is no choice, whatever entry or record an earlier choice left.
    const int pozycja = core::entry_named(pola.lista, pola.tekst_listy, pola.wybrana);
    if (pozycja < 0) return refused(std::string(kMusiszWybracProfil));
    qv.Profil_wybrany = core::kTak;
    qv.Przekroj[4] = integer_slot(pozycja + 1 + start);
    qv.Nazwa_profilu = pola.lista[static_cast<std::size_t>(pozycja)];
    WynikKontroli w;
    w.pozycja_listy = pozycja;
    if (typ.okno.zebra) w.zebra = przebieg == Przebieg::Akceptacja ? KrokZeber::Odslon : KrokZeber::Pokaz;
    return w;
}

// ---- Welded sections and tubes ----

struct Kontekst {
    core::QV11& qv;
    const core::TypPrzekroju& typ;
    const PolaPrzekroju& pola;
    const support::Locale& locale;
    const std::filesystem::path& program_dir;
    Przebieg przebieg;

    // Slot 2 of a welded section (n or n + 20), or the slot of a member's welded branches.
    Slot welded_slot(core::Integer n) const {
        return integer_slot(core::welded_number(n, pola.napr_spawalnicze,
                                                typ.sloty.napr_spawalnicze || typ.sloty.galaz.slot > 0));
    }
    // Each box into its section parameter (cm, branch spacings mm).
    void write_boxes(const std::array<Single, 9>& v) {
        for (std::size_t k = 1; k <= typ.pola.size(); ++k) {
            const core::PoleWymiaru& p = typ.pola[k - 1];
            qv.Przekroj[static_cast<std::size_t>(p.slot_przekroju)] = p.w_mm ? mm_slot(v[k]) : cm_slot(v[k]);
        }
    }
};

// Refused naming its box, or accepted after `zapisz` has written the slots.
template <class Zapis>
WynikKontroli decide(const Kontrole& k, WynikKontroli& wynik, Zapis zapisz) {
    if (k.check_box() != 0) {
        WynikKontroli w = refused(k.message(), k.check_box());
        w.wymiary_mm = wynik.wymiary_mm;
        return w;
    }
    zapisz();
    return wynik;
}

WynikKontroli welded(Kontekst& c) {
    using core::Kontrola;
    auto& P = c.qv.Przekroj;
    WynikKontroli w;
    const auto& v = w.wymiary_mm;
    Kontrole k(c.qv, c.typ, v, c.locale);
    const int ile = static_cast<int>(c.typ.pola.size());
    const auto czytaj = [&] { return read_boxes(c.typ, c.pola, ile, c.locale, w); };
    // The rules between the boxes as read.
    const auto reguly = [&] { return box_rules(c.qv, c.typ, read_values(v), {}, c.locale); };
    // Slot 2 and every box into its slot, in cm.
    const auto zapisz = [&] {
        P[2] = c.welded_slot(c.typ.sloty.numer);
        c.write_boxes(v);
        c.qv.Nazwa_profilu.clear();
    };

    switch (c.typ.kontrola) {
        case Kontrola::Rura:
            if (auto e = czytaj()) return *e;
            k.check_box(1);
            k.check_box(2);
            k.tube_slenderness(v[1], v[2], 1);
            break;
        case Kontrola::Blachownica:  // dtss, cspw: h, bf, tf, tw of an I-section plate girder
            if (auto e = czytaj()) return *e;
            for (int i = 1; i <= 4; ++i) k.check_box(i);
            break;
        case Kontrola::Dtsn:
            if (auto e = czytaj()) return *e;
            for (int i = 1; i <= 4; ++i) k.check_box(i);
            k.keep(reguly(), 5);
            k.check_box(6);
            break;
        case Kontrola::Krz1:
            if (auto e = czytaj()) return *e;
            k.check_box(1);
            k.check_box(2);
            k.keep(reguly(), 1);
            break;
        case Kontrola::Krz2: {
            P[2] = c.welded_slot(c.typ.sloty.numer);  // written before the boxes are read
            if (auto e = czytaj()) return *e;
            const std::vector<RegulaPola> r = reguly();
            k.check_box(1);
            k.check_box(2);
            k.keep(r, 3);
            k.check_box(4);
            k.keep(r, 1);
            break;
        }
        case Kontrola::Rurp: {
            if (auto e = czytaj()) return *e;
            const std::vector<RegulaPola> r = reguly();
            k.check_box(1);
            k.keep(r, 2);
            k.check_box(3);
            k.keep(r, 4);
            k.keep(r, 3);
            break;
        }
        case Kontrola::Teos:
            if (auto e = czytaj()) return *e;
            for (int i = 1; i <= 4; ++i) k.check_box(i);
            k.keep(reguly(), 2);
            k.keep(reguly(), 4);
            break;
        case Kontrola::Skrz:
            if (auto e = czytaj()) return *e;
            for (int i = 1; i <= 5; ++i) k.check_box(i);
            k.keep(reguly(), 3);
            k.keep(reguly(), 4);
            break;
        case Kontrola::Krts:
            if (auto e = czytaj()) return *e;
            for (int i = 1; i <= 4; ++i) k.check_box(i);
            k.keep(reguly(), 2);
            break;
        case Kontrola::Krt2: {
            if (auto e = czytaj()) return *e;
            // Boxes: h, b, tw1, tw2, hf, tf1, bf, tf2.
            const std::vector<RegulaPola> r = reguly();
            for (int i : {1, 7, 6, 3, 2, 5}) k.check_box(i);
            k.keep(r, 7);
            k.keep(r, 5);
            k.check_box(4);
            k.check_box(8);
            break;
        }
        default:
            return w;
    }
    // The I-section girders with ribs show the rib boxes.
    if (c.typ.okno.zebra) w.zebra = KrokZeber::Odslon;
    return decide(k, w, zapisz);
}

// ---- Sections built of a rolled profile and plates ----

// The catalogue row of the profile chosen in the picker: h, b, tw, tf, r (and e of a channel)
// into the drawing dimensions, the flange width in mm, the rest in cm as the row holds them.
std::optional<WynikKontroli> read_profile_row(core::QV11& qv, const std::filesystem::path& program_dir,
                                              core::Wybierak rodziny) {
    const bool ceownik = rodziny == core::Wybierak::Ceowniki;
    const auto wiersz = built_up_profile_row(qv, program_dir, rodziny);
    if (!wiersz) return error_result(kBladPliku, wiersz.failure());
    const std::vector<Single>& r = wiersz.value();
    qv.Wym_h = r[0];
    qv.Wym_b = r[1] * 10.0f;
    qv.Wym_tw = r[2];
    qv.Wym_tf = r[3];
    qv.Wym_r = r[4];
    if (ceownik) qv.Wym_r1 = r[12];
    return std::nullopt;
}

std::optional<WynikKontroli> of_rolled_profile(Kontekst& c) {
    using core::Kontrola;
    auto& P = c.qv.Przekroj;
    const Kontrola rodzaj = c.typ.kontrola;
    if (rodzaj == Kontrola::ZProfilu) {
        P[2] = c.welded_slot(c.typ.sloty.numer);
        return WynikKontroli{};
    }
    if (rodzaj != Kontrola::Skcw && rodzaj != Kontrola::Skcz && rodzaj != Kontrola::Skdw) return std::nullopt;

    P[2] = c.welded_slot(c.typ.sloty.numer);  // written before the boxes are read
    WynikKontroli w;
    if (auto e = read_boxes(c.typ, c.pola, 3, c.locale, w)) return e;
    const Single t = w.wymiary_mm[3];
    Kontrole k(c.qv, c.typ, w.wymiary_mm, c.locale);
    // The plate's bounds by the spacing box alone, then those by the profile's flange width.
    const std::vector<RegulaPola> bez_profilu =
        box_rules(c.qv, c.typ, read_values(w.wymiary_mm), {}, c.locale);
    if (rodzaj == Kontrola::Skcw) {
        k.keep(bez_profilu, 2, false);
        k.check_box(2);
        k.check_box(3);
    } else {
        k.check_box(2);
        // skcz names the plate width box for the plate thickness too.
        if (rodzaj == Kontrola::Skcz)
            k.in_limit(t, c.typ.pola[2].limit, 2);
        else
            k.check_box(3);
        k.keep(bez_profilu, 2, false);
    }
    // The row is read whatever the checks so far found.
    if (auto e = read_profile_row(c.qv, c.program_dir, c.typ.profil.wybierak)) return e;
    CzesciPrzekroju czesci;
    czesci.polka_mm = c.qv.Wym_b;  // flange width of the channel or I-section [mm]
    const std::vector<RegulaPola> reguly =
        box_rules(c.qv, c.typ, read_values(w.wymiary_mm), czesci, c.locale);
    k.keep(reguly, 3, true);
    k.keep(reguly, 2, true);
    // The two profiles may not overlap (their material would be counted twice), the spacing box
    // named last, since the plate's bounds above follow from it.
    k.keep(reguly, 1);
    const bool dwuteowniki = c.typ.profil.wybierak == core::Wybierak::Dwuteowniki;
    if (dwuteowniki || c.przebieg == Przebieg::Sprawdzenie) w.zebra = KrokZeber::Pokaz;
    return decide(k, w, [&] {
        c.write_boxes(w.wymiary_mm);
        if (dwuteowniki) {
            // The tube of I-sections remembers its dimensions for the next choice.
            for (std::size_t i = 1; i <= c.typ.pola.size(); ++i)
                c.qv.Wymiary[static_cast<std::size_t>(c.typ.pola[i - 1].slot_wymiary)] = w.wymiary_mm[i];
        }
        // The profile's name stays: the caption and the report name the section by it.
    });
}

// ---- Multi-branch members ----

// Branches of rolled profiles may not overlap: a spacing below the one at which their outlines just
// touch (drawing::touching_spacings, the profile's catalogue row) names its box. Touching is a real
// member (channels or angles back to back, toes welded together) and stays.
std::optional<WynikKontroli> check_touching(const Kontekst& c, Kontrole& k, const std::array<Single, 9>& v) {
    const auto czesci = section_parts(c.qv, c.typ, c.program_dir);
    if (!czesci) return error_result(kBladPliku, czesci.failure());
    const std::vector<RegulaPola> reguly = box_rules(c.qv, c.typ, read_values(v), *czesci, c.locale);
    for (std::size_t i = 1; i <= c.typ.pola.size(); ++i) k.keep(reguly, static_cast<int>(i));
    return std::nullopt;
}

std::optional<WynikKontroli> multi_branch(Kontekst& c) {
    using core::Kontrola;
    auto& P = c.qv.Przekroj;
    const auto uklad = [&] {
        P[2] = integer_slot(core::slots_of(c.typ, false, c.pola.przewiazki).numer);
        c.qv.Rodzaj_stezen = c.pola.przewiazki ? 0 : 1;
    };
    WynikKontroli w;
    const auto& v = w.wymiary_mm;
    Kontrole k(c.qv, c.typ, v, c.locale);
    const auto czytaj = [&] {
        return read_boxes(c.typ, c.pola, static_cast<int>(c.typ.pola.size()), c.locale, w);
    };
    // The rules of the boxes bounded by the member's other boxes (welded branches and tubes).
    const auto reguly = [&] { return box_rules(c.qv, c.typ, read_values(v), {}, c.locale); };
    // The welded branches' own number, where the member has welded branches.
    const auto galaz = [&] {
        if (c.typ.sloty.galaz.slot > 0)
            P[static_cast<std::size_t>(c.typ.sloty.galaz.slot)] = c.welded_slot(c.typ.sloty.galaz.numer);
    };

    switch (c.typ.kontrola) {
        case Kontrola::Rozstaw: {
            if (auto e = czytaj()) return e;
            if (auto e = check_touching(c, k, v)) return e;
            return decide(k, w, [&] {
                uklad();
                // The one box is the spacing ax (slot 9) or ay (slot 10); the other is cleared.
                const bool ay = c.typ.pola[0].slot_przekroju == 10;
                P[9] = ay ? integer_slot(0) : mm_slot(v[1]);
                P[10] = ay ? mm_slot(v[1]) : integer_slot(0);
            });
        }
        case Kontrola::KrzyzKatownikow:
            P[2] = integer_slot(c.typ.sloty.przewiazki);
            c.qv.Rodzaj_stezen = 0;  // battens only
            return w;
        case Kontrola::CzteryKatowniki:
            if (auto e = czytaj()) return e;
            if (auto e = check_touching(c, k, v)) return e;
            return decide(k, w, [&] {
                uklad();
                c.write_boxes(v);
            });
        case Kontrola::DwuteownikiSpawane:
            if (auto e = czytaj()) return e;
            for (int i = 1; i <= 4; ++i) k.check_box(i);
            k.keep(reguly(), 5);
            return decide(k, w, [&] {
                uklad();
                P[3] = Slot::real(c.typ.sloty.slot3);  // welded branches
                galaz();
                c.write_boxes(v);
                P[10] = integer_slot(0);
                c.qv.Nazwa_profilu.clear();
            });
        case Kontrola::Rury: {
            const bool trzy = c.typ.sloty.przewiazki == 0;  // the three-tube member, lacing only
            if (auto e = czytaj()) return e;
            const Single D = v[1];
            k.check_box(1);
            k.check_box(2);
            k.tube_slenderness(D, v[2], 1);
            const std::vector<RegulaPola> rozstawy = reguly();
            k.keep(rozstawy, 3);
            k.keep(rozstawy, 4);
            return decide(k, w, [&] {
                // The three-tube member keeps the lacing its menu set.
                if (!trzy) uklad();
                galaz();
                c.write_boxes(v);
                c.qv.Nazwa_profilu.clear();
            });
        }
        case Kontrola::RuryKwadratowe: {
            if (auto e = czytaj()) return e;
            const Single b = v[1];
            k.check_box(1);
            k.check_box(2);
            const std::vector<RegulaPola> zakresy = reguly();
            k.keep(zakresy, 3);
            k.keep(zakresy, 2);
            k.keep(zakresy, 4);
            k.keep(zakresy, 5);
            return decide(k, w, [&] {
                uklad();
                galaz();
                c.write_boxes(v);
                P[5] = cm_slot(b);  // the tube's width: the same outer size
                c.qv.Nazwa_profilu.clear();
            });
        }
        default:
            return std::nullopt;
    }
}

}  // namespace

std::string dimension_message(int pole) {
    return "Wymiar " + std::to_string(pole) + " przekracza dopuszczalny zakres";
}

WynikKontroli validate_entry(const core::QV11& qv, std::string_view tekst_listy) {
    if (!core::find_section_type(qv.Typ_przekroju)) return refused(std::string(kMusiszWskazacTyp));
    if (qv.Przekroj[1].value() == 1 && tekst_listy.empty())
        return refused(std::string(kMusiszWybracProfil), 0, 2);
    return {};
}

WynikKontroli validate_section(core::QV11& qv, const PolaPrzekroju& pola, const support::Locale& locale,
                               const std::filesystem::path& program_dir, Przebieg przebieg) {
    const core::TypPrzekroju* typ = core::find_section_type(qv.Typ_przekroju);
    if (!typ) return {};
    if (typ->kontrola == core::Kontrola::Profil) return profile_from_list(qv, pola, *typ, przebieg);
    // A built-up section or multi-branch member whose rolled profile the picker has not chosen
    // would reach the engines with record 0: refused before anything is written.
    if (!core::profile_chosen(*typ, qv.Przekroj)) return refused(std::string(kMusiszWybracProfil));

    Kontekst c{qv, *typ, pola, locale, program_dir, przebieg};
    std::optional<WynikKontroli> wynik;
    if (typ->rodzaj == core::RodzajPrzekroju::Spawany) {
        wynik = of_rolled_profile(c);
        if (!wynik) wynik = welded(c);
    } else {
        wynik = multi_branch(c);
    }
    if (!wynik) return {};
    // In the check run every section with ribs asks for their spacings.
    if (przebieg == Przebieg::Sprawdzenie && wynik->zebra == KrokZeber::Odslon)
        wynik->zebra = KrokZeber::Pokaz;
    return *wynik;
}

}  // namespace section
