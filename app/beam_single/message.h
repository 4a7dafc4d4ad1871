#pragma once
// A message box the calculator's windows show: the text, the toolkit's button and icon constants
// and the caption. The calculation returns it; the window shows it through ui::Services.
#include <string>

namespace beam_single {

struct Message {
    std::string text;
    int style = 0;  // ui::MsgStyle sum
    std::string caption;

    friend bool operator==(const Message&, const Message&) = default;
};

}  // namespace beam_single
