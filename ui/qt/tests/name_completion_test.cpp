#include "ui/qt/name_completion.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "ui/qt/tests/qt_app.h"

namespace {

// A list's rule of names as the profile lists have it: blanks and letter case aside.
std::string bez_odstepow(std::string_view tekst) {
    std::string klucz;
    for (const char z : tekst)
        if (z != ' ') klucz += static_cast<char>(std::tolower(static_cast<unsigned char>(z)));
    return klucz;
}

// An editable list in a window the user types into (inline completion works while its box has
// the focus); `whole_names` are the names the list knows whole, compared by `key`.
struct ListaDoWpisania {
    explicit ListaDoWpisania(std::vector<std::string> whole_names = {},
                             std::vector<const char*> wpisy = {"HEB 1000", "HEB 100", "HEB 120"},
                             ui::NameKey key = bez_odstepow) {
        lista = new QComboBox(&okno);
        lista->setEditable(true);
        for (const char* w : wpisy) lista->addItem(QString::fromUtf8(w));
        if (!whole_names.empty())
            ui::complete_partial_names_only(
                *lista,
                [whole_names, key, n = wpisy.size()](const std::vector<std::string>& lista_wpisow,
                                                     std::string_view tekst) {
                    EXPECT_EQ(lista_wpisow.size(), n);
                    return std::any_of(whole_names.begin(), whole_names.end(),
                                       [&](const std::string& w) { return key(w) == key(tekst); });
                },
                key);
        okno.show();
        QApplication::setActiveWindow(&okno);
        EXPECT_TRUE(QTest::qWaitForWindowActive(&okno));
        lista->lineEdit()->setFocus();
    }
    std::string type(const char* tekst) {
        lista->lineEdit()->selectAll();
        QTest::keyClicks(lista->lineEdit(), QString::fromUtf8(tekst));
        return lista->lineEdit()->text().toStdString();
    }
    QApplication& app = ui::testing::application();  // before the window
    QWidget okno;
    QComboBox* lista = nullptr;
};

// The list's own completion turns "HEB 100", a whole name, into the entry before it that it
// begins, "HEB 1000"; with the names known whole it stays as typed, and a part of a name is still
// completed to the first entry it begins, letter case aside.
TEST(CompletePartialNamesOnly, AWholeNameStaysAsTyped) {
    struct Case {
        const char* wpisany;
        const char* wlasna;  // the list's own completion
        const char* nasza;
    };
    const Case cases[] = {
        {"HEB 100", "HEB 1000", "HEB 100"},
        {"HEB 12", "HEB 120", "HEB 120"},
        {"heb 10", "heb 1000", "heb 1000"},
        {"HEB 2", "HEB 2", "HEB 2"},
    };
    // One list at a time: only the list whose box has the focus completes.
    {
        ListaDoWpisania wlasna;
        for (const Case& c : cases) EXPECT_EQ(wlasna.type(c.wpisany), c.wlasna) << c.wpisany;
    }
    ListaDoWpisania nasza({"HEB 1000", "HEB 100", "HEB 120"});
    for (const Case& c : cases) EXPECT_EQ(nasza.type(c.wpisany), c.nasza) << c.wpisany;
}

// The profile lists whose entries begin with a blank (" HEB 200"): a part of a name completes the
// first entry it begins, blanks and letter case aside, as the list's rule compares names; the box
// keeps what was typed and adds the rest of the entry. A whole name stays as typed, and a text that
// begins no entry, or blanks alone, is not completed.
TEST(CompletePartialNamesOnly, EntriesThatBeginWithABlankAreCompleted) {
    const std::vector<const char*> wpisy{" HEB 1000", " HEB 100", " HEB 200", " HEB 220"};
    struct Case {
        const char* wpisany;
        const char* widac;
    };
    const Case cases[] = {
        {"HEB 2", "HEB 200"},   {"heb 2", "heb 200"}, {"HEB2", "HEB200"},  {"HEB 22", "HEB 220"},
        {" HEB 2", " HEB 200"}, {"HEB ", "HEB 1000"}, {"HEB", "HEB 1000"}, {"HEB 100", "HEB 100"},
        {"heb200", "heb200"},   {"HEB 3", "HEB 3"},   {"  ", "  "},
    };
    ListaDoWpisania nasza({" HEB 1000", " HEB 100", " HEB 200", " HEB 220"}, wpisy);
    for (const Case& c : cases) EXPECT_EQ(nasza.type(c.wpisany), c.widac) << '"' << c.wpisany << '"';
}

}  // namespace
