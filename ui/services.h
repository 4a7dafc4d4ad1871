#pragma once
// Everything a window does that leaves the window: message boxes, input boxes, file dialogs,
// printer choice, context help, beep, clipboard, and showing another window modal.
//
// Windows and the calculation they drive take a `Services&`; the Qt implementation talks to the
// user, the scripted one (ui/scripted_services.h) answers from a queue and records what was shown,
// so a whole check run with its dialogs runs headless in tests.
#include <functional>
#include <optional>
#include <string>

#include "ui/picture.h"

namespace ui {

// Buttons and icons of a message box, as the toolkit's constants combine them (buttons + icon).
enum MsgStyle : int {
    vbOKOnly = 0,
    vbOKCancel = 1,
    vbAbortRetryIgnore = 2,
    vbYesNoCancel = 3,
    vbYesNo = 4,
    vbRetryCancel = 5,
    vbCritical = 16,
    vbQuestion = 32,
    vbExclamation = 48,
    vbInformation = 64,
    vbDefaultButton2 = 256,
    vbDefaultButton3 = 512,
};

// The answer of a message box.
enum MsgAnswer : int { vbOK = 1, vbCancel = 2, vbAbort = 3, vbRetry = 4, vbIgnore = 5, vbYes = 6, vbNo = 7 };

// The caption a message box shows when the caller gives none: the program's name as every title
// bar spells it (the file name "Kastrel2007" stood in a refusal's title beside boxes titled so).
inline constexpr const char* kDefaultCaption = "Kastrel 2007";

struct FileDialogRequest {
    std::string title;
    std::string filter;  // toolkit form: "Dokument (*.doc)|*.doc|Tekst (*.txt)|*.txt"
    std::string initial_folder;
    std::string default_name;
    std::string default_extension;
};

class Services {
public:
    virtual ~Services() = default;

    // A message box; returns the button pressed. `style` is the sum of a button and an icon constant.
    // A text longer than kMaxMessageCharacters (one that carries a piece of a damaged file) is cut
    // there and ends in "…": no box grows past the screen or takes long to lay out.
    MsgAnswer msg_box(const std::string& text, int style = vbOKOnly,
                      const std::string& caption = kDefaultCaption) {
        return show_message(message_text(text), style, caption);
    }
    static constexpr std::size_t kMaxMessageCharacters = 2000;
    static std::string message_text(const std::string& text);
    // An input box; nullopt when Cancel was pressed. x_twips/y_twips < 0: centred over the window
    // the user works in. `max_chars` > 0 stops the typing at that many characters, so that the
    // user sees what is kept of a longer text.
    std::optional<std::string> input_box(const std::string& prompt, const std::string& title,
                                         const std::string& default_text = {}, int x_twips = -1,
                                         int y_twips = -1, int max_chars = 0) {
        return ask_text(prompt, title, default_text, x_twips, y_twips, max_chars);
    }
    // Save and open dialogs: the chosen path, nullopt when cancelled.
    virtual std::optional<std::string> save_file(const FileDialogRequest& request) = 0;
    virtual std::optional<std::string> open_file(const FileDialogRequest& request) = 0;
    // Lets the user choose a printer; the printer's name, nullopt when cancelled.
    virtual std::optional<std::string> choose_printer() = 0;
    // Opens the help page of a context number of the help file.
    virtual void help(int context) = 0;
    virtual void beep() = 0;
    virtual void set_clipboard_text(const std::string& text) = 0;
    virtual void set_clipboard_image(const Picture& picture) = 0;
    // Shows the window of that name modal; returns when it is closed. The Qt implementation looks
    // the name up among the windows registered with `register_window`; a name nobody registered
    // answers that the window is not yet part of the program. True when a registered window was
    // opened, so a caller knows that nothing the window would have set is there when it was not.
    virtual bool show_modal(const std::string& window_name) = 0;
    // Shows the window of that name modeless and returns at once; looked up as show_modal does.
    virtual bool show_modeless(const std::string& window_name) = 0;

    // Windows register how they are shown, so callers need not know their classes: a modal
    // window's function returns when the window closes, a modeless window's as soon as it shows.
    using WindowFactory = std::function<void()>;
    virtual void register_window(const std::string& window_name, WindowFactory show) = 0;

protected:
    // What the implementations provide behind msg_box and input_box (whose defaults live here).
    virtual MsgAnswer show_message(const std::string& text, int style, const std::string& caption) = 0;
    virtual std::optional<std::string> ask_text(const std::string& prompt, const std::string& title,
                                                const std::string& default_text, int x_twips, int y_twips,
                                                int max_chars) = 0;
};

}  // namespace ui
