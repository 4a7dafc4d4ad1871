#pragma once
// The help window: a small modeless window that shows one page of the help pages shipped in the
// program folder's help folder, one HTML file a context number ("<context>.html"), with the
// contents page "index.html" for a window without a context of its own. Links between the pages
// are followed inside the window; it is reused by every later call.
#include <QWidget>
#include <filesystem>
#include <optional>
#include <string>

class QTextBrowser;

namespace ui {

class HelpWindow : public QWidget {
    Q_OBJECT
public:
    explicit HelpWindow(std::filesystem::path folder, QWidget* parent = nullptr);

    // Shows the page of `context` (the contents page for 0 or a context without a page of its
    // own) and brings the window to the front. False, with nothing shown, when the folder holds
    // neither that page nor the contents page.
    bool show_context(int context);

    QTextBrowser* browser() const { return browser_; }

private:
    std::filesystem::path folder_;
    QTextBrowser* browser_;
};

// The file that shows a context: "<context>.html" when the folder holds it, otherwise the
// contents page "index.html"; nullopt when neither is there.
std::optional<std::filesystem::path> help_page(const std::filesystem::path& folder, int context);

inline constexpr const char* kHelpContents = "index.html";

}  // namespace ui
