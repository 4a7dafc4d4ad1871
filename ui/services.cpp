/*
 * Cuts a message text to kMaxMessageCharacters with support::shortened.
 */
#include "ui/services.h"

#include "support/utf8_text.h"

namespace ui {

std::string Services::message_text(const std::string& text) {
    return support::shortened(text, kMaxMessageCharacters);
}

}  // namespace ui
