#include "ui/qt/help_window.h"

#include <QByteArray>
#include <QTextBrowser>
#include <QTextDocument>
#include <QUrl>
#include <QVBoxLayout>
#include <string>
#include <system_error>

#include "support/input_file.h"

namespace ui {

namespace {

// A browser that reads its pages and their pictures by the system's one reader: a local regular
// file only, never past its size limit, never waiting on a pipe or a device put in a page's place
// (Qt's own loading would open and read whatever stands under the name). Anything else shows
// nothing.
class HelpBrowser : public QTextBrowser {
public:
    using QTextBrowser::QTextBrowser;

    QVariant loadResource(int type, const QUrl& name) override {
        // Nothing loaded is an empty, not a null, answer: on a null one the document would try
        // the file itself.
        const QVariant nothing = QByteArray("");
        const QUrl url = name.isRelative() ? source().resolved(name) : name;
        if (!url.isLocalFile()) return nothing;
        const bool picture = type == QTextDocument::ImageResource;
        const support::InputBytes in = support::read_input_file(
            url.toLocalFile().toStdString(), picture ? support::kPictureSizeLimit : support::kInputSizeLimit);
        if (in.outcome != support::InputBytes::Outcome::read) return nothing;
        return QByteArray(in.bytes.data(), static_cast<qsizetype>(in.bytes.size()));
    }
};

}  // namespace

std::optional<std::filesystem::path> help_page(const std::filesystem::path& folder, int context) {
    // A page that is no regular file (a folder, a pipe, a device in its place) is no page.
    std::error_code ec;
    if (context > 0) {
        const auto page = folder / (std::to_string(context) + ".html");
        if (std::filesystem::is_regular_file(page, ec)) return page;
    }
    const auto contents = folder / kHelpContents;
    if (std::filesystem::is_regular_file(contents, ec)) return contents;
    return std::nullopt;
}

HelpWindow::HelpWindow(std::filesystem::path folder, QWidget* parent)
    : QWidget(parent, Qt::Window), folder_(std::move(folder)), browser_(new HelpBrowser(this)) {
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
