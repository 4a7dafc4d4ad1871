#pragma once
// What a dialog's calculation hands its window: a message box to show (the window shows it through
// ui::Services::msg_box and stays open), and the number read from a box the way every dialog's OK
// reads it.
#include <optional>
#include <string>
#include <string_view>

#include "app/core/basic_types.h"
#include "support/locale.h"
#include "support/result.h"
#include "ui/services.h"

namespace dialogs {

struct Message {
    std::string text;
    int style = ui::vbOKOnly;  // buttons + icon
    std::string caption = ui::kDefaultCaption;
    friend bool operator==(const Message&, const Message&) = default;
};

// A step of a dialog that may refuse: nullopt when it went through, else the message shown while
// the dialog stays open.
using Refusal = std::optional<Message>;

// The number in a box (core::read_box_number: "3 000", a comma or a point). A text that is no
// number, an empty box included, gives Blad_liczby ("Podany ciąg znaków nie tworzy liczby"), a
// number beyond the single-precision range "Inny błąd"; both with the exclamation icon and
// `caption` (the application's name unless the dialog gives its own).
support::Result<core::Single, Message> box_number(std::string_view text, const support::Locale& locale,
                                                  const std::string& Blad_liczby,
                                                  const std::string& caption = ui::kDefaultCaption);

inline constexpr std::string_view kInnyBlad = "Inny błąd";

}  // namespace dialogs
