#pragma once
// A message box as a dialog's calculation hands it to its window: the window shows it through
// ui::Services::msg_box and stays open.
#include <string>

#include "ui/services.h"

namespace dialogs {

struct Message {
    std::string text;
    int style = ui::vbOKOnly;  // buttons + icon
    std::string caption = ui::kDefaultCaption;
    friend bool operator==(const Message&, const Message&) = default;
};

}  // namespace dialogs
