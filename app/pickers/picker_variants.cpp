#include "app/pickers/picker_variants.h"

namespace pickers {

namespace {

constexpr std::string_view kBsRownoleglosciene = "BS-równoległościenne";

constexpr ZmianaPozycji kZmianyGZ5A[] = {
    {.pozycja = "mnuBS", .podpis = kBsRownoleglosciene},
    {.pozycja = "mnuHP", .n = 8, .szerokosc_twips = 2000},
    {.pozycja = "mnuHD", .n = 8, .szerokosc_twips = 2000},
};

// GZ5C's angle menu is never enabled by the girder window; its items are as the form has them.
constexpr ZmianaPozycji kZmianyGZ5C[] = {
    {.pozycja = "mnuBS", .podpis = kBsRownoleglosciene},
    {.pozycja = "mnuHP", .n = 10, .szerokosc_twips = 1900, .wylaczona = true},
    {.pozycja = "mnuHD", .n = 10, .szerokosc_twips = 1900, .wylaczona = true},
    {.pozycja = "mnuKrowPN", .podpis = "Równoram. PN/EN", .wylaczona = true},
    {.pozycja = "mnuKnroPN", .wylaczona = true},
    {.pozycja = "mnuKrowASTM", .tytul = "Kątownik równor. ASTM"},
    {.pozycja = "mnuKrowDINEU", .n = 12, .szerokosc_twips = 1800},
};

// GZ5B's two equal- and unequal-angle PN items are disabled in the form; the main window enables
// them for the members that take them.
constexpr ZmianaPozycji kZmianyGZ5B[] = {
    {.pozycja = "mnuKrowPN", .wylaczona = true},
    {.pozycja = "mnuKnroPN", .wylaczona = true},
};

}  // namespace

const WariantWybieraka kGZ5A{"GZ5A", "Wybierz profil dla spawanego elementu", false, 4, kZmianyGZ5A};
const WariantWybieraka kGZ5B{"GZ5B", "Wybierz profil dla elementu wielogałęziowego", true, 0, kZmianyGZ5B};
const WariantWybieraka kGZ5C{"GZ5C", "Wybierz profil dla rygla", true, 0, kZmianyGZ5C};

const WariantWybieraka* picker_variant(std::string_view nazwa) {
    for (const WariantWybieraka* w : {&kGZ5A, &kGZ5B, &kGZ5C})
        if (w->nazwa == nazwa) return w;
    return nullptr;
}

PozycjaWybieraka picker_item(const WariantWybieraka& w, std::string_view pozycja) {
    PozycjaWybieraka p;
    p.rodzina = core::type_of_picker_item(pozycja);
    if (p.rodzina) p.lista = p.rodzina->katalog.wybierak.lista;
    for (const ZmianaPozycji& z : w.zmiany) {
        if (z.pozycja != pozycja) continue;
        if (!z.podpis.empty()) p.podpis = z.podpis;
        if (!z.tytul.empty()) p.lista.etykieta = z.tytul;
        if (z.n > 0) p.lista.n = z.n;
        if (z.szerokosc_twips > 0) p.lista.szerokosc_twips = z.szerokosc_twips;
        p.wylaczona = z.wylaczona;
    }
    return p;
}

}  // namespace pickers
