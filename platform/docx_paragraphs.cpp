#include "platform/docx_paragraphs.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

namespace platform::docx {

namespace {

// A length as the format holds it (a 32-bit integer); a value beyond that range is held at its end.
long long held(double value) {
    constexpr double kLimit = 2147483647.0;
    if (std::isnan(value)) return 0;
    return std::llround(std::clamp(value, -kLimit, kLimit));
}
long long emu(double points) { return held(points * static_cast<double>(kEmuPerPoint)); }
long long twips(double points) { return held(points * 20); }

// The drawing of a picture inside an inline or anchored frame.
std::string graphic(std::size_t index, const std::string& cx, const std::string& cy) {
    return "<wp:cNvGraphicFramePr><a:graphicFrameLocks noChangeAspect=\"1\"/></wp:cNvGraphicFramePr>"
           "<a:graphic><a:graphicData uri=\"http://schemas.openxmlformats.org/drawingml/2006/picture\">"
           "<pic:pic><pic:nvPicPr><pic:cNvPr id=\"0\" name=\"" +
           media_name(index) +
           "\"/><pic:cNvPicPr/></pic:nvPicPr>"
           "<pic:blipFill><a:blip r:embed=\"" +
           picture_relationship(index) +
           "\"/><a:stretch><a:fillRect/></a:stretch></pic:blipFill>"
           "<pic:spPr><a:xfrm><a:off x=\"0\" y=\"0\"/><a:ext cx=\"" +
           cx + "\" cy=\"" + cy +
           "\"/></a:xfrm><a:prstGeom prst=\"rect\"><a:avLst/></a:prstGeom></pic:spPr>"
           "</pic:pic></a:graphicData></a:graphic>";
}

std::string doc_pr(const Picture& p, std::size_t index) {
    // Unique among the drawings of the document.
    return "<wp:docPr id=\"" + xml_number(static_cast<long long>(index) + 1) + "\" name=\"" +
           xml_text(p.name) + (p.hidden ? "\" hidden=\"1" : "") + "\"/>";
}

// A picture in the line of its paragraph after `tabs` tabs, lowered by its top offset.
std::string inline_picture(const Picture& p, std::size_t index, int tabs) {
    const std::string cx = xml_number(emu(p.width_pt)), cy = xml_number(emu(p.height_pt));
    const long long lowered = held(p.top_pt * 2);  // half-points
    std::string x = "<w:r>";
    if (lowered != 0) x += "<w:rPr><w:position w:val=\"" + xml_number(-lowered) + "\"/></w:rPr>";
    for (int i = 0; i < tabs; ++i) x += "<w:tab/>";
    return x + "<w:drawing><wp:inline distT=\"0\" distB=\"0\" distL=\"0\" distR=\"0\"><wp:extent cx=\"" + cx +
           "\" cy=\"" + cy + "\"/><wp:effectExtent l=\"0\" t=\"0\" r=\"0\" b=\"0\"/>" + doc_pr(p, index) +
           graphic(index, cx, cy) + "</wp:inline></w:drawing></w:r>";
}

// A hidden picture: marked so (Word) and without a size (LibreOffice shows hidden drawings),
// anchored behind the text with nothing wrapped around it, so it takes no room and shows nothing.
std::string hidden_picture(const Picture& p, std::size_t index) {
    const std::string id = xml_number(static_cast<long long>(index) + 1);
    return "<w:r><w:drawing><wp:anchor distT=\"0\" distB=\"0\" distL=\"0\" distR=\"0\" simplePos=\"0\" "
           "relativeHeight=\"" +
           id +
           "\" behindDoc=\"1\" locked=\"0\" layoutInCell=\"1\" allowOverlap=\"1\">"
           "<wp:simplePos x=\"0\" y=\"0\"/>"
           "<wp:positionH relativeFrom=\"margin\"><wp:posOffset>0</wp:posOffset></wp:positionH>"
           "<wp:positionV relativeFrom=\"paragraph\"><wp:posOffset>0</wp:posOffset></wp:positionV>"
           "<wp:extent cx=\"0\" cy=\"0\"/><wp:effectExtent l=\"0\" t=\"0\" r=\"0\" b=\"0\"/><wp:wrapNone/>" +
           doc_pr(p, index) + graphic(index, "0", "0") + "</wp:anchor></w:drawing></w:r>";
}

std::string run_properties(const Run& r) {
    std::string x;
    if (r.red) x += "<w:color w:val=\"FF0000\"/>";
    if (r.size_pt > 0) {
        const std::string half_points = xml_number(held(r.size_pt * 2));
        x += "<w:sz w:val=\"" + half_points + "\"/><w:szCs w:val=\"" + half_points + "\"/>";
    }
    if (r.underline) x += "<w:u w:val=\"single\"/>";
    if (r.subscript) x += "<w:vertAlign w:val=\"subscript\"/>";
    return x.empty() ? x : "<w:rPr>" + x + "</w:rPr>";
}

// A run of text; tabs become tab elements and '\v' line breaks, every blank is kept.
std::string text_run(const Run& r) {
    std::string x = "<w:r>" + run_properties(r);
    std::string_view text = r.text;
    for (;;) {
        const auto mark = text.find_first_of("\t\v");
        const auto piece = text.substr(0, mark);
        if (!piece.empty()) x += "<w:t xml:space=\"preserve\">" + xml_text(piece) + "</w:t>";
        if (mark == std::string_view::npos) break;
        x += text[mark] == '\t' ? "<w:tab/>" : "<w:br/>";
        text.remove_prefix(mark + 1);
    }
    return x + "</w:r>";
}

// A run of tabs in a font.
std::string tabs_run(const Run& r, int tabs) {
    std::string x = "<w:r>" + run_properties(r);
    for (int i = 0; i < tabs; ++i) x += "<w:tab/>";
    return x + "</w:r>";
}

// The number of the page, shown as 1 until the reader lays the pages out.
std::string page_number(const Run& r) {
    return "<w:fldSimple w:instr=\" PAGE \"><w:r>" + run_properties(r) + "<w:t>1</w:t></w:r></w:fldSimple>";
}

const Picture* shown_picture(const Run& r, const std::vector<Picture>& pictures) {
    if (!r.picture || *r.picture >= pictures.size()) return nullptr;
    const Picture& p = pictures[*r.picture];
    return p.hidden ? nullptr : &p;
}

// The paragraph's tab stops in twips, in order: its own and those its pictures stand at.
std::vector<std::pair<long long, TabStop::Alignment>> stops_of(const Paragraph& paragraph,
                                                               const std::vector<Picture>& pictures) {
    std::vector<std::pair<long long, TabStop::Alignment>> stops;
    for (const TabStop& t : paragraph.tabs) stops.emplace_back(twips(t.position_pt), t.alignment);
    for (const Run& r : paragraph.runs)
        if (const Picture* p = shown_picture(r, pictures); p && p->left_pt > 0)
            stops.emplace_back(twips(p->left_pt), TabStop::Alignment::Left);
    std::sort(stops.begin(), stops.end());
    stops.erase(std::unique(stops.begin(), stops.end(),
                            [](const auto& a, const auto& b) { return a.first == b.first; }),
                stops.end());
    return stops;
}

std::string paragraph_properties(const Paragraph& paragraph, const std::vector<Picture>& pictures,
                                 const std::vector<std::pair<long long, TabStop::Alignment>>& stops) {
    bool holds_pictures = false;
    for (const Run& r : paragraph.runs) holds_pictures = holds_pictures || shown_picture(r, pictures);
    std::string x;
    if (paragraph.keep_with_next) x += "<w:keepNext/>";
    if (paragraph.keep_together) x += "<w:keepLines/>";
    if (paragraph.page_break_before) x += "<w:pageBreakBefore/>";
    if (paragraph.rule_below)
        x += "<w:pBdr><w:bottom w:val=\"dashed\" w:sz=\"4\" w:space=\"1\" w:color=\"auto\"/></w:pBdr>";
    if (!stops.empty()) {
        x += "<w:tabs>";
        for (const auto& [position, alignment] : stops)
            x += std::string("<w:tab w:val=\"") +
                 (alignment == TabStop::Alignment::Right    ? "right"
                  : alignment == TabStop::Alignment::Center ? "center"
                                                            : "left") +
                 "\" w:pos=\"" + xml_number(position) + "\"/>";
        x += "</w:tabs>";
    }
    if (holds_pictures) {
        const std::string gap = xml_number(twips(kPictureGap_pt));
        x += "<w:spacing w:before=\"" + gap + "\" w:after=\"" + gap + "\"/>";
    }
    return x.empty() ? x : "<w:pPr>" + x + "</w:pPr>";
}

// Where the line of a paragraph stands [twips], while that is known.
class LinePosition {
public:
    explicit LinePosition(const std::vector<std::pair<long long, TabStop::Alignment>>& stops)
        : stops_(stops) {}
    // The tabs that reach the stop at `target` from here: every stop passed on the way (at least one).
    int tabs_to(long long target) const {
        if (!at_) return 1;
        int count = 0;
        for (const auto& stop : stops_)
            if (stop.first > *at_ && stop.first <= target) ++count;
        return std::max(count, 1);
    }
    void at(std::optional<long long> x) { at_ = x; }
    std::optional<long long> at() const { return at_; }

private:
    const std::vector<std::pair<long long, TabStop::Alignment>>& stops_;
    std::optional<long long> at_ = 0;
};

}  // namespace

std::string media_name(std::size_t index) {
    return "image" + xml_number(static_cast<long long>(index) + 1) + ".png";
}
// rId1 is the styles part, rId2 the page header; the pictures follow.
std::string picture_relationship(std::size_t index) {
    return "rId" + xml_number(static_cast<long long>(index) + 3);
}

std::string paragraphs_xml(const std::vector<Paragraph>& paragraphs, const std::vector<Picture>& pictures) {
    std::string x;
    for (const Paragraph& paragraph : paragraphs) {
        const auto stops = stops_of(paragraph, pictures);
        x += "<w:p>" + paragraph_properties(paragraph, pictures, stops);
        LinePosition line(stops);
        for (const Run& r : paragraph.runs) {
            if (r.picture) {
                if (*r.picture >= pictures.size()) continue;
                const Picture& p = pictures[*r.picture];
                if (p.hidden) {
                    x += hidden_picture(p, *r.picture);
                    continue;
                }
                const long long left = twips(p.left_pt);
                const bool placed = left > 0 && line.at() && *line.at() < left;
                x += inline_picture(p, *r.picture, left > 0 ? line.tabs_to(left) : 0);
                if (line.at()) line.at((placed ? left : *line.at()) + twips(p.width_pt));
            } else if (r.tab_to_pt) {
                const long long target = twips(*r.tab_to_pt);
                x += tabs_run(r, line.tabs_to(target));
                // Where text after a centred or right tab ends is not known here.
                const bool left = std::none_of(stops.begin(), stops.end(), [&](const auto& s) {
                    return s.first == target && s.second != TabStop::Alignment::Left;
                });
                line.at(left && line.at() && *line.at() < target ? std::optional<long long>(target)
                                                                 : std::nullopt);
            } else if (r.page_number) {
                x += page_number(r);
                line.at(std::nullopt);
            } else if (!r.text.empty()) {
                x += text_run(r);
                line.at(r.text.back() == '\v' ? std::optional<long long>(0) : std::nullopt);
            }
        }
        x += "</w:p>";
    }
    return x;
}

}  // namespace platform::docx
