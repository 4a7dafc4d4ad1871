#pragma once
// Services for tests: every answer comes from a queue the test fills, every text shown is
// recorded, and a window shown modal or modeless runs the handler registered for its name.
// An empty queue answers as a user pressing Enter would (OK / the default button, the default
// text of an input box, Cancel for file and printer dialogs).
#include <deque>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "ui/services.h"

namespace ui {

struct ShownMessage {
    std::string text;
    int style = 0;
    std::string caption;
};

class ScriptedServices : public Services {
public:
    // Queues of answers, consumed in order.
    std::deque<MsgAnswer> msg_answers;
    std::deque<std::optional<std::string>> input_answers;
    std::deque<std::optional<std::string>> file_answers;
    std::deque<std::optional<std::string>> printer_answers;

    // What was shown.
    std::vector<ShownMessage> messages;
    std::vector<std::string> input_prompts;
    std::vector<std::string> input_titles;
    std::vector<FileDialogRequest> file_requests;
    std::vector<int> help_contexts;
    std::vector<std::string> modal_windows;
    std::vector<std::string> modeless_windows;
    int beeps = 0;
    std::string clipboard_text;
    bool clipboard_has_image = false;

    std::optional<std::string> save_file(const FileDialogRequest& request) override;
    std::optional<std::string> open_file(const FileDialogRequest& request) override;
    std::optional<std::string> choose_printer() override;
    void help(int context) override { help_contexts.push_back(context); }
    void beep() override { ++beeps; }
    void set_clipboard_text(const std::string& text) override { clipboard_text = text; }
    void set_clipboard_image(const Picture&) override { clipboard_has_image = true; }
    // Record the name and run the handler registered for it; true when there is one.
    bool show_modal(const std::string& window_name) override;
    bool show_modeless(const std::string& window_name) override;
    void register_window(const std::string& window_name, WindowFactory show) override;

    // Runs as each message is shown, while the window is as the message finds it.
    std::function<void(const ShownMessage&)> on_message;

    // The texts of all messages shown, in order.
    std::vector<std::string> message_texts() const;

protected:
    MsgAnswer show_message(const std::string& text, int style, const std::string& caption) override;
    std::optional<std::string> ask_text(const std::string& prompt, const std::string& title,
                                        const std::string& default_text, int x_twips, int y_twips,
                                        int max_chars) override;

private:
    bool run_handler(const std::string& window_name);

    std::map<std::string, WindowFactory> windows_;
};

}  // namespace ui
