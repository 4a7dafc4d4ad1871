// The help window over a folder of pages: the page of a context, the contents page for a window
// without one (or a context without a page), links followed inside the window, one window reused,
// and a folder without pages said rather than shown empty.
#include "ui/qt/help_window.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QApplication>
#include <QMessageBox>
#include <QTextBrowser>
#include <fstream>

#include "support/tests/temp_folder.h"
#include "ui/qt/qt_services.h"
#include "ui/qt/tests/qt_app.h"

namespace {

void write_page(const std::filesystem::path& file, const std::string& title, const std::string& body) {
    std::ofstream(file, std::ios::binary) << "<html><head><meta charset=\"utf-8\"><title>" << title
                                          << "</title></head><body>" << body << "</body></html>";
}

class HelpPages : public ::testing::Test {
protected:
    void SetUp() override {
        ui::testing::application();
        write_page(folder_.path() / "index.html", "Spis treści", "<a href=\"1100.html\">Rura</a>");
        write_page(folder_.path() / "1100.html", "Rura okrągła", "D i t");
    }
    support::TempFolder folder_;
};

TEST_F(HelpPages, ContextPageOrTheContents) {
    struct Przypadek {
        int kontekst;
        const char* tytul;
    };
    const Przypadek przypadki[] = {{1100, "Rura okrągła"}, {0, "Spis treści"}, {4242, "Spis treści"}};
    ui::QtServices services(nullptr, folder_.path().string());
    for (const Przypadek& p : przypadki) {
        services.help(p.kontekst);
        ui::HelpWindow* okno = services.help_window();
        ASSERT_NE(okno, nullptr);
        EXPECT_TRUE(okno->isVisible()) << p.kontekst;
        EXPECT_EQ(okno->windowTitle().toStdString(), p.tytul) << p.kontekst;
    }
}

TEST_F(HelpPages, LinksAreFollowedInsideTheWindow) {
    ui::HelpWindow okno(folder_.path());
    ASSERT_TRUE(okno.show_context(0));
    okno.browser()->setSource(QUrl(QStringLiteral("1100.html")));  // as a click on the link does
    EXPECT_EQ(okno.windowTitle(), QStringLiteral("Rura okrągła"));
    EXPECT_TRUE(okno.browser()->toPlainText().contains(QStringLiteral("D i t")));
}

// A page or a picture that is no file (a pipe, a link to an endless device, a folder in its place)
// shows nothing, at once: the browser reads through the one reader, never by opening the name.
TEST_F(HelpPages, APageOrPictureThatIsNoFileShowsNothingAndNeverWaits) {
    const auto& dir = folder_.path();
    write_page(dir / "index.html", "Spis treści", "<img src=\"obraz.bmp\"><a href=\"2000.html\">Dalej</a>");
    std::filesystem::remove(dir / "1100.html");
    ASSERT_EQ(::mkfifo((dir / "1100.html").c_str(), 0600), 0);
    ASSERT_EQ(::mkfifo((dir / "obraz.bmp").c_str(), 0600), 0);
    std::filesystem::create_symlink("/dev/zero", dir / "2000.html");
    std::filesystem::create_directory(dir / "3000.html");
    ui::HelpWindow okno(dir);
    ASSERT_TRUE(okno.show_context(1100));  // a pipe is no page: the contents page instead
    EXPECT_EQ(okno.windowTitle(), QStringLiteral("Spis treści"));
    EXPECT_TRUE(okno.browser()->toPlainText().contains(QStringLiteral("Dalej")));
    for (const char* link : {"2000.html", "3000.html", "1100.html"}) {
        okno.browser()->setSource(QUrl(QString::fromUtf8(link)));  // as a click on a link does
        EXPECT_TRUE(okno.browser()->toPlainText().isEmpty()) << link;
    }
}

TEST(HelpWithoutPages, FolderWithoutPagesIsSaid) {
    ui::testing::application();
    support::TempFolder empty;
    ui::QtServices services(nullptr, empty.path().string());
    std::string said;
    ui::testing::when_idle([&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            said = box->text().toStdString();
            box->accept();
        }
    });
    services.help(1100);
    EXPECT_NE(said.find("Nie znaleziono stron pomocy"), std::string::npos) << said;
    EXPECT_FALSE(services.help_window()->isVisible());
    EXPECT_EQ(ui::help_page(empty.path(), 1100), std::nullopt);
}

}  // namespace
