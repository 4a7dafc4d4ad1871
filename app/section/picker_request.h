#pragma once
// What a section-type picture button of the main window asks of the catalogue profile picker it
// opens: the picker window (GZ5A for a section welded of a rolled profile, GZ5B for the branches
// of a multi-branch member), the text of its Label1, the one family menu it enables, the
// picture it shows, and for the angle members which of the five angle families it offers.
//
// The main window fills this request, then shows the picker modal by name through
// ui::Services; the picker reads it from QV1::picker_request() while it loads, and leaves its
// answer in the shared state (type code, Przekroj slots, Nazwa_profilu) before it hides.
#include <QImage>
#include <array>
#include <string>

namespace section {

struct ZadanieWybieraka {
    std::string okno;    // "GZ5A" or "GZ5B"; empty: no picker was asked for
    std::string label1;  // "Wybierz typ ceowników", "Wybierz typ dwuteowników" or "Wybierz typ kątowników"
    std::string menu;    // the family menu to enable: "mnuCeow", "mnuDwut" or "mnuKato"
    QImage obrazek;      // for Picture1 of the picker; null when the picture is missing
    // Angle members only (menu "mnuKato"): mnuKrowPN, mnuKrowASTM, mnuKrowDINEU (equal legs),
    // mnuKnroPN, mnuKnroASTM (unequal legs), enabled or not.
    bool rodziny_katownikow = false;
    std::array<bool, 5> katowniki{};
};

}  // namespace section
