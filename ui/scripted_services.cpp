#include "ui/scripted_services.h"

namespace ui {

namespace {

// The default button of a message box style, as Enter would press it.
MsgAnswer default_answer(int style) {
    const int buttons = style & 7;
    const int default_index = (style & vbDefaultButton3) ? 2 : (style & vbDefaultButton2) ? 1 : 0;
    static const std::vector<std::vector<MsgAnswer>> kButtons = {
        {vbOK},        {vbOK, vbCancel},   {vbAbort, vbRetry, vbIgnore}, {vbYes, vbNo, vbCancel},
        {vbYes, vbNo}, {vbRetry, vbCancel}};
    const auto& row = kButtons[static_cast<size_t>(buttons) < kButtons.size() ? buttons : 0];
    return row[static_cast<size_t>(default_index) < row.size() ? default_index : 0];
}

template <typename T>
std::optional<std::string> take(std::deque<T>& queue, std::optional<std::string> otherwise) {
    if (queue.empty()) return otherwise;
    auto answer = queue.front();
    queue.pop_front();
    return answer;
}

}  // namespace

MsgAnswer ScriptedServices::show_message(const std::string& text, int style, const std::string& caption) {
    messages.push_back({text, style, caption});
    if (on_message) on_message(messages.back());
    if (msg_answers.empty()) return default_answer(style);
    const auto answer = msg_answers.front();
    msg_answers.pop_front();
    return answer;
}

std::optional<std::string> ScriptedServices::ask_text(const std::string& prompt, const std::string& title,
                                                      const std::string& default_text, int, int, int) {
    input_prompts.push_back(prompt);
    input_titles.push_back(title);
    return take(input_answers, default_text);
}

std::optional<std::string> ScriptedServices::save_file(const FileDialogRequest& request) {
    file_requests.push_back(request);
    return take(file_answers, std::nullopt);
}

std::optional<std::string> ScriptedServices::open_file(const FileDialogRequest& request) {
    file_requests.push_back(request);
    return take(file_answers, std::nullopt);
}

std::optional<std::string> ScriptedServices::choose_printer() { return take(printer_answers, std::nullopt); }

bool ScriptedServices::run_handler(const std::string& window_name) {
    const auto it = windows_.find(window_name);
    if (it == windows_.end() || !it->second) return false;
    // A copy: the handler may register another one under its own name.
    const WindowFactory handler = it->second;
    handler();
    return true;
}

bool ScriptedServices::show_modal(const std::string& window_name) {
    modal_windows.push_back(window_name);
    return run_handler(window_name);
}

bool ScriptedServices::show_modeless(const std::string& window_name) {
    modeless_windows.push_back(window_name);
    return run_handler(window_name);
}

void ScriptedServices::register_window(const std::string& window_name, WindowFactory show) {
    windows_[window_name] = std::move(show);
}

std::vector<std::string> ScriptedServices::message_texts() const {
    std::vector<std::string> texts;
    for (const auto& m : messages) texts.push_back(m.text);
    return texts;
}

}  // namespace ui
