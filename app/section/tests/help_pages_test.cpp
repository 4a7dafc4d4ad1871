// The help pages the program folder ships: one for every help context the windows set (the
// section choice, the restore, the properties window, "Wywołanie"), each with its title, reached
// from the contents page; and the help window showing one of them.
#include <gtest/gtest.h>

#include <QTextBrowser>
#include <QTextDocument>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>

#include "app/core/section_types.h"
#include "support/testing/program_folder.h"
#include "ui/qt/help_window.h"
#include "ui/qt/qt_services.h"
#include "ui/qt/tests/qt_app.h"

namespace {

namespace fs = std::filesystem;

fs::path help_folder() { return support::testing::build_program_folder() / "help"; }

std::string text_of(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// Every context number a window sets: the section choice and the restore of the main window,
// the section properties window (600 the general topic), and the disabled "Wywołanie" (100).
std::set<int> contexts_set_by_the_windows() {
    std::set<int> konteksty{100, core::properties_help("")};
    for (const core::TypPrzekroju& typ : core::section_types()) {
        for (int k : {typ.okno.pomoc_wyboru, typ.okno.pomoc_odtworzenia, core::properties_help(typ.kod)})
            if (k > 0) konteksty.insert(k);
    }
    return konteksty;
}

TEST(HelpPages, EveryContextTheWindowsSetHasItsPage) {
    for (int k : contexts_set_by_the_windows()) {
        const fs::path page = help_folder() / (std::to_string(k) + ".html");
        ASSERT_TRUE(fs::is_regular_file(page)) << page;
        const std::string html = text_of(page);
        EXPECT_NE(html.find("<meta charset=\"utf-8\">"), std::string::npos) << page;
        std::smatch title;
        ASSERT_TRUE(std::regex_search(html, title, std::regex("<title>([^<]+)</title>"))) << page;
        EXPECT_GE(title[1].length(), 8u) << page;
        EXPECT_GT(html.size(), 600u) << page << ": a page says what the window is for and how to fill it";
    }
}

// The contents page links every page, and every link names a shipped page.
TEST(HelpPages, ContentsReachesEveryPage) {
    const std::string contents = text_of(help_folder() / ui::kHelpContents);
    std::set<std::string> linked;
    const std::regex link("href=\"([^\"]+)\"");
    for (std::sregex_iterator it(contents.begin(), contents.end(), link), end; it != end; ++it)
        linked.insert((*it)[1]);
    for (const std::string& name : linked) EXPECT_TRUE(fs::is_regular_file(help_folder() / name)) << name;
    for (const auto& e : fs::directory_iterator(help_folder())) {
        const std::string name = e.path().filename().string();
        if (name != ui::kHelpContents) {
            EXPECT_TRUE(linked.count(name)) << name << " is not in the contents";
        }
    }
}

TEST(HelpPages, HelpWindowShowsThePageOfAContext) {
    ui::testing::application();
    ui::QtServices services(nullptr, help_folder().string());
    services.help(2200);  // HEA
    ui::HelpWindow* okno = services.help_window();
    ASSERT_NE(okno, nullptr);
    EXPECT_TRUE(okno->isVisible());
    EXPECT_EQ(okno->windowTitle(), QStringLiteral("Dwuteowniki HEA"));
    EXPECT_TRUE(okno->browser()->toPlainText().contains(QStringLiteral("„Dwuteownik” → „HEA”")));
    if (const char* dir = std::getenv("KASTREL_SCREENSHOT_DIR"))
        okno->grab().toImage().save(QString::fromStdString((fs::path(dir) / "help_2200.png").string()));
}

}  // namespace
