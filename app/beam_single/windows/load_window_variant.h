#pragma once
// How the load windows of the two calculators differ, window for window: the continuous beam's
// windows are these same classes with its lists (positions kept in m, checked on its length,
// more rows) and this variant.
namespace beam_single {

struct WariantOkienObciazen {
    // Appended to each window's name: Belka_P / Belka_Pc.
    const char* przyrostek = "";
    // The force and moment edit windows take their height from the number of loads (the
    // distributed-load edit window always does).
    bool wysokosc_z_liczby_punktowych = false;
    // The force add window's "(od lewego końca belki)" under its distance box.
    bool opis_odleglosci = false;
    // The distributed-load add window rewrites a design intensity while its box is typed in, not
    // only when the box loses the focus.
    bool intensywnosc_przy_pisaniu = true;
};

// The single-span calculator's windows.
inline constexpr WariantOkienObciazen kOknaJednoprzeslowe{};

}  // namespace beam_single
