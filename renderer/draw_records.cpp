// Drawing of each record kind on the device set up by PlotRenderer.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "renderer/dib.h"
#include "renderer/paging.h"
#include "renderer/plot_renderer.h"
#include "renderer/plot_text.h"
#include "support/file_names.h"
#include "support/utf8_text.h"

namespace renderer {

namespace {

constexpr int kMaxFontUnits = 32767;

}  // namespace

void PlotRenderer::line_point(const LinePointRecord& r) {
    if (r.pen_flag) state_.pen_flag = *r.pen_flag;
    if (log_.on())
        log_.line("x1,x2,Ig_d ,ikl" + DebugLog::f(r.x_mm, 10, 2) + DebugLog::f(r.y_mm, 10, 2) +
                  DebugLog::i(state_.pen_flag, 4) + DebugLog::i(r.pen, 4));
    choose_pen(r.pen);
    Point p = map(r.x_mm, r.y_mm);
    clip(p);
    if (state_.pen_flag > 0) {
        const Point line[] = {state_.last_point, p};
        device_->polyline(line);
    } else {
        state_.current = p;
    }
    state_.last_point = p;
    saved_position_ = state_.current;
}

void PlotRenderer::polygon(const PolygonRecord& r, LineSource& source) {
    if (log_.on()) log_.line(" N ikl=" + DebugLog::i(r.count, 8) + DebugLog::i(r.pen, 8));
    choose_pen(r.pen);
    if (r.count <= 0) return;
    // The outline holds 99 points: a longer record is cut there, its further point lines read
    // and passed over.
    std::vector<Point> points;
    points.reserve(static_cast<std::size_t>(std::min(r.count, kMaxPolygonPoints)) + 1);
    std::u32string line;
    for (int i = 1; i <= r.count; ++i) {
        if (!source.next(line)) return;
        const auto xy = parse_point_line(line);
        if (!xy) return;  // a bad point line: the outline is not drawn
        if (log_.on())
            log_.line(" i x1 x2" + DebugLog::i(i, 8) + DebugLog::f(xy->first, 10, 2) +
                      DebugLog::f(xy->second, 10, 2));
        if (i > kMaxPolygonPoints) continue;
        Point p = map(xy->first, xy->second);
        clip(p);
        points.push_back(p);
    }
    points.push_back(points.front());
    device_->polyline(points);
    state_.last_point = points.front();
    saved_position_ = state_.current;
    if (log_.on())
        log_.line(" poligon i n=" + DebugLog::i(static_cast<long long>(points.size()), 8) +
                  DebugLog::i(r.count, 8));
}

void PlotRenderer::text(const TextRecord& r, LineSource& source) {
    choose_pen(r.pen);
    Point at = state_.last_point;
    if (!r.continues) {
        const auto coordinate = [](const TextRecord::Coordinate& c, int saved, int origin, double per_mm) {
            switch (c.place) {
                case TextRecord::Place::Blank:
                    return saved;
                case TextRecord::Place::Offset:
                    return whole(saved + std::trunc(c.mm * per_mm));
                case TextRecord::Place::Absolute:
                    return origin + whole(c.mm * per_mm);
            }
            return saved;
        };
        at.x = coordinate(r.x, saved_position_.x, geometry_.initial_x, geometry_.units_per_mm_x);
        at.y = coordinate(r.y, saved_position_.y, geometry_.initial_y, geometry_.units_per_mm_y);
        if (r.y.place == TextRecord::Place::Absolute && !in_header_) at.y -= text_offset_;
        if (in_header_) {
            // The header's height is where its last positioned text stands.
            if (r.y.place != TextRecord::Place::Blank) last_header_y_mm_ = r.y.mm;
            header_height_ = whole(last_header_y_mm_ * geometry_.units_per_mm_y);
        }
        if (log_.on()) log_.line(" mov ix iy" + DebugLog::i(at.x, 8) + DebugLog::i(at.y, 8));
    } else if (log_.on()) {
        log_.line(" nie bylo mov");
    }
    clip(at);
    const bool overflow = state_.overflow;
    state_.last_point = at;
    if (!r.continues) state_.current = at;

    if (log_.on()) {
        log_.line("buff23:51=" + DebugLog::a(to_utf8(r.size_fields + r.font_column), 29) + "\"");
        log_.line("pcara1:28=" + DebugLog::a(to_utf8(state_.remembered_fields), 28) + "\"");
    }
    const bool same_fields = r.size_fields == state_.remembered_fields && r.font_column == U' ';
    if (!r.font_fields_blank && !same_fields) text_font(r);

    std::u32string line;
    if (!source.next(line)) return;
    if (line.size() > static_cast<std::size_t>(kMaxTextLength)) line.resize(kMaxTextLength);
    if (line.empty()) line.push_back(U' ');  // an empty line draws one blank
    if (in_header_) number_header_page(line, page_number_);
    if (log_.on())
        log_.line(" line_len=" + DebugLog::i(static_cast<long long>(line.size()), 8) +
                  " line=" + DebugLog::a(to_utf8(line), 50) + "\"");
    if (is_symbol_face(text_font_.face)) line = symbol_to_greek(line);
    draw_text(at, std::move(line));

    // Paper only: text below the last line ends the page (never while the header is drawn).
    if (overflow && !in_header_) overflow_page();
}

void PlotRenderer::text_font(const TextRecord& r) {
    if (r.width_mm) state_.text_width_mm = *r.width_mm;
    if (r.height_mm) state_.text_height_mm = *r.height_mm;
    if (r.cos) state_.cos = *r.cos;
    if (r.sin) state_.sin = *r.sin;
    if (r.weight) state_.weight = *r.weight;
    state_.italic = r.italic;
    state_.underline = r.underline;
    state_.strike_out = r.strike_out;

    const char32_t c = r.font_column;
    if (c >= U'1' && c <= U'9') {
        const int number = static_cast<int>(c - U'0');
        if (number != state_.font_number && number <= fonts_.count) {
            state_.font_number = number;
            current_face_ = fonts_.faces[static_cast<std::size_t>(number - 1)];
        }
    } else if (c != U' ' && c != U'0') {
        current_face_ = to_utf8(r.face);
    }

    FontRequest font;
    if (settings_.j_c <= 80) {
        // Sizes beyond what any device draws are held at the largest GDI font size.
        font.height = std::clamp(-whole(state_.text_height_mm * geometry_.units_per_mm_y), -kMaxFontUnits,
                                 kMaxFontUnits);
        font.width =
            std::clamp(whole(state_.text_width_mm * geometry_.units_per_mm_x), -kMaxFontUnits, kMaxFontUnits);
    } else {
        font.height = start_font_.height;
        font.width = start_font_.width;
    }
    font.escapement = text_angle(state_.cos, state_.sin);
    font.weight = state_.weight;
    font.italic = state_.italic;
    font.underline = state_.underline;
    font.strike_out = state_.strike_out;
    font.charset = state_.cyrillic ? 204 : 238;
    font.face = std::string(support::first_characters(current_face_, 31));
    device_->select_font(font);
    text_font_ = font;
    state_.remembered_fields = r.size_fields;
    line_height_ = device_->text_height();
    if (log_.on()) {
        log_.line(" kat Cosa,Sina" + DebugLog::i(font.escapement, 6) + DebugLog::f(state_.cos, 10, 2) +
                  DebugLog::f(state_.sin, 10, 2));
        log_.line(" kat, font_height,line_height, t_bo,  hfont,WFont" + DebugLog::i(font.escapement, 6) +
                  DebugLog::i(font.height, 6) + DebugLog::i(line_height_, 6) + DebugLog::i(0, 6) +
                  DebugLog::i(0, 12));
        log_.line(std::string(1, '"').append(DebugLog::a(font.face, 33)).append(1, '"'));
    }
}

void PlotRenderer::draw_text(Point at, std::u32string text) {
    // Wraps at the right margin: each output line takes as many characters as fit, at least one.
    const double angle = text_font_.escapement / 10.0 * std::numbers::pi / 180.0;
    int avail = geometry_.initial_x + geometry_.line_width - at.x;
    std::u32string_view rest = text;
    while (!rest.empty()) {
        const std::vector<int> advances = device_->text_advances(rest);
        std::size_t count = 0;
        while (count < advances.size() && advances[count] <= avail) ++count;
        count = std::max<std::size_t>(count, 1);
        const std::u32string_view piece = rest.substr(0, count);
        if (log_.on()) log_.line(" buffer=" + DebugLog::a(to_utf8(piece), 60) + "\"");
        device_->text_out(state_.current, state_.align, piece);

        // The output moves the current position: past the text when left-aligned, to its start
        // when right-aligned, not at all when centred.
        const int width = advances[count - 1];
        const double sign = state_.align == Align::Left ? 1 : state_.align == Align::Right ? -1 : 0;
        state_.current = {whole(state_.current.x + sign * std::round(width * std::cos(angle))),
                          whole(state_.current.y - sign * std::round(width * std::sin(angle)))};
        saved_position_ = state_.current;

        rest.remove_prefix(count);
        if (rest.empty()) break;
        at = {geometry_.initial_x, at.y + line_height_};
        avail = geometry_.line_width;
        state_.current = at;
    }
}

void PlotRenderer::shape(const ShapeRecord& r) {
    Point centre = map(r.x_mm, r.y_mm);
    choose_pen(r.pen);
    clip(centre);
    state_.last_point = centre;
    if (r.a_mm) state_.a_mm = *r.a_mm;
    if (r.b_mm) state_.b_mm = *r.b_mm;
    const double f = r.rectangle ? 0.5 : 1.0;
    const int rx = whole(state_.a_mm * geometry_.units_per_mm_x * f);
    int ry = rx;
    if (state_.b_mm > 0)
        ry = whole(state_.b_mm * geometry_.units_per_mm_y * f);
    else
        state_.b_mm = state_.a_mm;  // a circle or a square, for the following records too
    Point c1{centre.x - rx, centre.y - ry}, c2{centre.x + rx, centre.y + ry};
    clip(c1);
    clip(c2);
    if (r.fill && *r.fill != state_.fill) {
        state_.fill = *r.fill;
        device_->select_brush(state_.fill >= 1 ? Brush::Hollow : Brush::White);
    }
    const Rect box{c1.x, c1.y, c2.x, c2.y};
    if (r.rectangle)
        device_->rectangle(box);
    else
        device_->ellipse(box);
}

void PlotRenderer::bitmap(const BitmapRecord& r, LineSource& source) {
    Point p = map(r.x_mm, r.y_mm);
    clip(p);
    if (r.width_mm) state_.w_mm = *r.width_mm;
    if (r.height_mm) state_.h_mm = *r.height_mm;
    const int w = whole(state_.w_mm * geometry_.units_per_mm_x);
    const int h = whole(state_.h_mm * geometry_.units_per_mm_y);
    if (on_paper()) {
        // On paper the picture stays inside the margins.
        if (p.x + w > geometry_.initial_x + geometry_.line_width)
            p.x = geometry_.initial_x + geometry_.line_width - w;
        if (p.y + h > geometry_.initial_y + geometry_.max_y) p.y = geometry_.initial_y + geometry_.max_y - h;
    }
    state_.last_point = p;
    if (log_.on())
        log_.line(" \"Bitmapa\" ix+jx,initial_x+line_width,iy+jy,initial_y+max_y" + DebugLog::i(p.x + w, 8) +
                  DebugLog::i(geometry_.initial_x + geometry_.line_width, 8) + DebugLog::i(p.y + h, 8) +
                  DebugLog::i(geometry_.initial_y + geometry_.max_y, 8));

    std::u32string line;
    if (!source.next(line)) return;
    while (!line.empty() && line.back() == U' ') line.pop_back();
    int drawn = 0;
    if (!line.empty()) {
        const auto& dib = read_bitmap(support::resolve(settings_.working_dir, to_utf8(line)));
        if (const auto* d = std::get_if<Dib>(&dib)) {
            device_->draw_bitmap({p.x, p.y, p.x + w, p.y + h}, *d);
            drawn = 1;
        } else if (log_.on()) {
            log_.line(std::string(1, ' ').append(std::get<std::string>(dib)));
        }
    }
    if (log_.on()) log_.line("i_ret=" + DebugLog::i(drawn, 15));
}

const std::variant<Dib, std::string>& PlotRenderer::read_bitmap(const std::filesystem::path& file) {
    auto found = bitmaps_.find(file.string());
    if (found == bitmaps_.end()) {
        // What is read of a picture counts to the job's cost: a file named under many spellings is
        // read under each.
        auto dib = Dib::from_file(file, [this](std::uint64_t bytes) { return meter_.charge(bytes); });
        found = bitmaps_.emplace(file.string(), std::move(dib)).first;
    }
    return found->second;
}

void PlotRenderer::pen_colours(const PenColoursRecord& r, LineSource& source) {
    // The table holds 8 pens: colours past the 8th are read and passed over.
    if (r.count <= 0) return;
    // The record sets how many pens may be chosen before its colours are read, so a bad colour
    // line leaves that number in force although the pens are not made anew.
    pens_.count = std::min(r.count, kMaxPens);
    std::u32string line;
    for (int i = 0; i < r.count; ++i) {
        if (!source.next(line)) return;
        const auto colour = parse_colour_line(line);
        if (!colour) return;  // the pens are made anew only when every colour was read
        if (i < kMaxPens) pens_.colour[static_cast<std::size_t>(i)] = *colour & 0xFFFFFFu;
    }
    make_pens(pens_, metrics_);
    select_pen_1();
}

void PlotRenderer::font_table(const FontTableRecord& r, LineSource& source) {
    // The table holds 10 faces: names past the 10th are read and passed over.
    if (r.count <= 0) return;
    std::u32string line;
    for (int i = 0; i < r.count; ++i) {
        if (!source.next(line)) return;
        if (i < kMaxFonts) fonts_.faces[static_cast<std::size_t>(i)] = parse_face_line(line);
    }
    fonts_.count = std::min(r.count, kMaxFonts);
    state_.font_number = 1;
    current_face_ = fonts_.faces[0];
}

}  // namespace renderer
