#pragma once
// The menu tree of the main window QV1 as data: every item's name, caption and parent.
#include <span>
#include <string_view>

namespace section {

struct PozycjaMenu {
    std::string_view nazwa;   // object name of the item (mnuHEB ...)
    std::string_view podpis;  // caption, with "&" before the access key
    std::string_view rodzic;  // name of the menu it stands in; empty for the menu bar
    bool ma_podmenu = false;  // a menu of its own (its Click runs when it opens)
    bool wlaczona = true;     // enabled at design
};

// All items in menu order (parents before their items).
std::span<const PozycjaMenu> qv1_menu_items();

}  // namespace section
