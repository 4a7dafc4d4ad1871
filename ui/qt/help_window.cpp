#include "ui/qt/help_window.h"

#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>
#include <string>

namespace ui {

std::optional<std::filesystem::path> help_page(const std::filesystem::path& folder, int context) {
    if (context > 0) {
        const auto page = folder / (std::to_string(context) + ".html");
        if (std::filesystem::is_regular_file(page)) return page;
    }
    const auto contents = folder / kHelpContents;
    if (std::filesystem::is_regular_file(contents)) return contents;
    return std::nullopt;
}

HelpWindow::HelpWindow(std::filesystem::path folder, QWidget* parent)
    : QWidget(parent, Qt::Window), folder_(std::move(folder)), browser_(new QTextBrowser(this)) {
    setObjectName(QStringLiteral("HelpWindow"));
    browser_->setObjectName(QStringLiteral("browser"));
    browser_->setOpenExternalLinks(false);
    browser_->setSearchPaths({QString::fromStdString(folder_.string())});
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(browser_);
    resize(520, 440);
    // The window's caption follows the page shown, also after a link.
    connect(browser_, &QTextBrowser::sourceChanged, this, [this] {
        const QString title = browser_->documentTitle();
        setWindowTitle(title.isEmpty() ? QStringLiteral("Pomoc") : title);
    });
}

bool HelpWindow::show_context(int context) {
    const auto page = help_page(folder_, context);
    if (!page) return false;
    browser_->setSource(QUrl::fromLocalFile(QString::fromStdString(page->string())));
    show();
    raise();
    activateWindow();
    return true;
}

}  // namespace ui
