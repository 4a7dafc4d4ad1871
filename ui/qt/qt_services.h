#pragma once
// Services that talk to the user with Qt's standard dialogs.
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "ui/services.h"

class QWidget;

namespace ui {

class HelpWindow;

class QtServices : public Services {
public:
    // `parent` is the window the dialogs are centred on (may be null); `help_folder` holds the
    // shipped help pages (ui/qt/help_window.h), which help() shows in the help window.
    explicit QtServices(QWidget* parent = nullptr, std::string help_folder = {});
    ~QtServices() override;

    void set_parent(QWidget* parent) { parent_ = parent; }

    std::optional<std::string> save_file(const FileDialogRequest& request) override;
    std::optional<std::string> open_file(const FileDialogRequest& request) override;
    std::optional<std::string> choose_printer() override;
    void help(int context) override;
    void beep() override;
    void set_clipboard_text(const std::string& text) override;
    void set_clipboard_image(const Picture& picture) override;
    bool show_modal(const std::string& window_name) override;
    bool show_modeless(const std::string& window_name) override;
    void register_window(const std::string& window_name, WindowFactory show) override;

    // The help window once help() has opened it; null before.
    HelpWindow* help_window() const { return help_window_.get(); }

protected:
    MsgAnswer show_message(const std::string& text, int style, const std::string& caption) override;
    std::optional<std::string> ask_text(const std::string& prompt, const std::string& title,
                                        const std::string& default_text, int x_twips, int y_twips,
                                        int max_chars) override;

private:
    QWidget* parent_;
    std::string help_folder_;
    std::unique_ptr<HelpWindow> help_window_;
    std::map<std::string, WindowFactory> windows_;
};

// The toolkit's filter "Text (*.txt)|*.txt|All (*.*)|*.*" in Qt's form "Text (*.txt);;All (*.*)".
std::string qt_filter_from_toolkit(const std::string& filter);

// A message's text as its box lays it out: the blank that groups a number's digits ("1 000 000",
// a blank between two digits) becomes a no-break space, so that the box, which wraps its text at
// blanks, never breaks a number across two lines.
std::string unbroken_numbers(std::string_view text);

}  // namespace ui
