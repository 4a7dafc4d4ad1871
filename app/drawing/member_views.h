#pragma once
// The side and plan views of the member in the main window's three-view drawing, drawn to the
// right of the cross-section once its outline stands: the side view is centred on the section's
// own heights, the plan view on the line ya, where a point at abscissa x of the section lies at
// height ya - x (the plan view's x axis points down the picture). Both run from xa to 1.8 xa.
//
// Edges seen from that side are solid, edges hidden behind a wall dashed; every element sets its
// own draw style, so the views leave the pen solid whatever section they draw.
#include "app/drawing/built_up_sections.h"
#include "app/drawing/multi_branch_sections.h"
#include "app/drawing/single_sections.h"
#include "ui/canvas.h"

namespace drawing {

struct Widoki {
    ui::Canvas& c;
    double xa, ya;      // where the views begin, the plan view's centre line
    double przekroj_2;  // section parameter slot 2 (15 or 35: the box of two rolled I sections)

    // A band r wide centred on q: long edges and near end solid, broken-off far end dashed.
    void strip(double q, double r) const;
    // The two long edges of such a band, dashed.
    void hidden(double q, double r) const;
    // A single long edge at height y, solid or dashed.
    void edge(double y) const;
    void hidden_edge(double y) const;
    // The near end (solid, at xa) and the far end (dashed, at 1.8 xa) from y over L.
    void near_end(double y, double L) const;
    void far_end(double y, double L) const;
    // The plan view of an I branch at abscissa x: flange strip b and the hidden web tw. A rolled
    // I of the box of two I sections has none (its own branch draws that plan view).
    void i_section_plan_view(const WymiaryRysunku& w, double x, bool walcowany) const;
};

void single_views(const Widoki& v, const PrzekrojPojedynczy& p);
void built_up_views(const Widoki& v, const PrzekrojZlozony& p);
void multi_branch_views(const Widoki& v, const PrzekrojWielogaleziowy& p);

}  // namespace drawing
