// Captions wrapped at blanks to the width a control leaves for them: a caption that fits stays one
// line as it is (blanks included), a longer one breaks before the first word that does not fit.
#include "app/section/window_font.h"

#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QString>

#include "ui/qt/tests/qt_app.h"

namespace {

struct Wrap {
    const char* name;
    const char* caption;
    const char* fits_up_to;  // the width is this text's in the font, plus `extra_px`
    int extra_px;
    const char* wrapped;
};

class WrapCaption : public ::testing::TestWithParam<Wrap> {
protected:
    void SetUp() override { ui::testing::application(); }
};

TEST_P(WrapCaption, BreaksOnlyWhereTheLineWouldNotFit) {
    const Wrap& c = GetParam();
    const QFont font = section::window_font(8.25, false);
    const QFontMetrics metrics(font);
    const int width = metrics.horizontalAdvance(QString::fromUtf8(c.fits_up_to)) + c.extra_px;
    const QString wrapped = QString::fromUtf8(c.wrapped);
    // Each line of more than one word fits (a word alone may not), so the case holds in whatever
    // font stands in for the window's.
    for (const QString& line : wrapped.split(QLatin1Char('\n'))) {
        if (line.contains(QLatin1Char(' '))) {
            ASSERT_LE(metrics.horizontalAdvance(line), width) << line.toStdString();
        }
    }
    EXPECT_EQ(section::wrap_caption(QString::fromUtf8(c.caption), font, width), wrapped);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, WrapCaption,
    ::testing::Values(
        Wrap{"OneWordNeverBreaks", "Skratowanie", "Skr", 0, "Skratowanie"},
        Wrap{"FitsExactly", "Akceptacja przekroju", "Akceptacja przekroju", 0, "Akceptacja przekroju"},
        Wrap{"OnePixelShort", "Akceptacja przekroju", "Akceptacja przekroju", -1, "Akceptacja\nprzekroju"},
        Wrap{"DoubleBlankKept", "Środnik obciążony siłą  skupioną", "Środnik obciążony siłą  skupioną", 0,
             "Środnik obciążony siłą  skupioną"},
        Wrap{"DoubleBlankKeptInTheSecondLine", "Środnik obciążony siłą  skupioną", "Środnik obciążony", 0,
             "Środnik obciążony\nsiłą  skupioną"},
        Wrap{"FourLines", "Przekroju osłabionego zamocowaniem mimośrodowym", "mimośrodowym", 2,
             "Przekroju\nosłabionego\nzamocowaniem\nmimośrodowym"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
