#include "data/tools/pictures/formula_pictures.h"

#include <QFontMetrics>
#include <algorithm>

namespace pictures {
namespace {

// A piece of a formula's line: letters on the baseline, or an exponent raised above it in the
// smaller font.
struct Piece {
    QString text;
    bool exponent = false;
};
using Line = std::vector<Piece>;

constexpr int kExponentRise = 5;

const QFont& font_of(const Sketch& s, const Piece& p) { return p.exponent ? s.fonts().sub : s.fonts().main; }

int width_of(const Sketch& s, const Line& line) {
    int width = 0;
    for (const Piece& p : line) width += QFontMetrics(font_of(s, p)).horizontalAdvance(p.text);
    return width;
}

void draw_line(Sketch& s, int left, int baseline, const Line& line) {
    QPainter& painter = s.painter();
    painter.setPen(kBlack);
    for (const Piece& p : line) {
        painter.setFont(font_of(s, p));
        painter.drawText(QPoint(left, baseline - (p.exponent ? kExponentRise : 0)), p.text);
        left += QFontMetrics(font_of(s, p)).horizontalAdvance(p.text);
    }
}

// "J_T = numerator / denominator", the fraction drawn with a bar, centred in the picture.
void torsion_constant(Sketch& s, const Line& numerator, const Line& denominator) {
    const QString lhs = "J_{T} = ";
    const int lhs_width = s.text_size(lhs).width();
    const int bar = std::max(width_of(s, numerator), width_of(s, denominator)) + 4;
    const int left = (s.size().width() - lhs_width - bar) / 2;
    const int middle = s.size().height() / 2;
    s.text({left, middle}, lhs, Qt::AlignLeft | Qt::AlignVCenter, kBlack);
    const int bar_left = left + lhs_width;
    s.painter().setPen(kBlack);
    s.painter().drawLine(bar_left, middle, bar_left + bar - 1, middle);
    const QFontMetrics metrics(s.fonts().main);
    const int centre = bar_left + bar / 2;
    draw_line(s, centre - width_of(s, numerator) / 2, middle - 3 - metrics.descent(), numerator);
    draw_line(s, centre - width_of(s, denominator) / 2, middle + 3 + metrics.ascent(), denominator);
}

}  // namespace

std::vector<PictureRecipe> formula_pictures() {
    // Both in the window's picture boxes of 2430 x 660 twips.
    const QSize size = inside_of_box(2430, 660);
    return {
        // Any tube: the polar second moment of the ring, d = D - 2t the inner diameter.
        scheme_picture(
            "GZ3_Picture1_0.bmp", size, "torsion constant of a round tube: J_T = pi (D^4 - d^4) / 32",
            [](Sketch& s) {
                torsion_constant(s, {{"π(D"}, {"4", true}, {" − d"}, {"4", true}, {")"}}, {{"32"}});
            }),
        // Thin wall (Bredt): 4 A_m^2 t / s with the mean diameter D - t.
        scheme_picture("GZ3_Picture1_1.bmp", size,
                       "torsion constant of a thin-walled round tube: J_T = pi (D - t)^3 t / 4",
                       [](Sketch& s) {
                           torsion_constant(s, {{"π(D − t)"}, {"3", true}, {"t"}}, {{"4"}});
                       }),
    };
}

}  // namespace pictures
