#include "data/tools/pictures/wall_numbers.h"

#include <algorithm>
#include <cmath>

#include "data/tools/pictures/members.h"
#include "data/tools/pictures/symbols.h"
#include "engines/common/rolled_sections.h"
#include "engines/common/units.h"
#include "engines/ferrad/shapes.h"

namespace pictures {
namespace {

using engines::cm_from_mm;
using engines::mm_from_cm;

engines::CatalogueRow row_of(std::initializer_list<double> columns) {
    engines::CatalogueRow row;
    std::size_t i = 0;
    for (double c : columns) row.c.at(i++) = c;
    return row;
}

// The section drawn for a family: the sample's outline in mm.
Figure figure_of(std::vector<QPainterPath> parts) {
    Figure f;
    f.parts = std::move(parts);
    return f;
}

// Ferrad's computation of a welded or built-up section from its parameters (cm); walls in the
// engines' axes, none when the sample is refused (the picture then has no numbers, which its
// test finds). The sample needs no catalogue.
std::vector<engines::Wall> ferrad_walls(engines::ferrad::SectionParameters p) {
    p.kind = engines::ferrad::kBuiltUp;
    engines::ferrad::SectionRecord record = engines::ferrad::make_record(p);
    engines::EngineRun run(".", engines::Engine::Ferrad);
    if (!engines::ferrad::compute_section(run, record)) return {};
    return record.state.walls;
}

std::vector<QLineF> shifted(std::vector<QLineF> lines, QPointF by) {
    for (QLineF& l : lines) l.translate(by);
    return lines;
}

std::vector<double> thicknesses(const std::vector<engines::Wall>& walls) {
    std::vector<double> t;
    for (const engines::Wall& w : walls) t.push_back(mm_from_cm(w.t));
    return t;
}

NumberedSection i_section() {
    const auto& d = kRolledI;  // mm; the catalogue row in cm
    engines::SectionState s;
    engines::rolled_i_section(row_of({cm_from_mm(d.h), cm_from_mm(d.b), cm_from_mm(d.tw), cm_from_mm(d.tf),
                                      cm_from_mm(d.r), 0, 57, 3500, 380, 35000, 9}),
                              s);
    Figure f = figure_of({rolled_i(d.h, d.b, d.tw, d.tf, d.r)});
    f.axis_x = f.axis_y = true;
    return {f, walls_in_drawing_axes(s.walls, false), thicknesses(s.walls)};
}

NumberedSection channel_section() {
    const auto& d = kChannel;
    // Centroid from the back of the web (mm), of the outline without its fillets.
    const double A = d.h * d.tw + 2 * (d.b - d.tw) * d.tf;
    const double e = (d.h * d.tw * d.tw / 2 + 2 * (d.b - d.tw) * d.tf * (d.tw + (d.b - d.tw) / 2)) / A;
    engines::SectionState s;
    engines::rolled_channel(row_of({cm_from_mm(d.h), cm_from_mm(d.b), cm_from_mm(d.tw), cm_from_mm(d.tf),
                                    cm_from_mm(d.r), 0, 46, 2700, 200, 9000, 8, 5, cm_from_mm(e)}),
                            s);
    Figure f = figure_of({channel(d.h, d.b, d.tw, d.tf, d.r, true)});
    f.axis_x = true;
    // The table's origin is the centroid, e from the back of the web where the figure has x = 0.
    return {f, shifted(walls_in_drawing_axes(s.walls, true), QPointF(e, 0)), thicknesses(s.walls)};
}

NumberedSection angle_section() {
    // Legs in catalogue order: 130 (column 1, upright) and 80; the engines give only their
    // lengths, so the legs are placed as drawn, the first upright.
    const double b1 = 130, b2 = 80, t = 12, r = 12;
    engines::SectionState s;
    engines::rolled_unequal_angle(
        row_of({cm_from_mm(b1), cm_from_mm(b2), cm_from_mm(t), cm_from_mm(r), 4.4, 1.9, 0.36, 24, 420, 120}),
        engines::Engine::Ferrad, s);
    std::vector<QLineF> legs;
    for (std::size_t k = 0; k < s.walls.size(); ++k) {
        const engines::Wall& w = s.walls[k];
        const double length = mm_from_cm(std::hypot(w.x2 - w.x1, w.y2 - w.y1));
        legs.push_back(k == 0 ? QLineF(t / 2, 0, t / 2, length) : QLineF(0, t / 2, length, t / 2));
    }
    return {figure_of({angle(b1, b2, t, r, Legs::right_up)}), legs, thicknesses(s.walls)};
}

// A welded or built-up sample: Ferrad's walls for the parameters, moved by `shift` (mm) from the
// table's origin to the figure's.
NumberedSection welded(Figure figure, const engines::ferrad::SectionParameters& p, QPointF shift = {}) {
    const auto walls = ferrad_walls(p);
    return {std::move(figure), shifted(walls_in_drawing_axes(walls, false), shift), thicknesses(walls)};
}

engines::ferrad::SectionParameters parameters(int code, double h_mm, double bf_mm, double tf_mm,
                                              double tw_mm) {
    engines::ferrad::SectionParameters p;
    p.welded_code = code;
    p.h = cm_from_mm(h_mm), p.bf = cm_from_mm(bf_mm), p.tf = cm_from_mm(tf_mm), p.tw = cm_from_mm(tw_mm);
    return p;
}

NumberedSection tee_section() {
    const auto& d = kTeos;
    const auto p = parameters(26, d.h, d.bf, d.tf, d.tw);
    // The table's origin is the centroid; the figure's is mid-depth: the flange walls' middle
    // plane lies tf / 2 under the figure's top.
    const auto walls = ferrad_walls(p);
    const double shift = walls.empty() ? 0 : d.h / 2 - d.tf / 2 - mm_from_cm(walls.front().y1);
    return welded(fig_teos(), p, QPointF(0, shift));
}

NumberedSection plate_cross_section() { return welded(fig_krz1(), parameters(24, kKrz1.h, 0, 0, kKrz1.t)); }

NumberedSection box_section() {
    auto p = parameters(25, kRurp.h, kRurp.bf, kRurp.t, 0);
    p.r = cm_from_mm(kRurp.r);
    return welded(fig_rurp(), p);
}

NumberedSection i_cross_section() {
    return welded(fig_krts(), parameters(30, kKrts.h, kKrts.bf, kKrts.tf, kKrts.tw));
}

}  // namespace

const std::vector<WallFamilyInfo>& wall_families() {
    static const std::vector<WallFamilyInfo> families = {
        {WallFamily::i_section,
         "5",
         {"dnor", "dnop", "dipe", "dhea", "dheb", "dhec", "dtss", "dtsn", "dhaa", "dhem", "dhlx", "dhin",
          "dwuw", "dwbs", "dbs2", "dthp", "dthd", "dipa", "djis"}},
        {WallFamily::channel, "3", {"cnor", "cnop", "ceko", "crow", "cAST", "cspw"}},
        {WallFamily::angle, "2", {"krow", "knro", "kroA", "kroB"}},
        {WallFamily::tee, "3t", {"tnor", "tnop", "tipe", "theb", "twys", "teos"}},
        {WallFamily::plate_cross, "4", {"krz1", "krz2"}},
        {WallFamily::box, "4s", {"rurp", "skrz", "sksc"}},
        {WallFamily::i_cross, "12", {"krtw", "krts", "krt2"}},
    };
    return families;
}

std::vector<QLineF> walls_in_drawing_axes(const std::vector<engines::Wall>& walls, bool channel) {
    std::vector<QLineF> lines;
    for (const engines::Wall& w : walls) {
        const QPointF a(mm_from_cm(w.x1), mm_from_cm(w.y1)), b(mm_from_cm(w.x2), mm_from_cm(w.y2));
        // A channel's x runs along its web (the drawings' y), its y toward the back of the web
        // (the drawings' -x): the same quarter turn by which the engines take the drawings'
        // Mx, My as their My, -Mx.
        if (channel)
            lines.push_back(QLineF(-a.y(), a.x(), -b.y(), b.x()));
        else
            lines.push_back(QLineF(a, b));
    }
    return lines;
}

NumberedSection numbered_section(WallFamily family) {
    switch (family) {
        case WallFamily::i_section:
            return i_section();
        case WallFamily::channel:
            return channel_section();
        case WallFamily::angle:
            return angle_section();
        case WallFamily::tee:
            return tee_section();
        case WallFamily::plate_cross:
            return plate_cross_section();
        case WallFamily::box:
            return box_section();
        case WallFamily::i_cross:
            return i_cross_section();
    }
    return {};
}

void wall_numbering(Sketch& s, WallFamily family) {
    Scheme k(s);
    const NumberedSection n = numbered_section(family);
    s.place(n.figure, {18, 18, 18, 18});
    // The middle of the walls' extent: numbers stand on the side of each wall away from it.
    QRectF extent;
    for (const QLineF& w : n.walls) extent = extent.united(QRectF(w.p1(), w.p2()).normalized());
    const QPointF centre = extent.center();
    const double tolerance = 0.05 * std::max(extent.width(), extent.height());
    const QPoint origin = s.px(0, n.figure.axis_x_at);
    for (std::size_t i = 0; i < n.walls.size(); ++i) {
        const QLineF& w = n.walls[i];
        const QPointF mid = w.center();
        QPointF normal(-w.dy(), w.dx());
        normal /= std::hypot(normal.x(), normal.y());
        const double side = QPointF::dotProduct(mid - centre, normal);
        if (side < -tolerance || (std::fabs(side) <= tolerance && normal.x() + normal.y() < 0))
            normal = -normal;
        // Clear of the wall: half its thickness and half a digit's height beyond its mid-line.
        const double away = n.thickness_mm[i] * s.scale() / 2 + 7;
        QPoint at = s.px(mid.x(), mid.y()) + QPoint(static_cast<int>(std::lround(normal.x() * away)),
                                                    static_cast<int>(std::lround(-normal.y() * away)));
        // Clear of the symmetry axes, which cross the middle of some walls.
        if (n.figure.axis_x && std::abs(at.y() - origin.y()) < 7) at.setY(origin.y() - 7);
        if (n.figure.axis_y && std::abs(at.x() - origin.x()) < 7) at.setX(origin.x() + 8);
        k.label(at, QString::number(static_cast<int>(i) + 1), Qt::AlignHCenter | Qt::AlignVCenter);
    }
}

}  // namespace pictures
