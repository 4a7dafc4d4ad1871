#include "platform/docx_parts.h"

#include <algorithm>
#include <cmath>

namespace platform::docx {

namespace {

constexpr std::string_view kDeclaration = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n";
constexpr std::string_view kWordMain = "http://schemas.openxmlformats.org/wordprocessingml/2006/main";
constexpr std::string_view kRelationshipsBase =
    "http://schemas.openxmlformats.org/officeDocument/2006/relationships";
constexpr std::string_view kReplacement = "\xEF\xBF\xBD";  // U+FFFD

constexpr int kFontHalfPoints = 20;  // 10 pt

std::string n(long long value) { return std::to_string(value); }

std::string media_name(std::size_t index) { return "image" + n(static_cast<long long>(index) + 1) + ".png"; }
// rId1 is the styles part; the pictures follow.
std::string picture_relationship(std::size_t index) { return "rId" + n(static_cast<long long>(index) + 2); }

// An offset as the format holds it (a 32-bit integer); a value beyond that range is held at its end.
long long emu_of_points(double points) {
    constexpr double kLimit = 2147483647.0;
    const double emu = points * static_cast<double>(kEmuPerPoint);
    if (std::isnan(emu)) return 0;
    return std::llround(std::clamp(emu, -kLimit, kLimit));
}

std::string content_types(const Content& content) {
    std::string x(kDeclaration);
    x += "<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">"
         "<Default Extension=\"rels\" "
         "ContentType=\"application/vnd.openxmlformats-package.relationships+xml\"/>"
         "<Default Extension=\"xml\" ContentType=\"application/xml\"/>";
    if (!content.pictures.empty()) x += "<Default Extension=\"png\" ContentType=\"image/png\"/>";
    x += "<Override PartName=\"/word/document.xml\" "
         "ContentType=\"application/vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml\"/>"
         "<Override PartName=\"/word/styles.xml\" "
         "ContentType=\"application/vnd.openxmlformats-officedocument.wordprocessingml.styles+xml\"/>"
         "<Override PartName=\"/docProps/core.xml\" "
         "ContentType=\"application/vnd.openxmlformats-package.core-properties+xml\"/>"
         "<Override PartName=\"/docProps/app.xml\" "
         "ContentType=\"application/vnd.openxmlformats-officedocument.extended-properties+xml\"/>"
         "</Types>";
    return x;
}

std::string relationship(std::string_view id, std::string_view type, std::string_view target) {
    return "<Relationship Id=\"" + std::string(id) + "\" Type=\"" + std::string(type) + "\" Target=\"" +
           std::string(target) + "\"/>";
}

std::string relationships(const std::vector<std::string>& entries) {
    std::string x(kDeclaration);
    x += "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">";
    for (const auto& e : entries) x += e;
    x += "</Relationships>";
    return x;
}

std::string package_relationships() {
    const std::string base(kRelationshipsBase);
    return relationships({
        relationship("rId1", base + "/officeDocument", "word/document.xml"),
        relationship("rId2",
                     "http://schemas.openxmlformats.org/package/2006/relationships/metadata/core-properties",
                     "docProps/core.xml"),
        relationship("rId3", base + "/extended-properties", "docProps/app.xml"),
    });
}

std::string document_relationships(const Content& content) {
    const std::string base(kRelationshipsBase);
    std::vector<std::string> entries{relationship("rId1", base + "/styles", "styles.xml")};
    for (std::size_t i = 0; i < content.pictures.size(); ++i)
        entries.push_back(relationship(picture_relationship(i), base + "/image", "media/" + media_name(i)));
    return relationships(entries);
}

// A picture anchored in its paragraph, from the text area's left edge and the paragraph's top,
// the text wrapped above and below it. A hidden one is marked so (Word) and also has no size
// (LibreOffice shows hidden drawings): it lies behind the text, taking no room, and shows nothing.
std::string anchored_picture(const Picture& p, std::size_t index) {
    const std::string id = n(static_cast<long long>(index) + 1);  // unique among the drawings
    const std::string cx = n(p.hidden ? 0 : p.width_px * kEmuPerPixel);
    const std::string cy = n(p.hidden ? 0 : p.height_px * kEmuPerPixel);
    const std::string name = xml_text(p.name);
    // The gap above is in the offset: a gap kept above the band would reach the line before it,
    // which the reader would then move below the picture.
    const double gap_pt = p.hidden ? 0 : kPictureGap_pt;
    return "<w:r><w:drawing>"
           "<wp:anchor distT=\"0\" distB=\"" +
           n(emu_of_points(gap_pt)) + "\" distL=\"0\" distR=\"0\" simplePos=\"0\" relativeHeight=\"" + id +
           "\" behindDoc=\"" + (p.hidden ? "1" : "0") +
           "\" locked=\"0\" layoutInCell=\"1\" allowOverlap=\"1\">"
           "<wp:simplePos x=\"0\" y=\"0\"/>"
           "<wp:positionH relativeFrom=\"margin\"><wp:posOffset>" +
           n(emu_of_points(p.left_pt)) +
           "</wp:posOffset></wp:positionH>"
           "<wp:positionV relativeFrom=\"paragraph\"><wp:posOffset>" +
           n(emu_of_points(p.top_pt + gap_pt)) +
           "</wp:posOffset></wp:positionV>"
           "<wp:extent cx=\"" +
           cx + "\" cy=\"" + cy +
           "\"/>"
           "<wp:effectExtent l=\"0\" t=\"0\" r=\"0\" b=\"0\"/>" +
           (p.hidden ? "<wp:wrapNone/>" : "<wp:wrapTopAndBottom/>") + "<wp:docPr id=\"" + id + "\" name=\"" +
           name + (p.hidden ? "\" hidden=\"1" : "") +
           "\"/>"
           "<wp:cNvGraphicFramePr><a:graphicFrameLocks noChangeAspect=\"1\"/></wp:cNvGraphicFramePr>"
           "<a:graphic><a:graphicData uri=\"http://schemas.openxmlformats.org/drawingml/2006/picture\">"
           "<pic:pic>"
           "<pic:nvPicPr><pic:cNvPr id=\"0\" name=\"" +
           media_name(index) +
           "\"/><pic:cNvPicPr/></pic:nvPicPr>"
           "<pic:blipFill><a:blip r:embed=\"" +
           picture_relationship(index) +
           "\"/>"
           "<a:stretch><a:fillRect/></a:stretch></pic:blipFill>"
           "<pic:spPr><a:xfrm><a:off x=\"0\" y=\"0\"/><a:ext cx=\"" +
           cx + "\" cy=\"" + cy +
           "\"/></a:xfrm>"
           "<a:prstGeom prst=\"rect\"><a:avLst/></a:prstGeom></pic:spPr>"
           "</pic:pic>"
           "</a:graphicData></a:graphic>"
           "</wp:anchor>"
           "</w:drawing></w:r>";
}

// One run of text, black or red; tabs become tab elements, every blank is kept.
std::string text_run(std::string_view text, bool red) {
    std::string x = red ? "<w:r><w:rPr><w:color w:val=\"FF0000\"/></w:rPr>" : "<w:r>";
    for (;;) {
        const auto tab = text.find('\t');
        const auto piece = text.substr(0, tab);
        if (!piece.empty()) x += "<w:t xml:space=\"preserve\">" + xml_text(piece) + "</w:t>";
        if (tab == std::string_view::npos) break;
        x += "<w:tab/>";
        text.remove_prefix(tab + 1);
    }
    return x + "</w:r>";
}

std::string document(const Content& content) {
    std::string x(kDeclaration);
    x += "<w:document xmlns:w=\"" + std::string(kWordMain) + "\" xmlns:r=\"" +
         std::string(kRelationshipsBase) +
         "\" xmlns:wp=\"http://schemas.openxmlformats.org/drawingml/2006/wordprocessingDrawing\""
         " xmlns:a=\"http://schemas.openxmlformats.org/drawingml/2006/main\""
         " xmlns:pic=\"http://schemas.openxmlformats.org/drawingml/2006/picture\"><w:body>";
    for (std::size_t i = 0; i < content.paragraphs.size() || i == 0; ++i) {
        x += "<w:p>";
        // A picture whose paragraph is beyond the last is anchored in the last.
        const bool last = i + 1 >= content.paragraphs.size();
        for (std::size_t k = 0; k < content.pictures.size(); ++k)
            if (content.pictures[k].paragraph == i || (last && content.pictures[k].paragraph > i))
                x += anchored_picture(content.pictures[k], k);
        if (i < content.paragraphs.size() && !content.paragraphs[i].empty())
            x += text_run(content.paragraphs[i],
                          std::binary_search(content.red.begin(), content.red.end(), i));
        x += "</w:p>";
    }
    x += "<w:sectPr><w:pgSz w:w=\"" + n(kPageWidth) + "\" w:h=\"" + n(kPageHeight) +
         "\"/>"
         "<w:pgMar w:top=\"" +
         n(kMargin) + "\" w:right=\"" + n(kMargin) + "\" w:bottom=\"" + n(kMargin) + "\" w:left=\"" +
         n(kMargin) +
         "\" w:header=\"709\" w:footer=\"709\" w:gutter=\"0\"/></w:sectPr>"
         "</w:body></w:document>";
    return x;
}

std::string styles() {
    std::string x(kDeclaration);
    x += "<w:styles xmlns:w=\"" + std::string(kWordMain) +
         "\"><w:docDefaults>"
         "<w:rPrDefault><w:rPr>"
         "<w:rFonts w:ascii=\"Arial\" w:hAnsi=\"Arial\" w:eastAsia=\"Arial\" w:cs=\"Arial\"/>"
         "<w:sz w:val=\"" +
         n(kFontHalfPoints) + "\"/><w:szCs w:val=\"" + n(kFontHalfPoints) +
         "\"/>"
         "<w:lang w:val=\"pl-PL\"/>"
         "</w:rPr></w:rPrDefault>"
         "<w:pPrDefault><w:pPr><w:spacing w:after=\"0\" w:line=\"240\" "
         "w:lineRule=\"auto\"/></w:pPr></w:pPrDefault>"
         "</w:docDefaults>"
         "<w:style w:type=\"paragraph\" w:default=\"1\" w:styleId=\"Normal\"><w:name "
         "w:val=\"Normal\"/><w:qFormat/></w:style>"
         "</w:styles>";
    return x;
}

std::string core_properties(std::time_t created) {
    std::tm utc{};
    gmtime_r(&created, &utc);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y-%m-%dT%H:%M:%SZ", &utc);
    std::string x(kDeclaration);
    x += "<cp:coreProperties "
         "xmlns:cp=\"http://schemas.openxmlformats.org/package/2006/metadata/core-properties\""
         " xmlns:dc=\"http://purl.org/dc/elements/1.1/\" xmlns:dcterms=\"http://purl.org/dc/terms/\""
         " xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\">"
         "<dc:creator>Kastrel 2007</dc:creator>"
         "<dcterms:created xsi:type=\"dcterms:W3CDTF\">" +
         std::string(stamp) +
         "</dcterms:created>"
         "</cp:coreProperties>";
    return x;
}

std::string app_properties() {
    std::string x(kDeclaration);
    x += "<Properties xmlns=\"http://schemas.openxmlformats.org/officeDocument/2006/extended-properties\">"
         "<Application>Kastrel 2007</Application></Properties>";
    return x;
}

// Appends the character of UTF-8 sequence `s` that starts at `i` and advances `i`: the sequence
// as it stands when it is well formed and XML may carry it, else U+FFFD for its first byte.
void append_utf8_character(std::string& out, std::string_view s, std::size_t& i) {
    const auto lead = static_cast<unsigned char>(s[i]);
    std::size_t length = 0;
    char32_t c = 0;
    if (lead >= 0xC2 && lead <= 0xDF)
        length = 2, c = lead & 0x1F;
    else if (lead >= 0xE0 && lead <= 0xEF)
        length = 3, c = lead & 0x0F;
    else if (lead >= 0xF0 && lead <= 0xF4)
        length = 4, c = lead & 0x07;
    bool ok = length != 0 && i + length <= s.size();
    for (std::size_t k = 1; ok && k < length; ++k) {
        const auto next = static_cast<unsigned char>(s[i + k]);
        ok = (next & 0xC0) == 0x80;
        c = (c << 6) | (next & 0x3F);
    }
    // Overlong forms, surrogates and the two non-characters XML leaves out.
    ok = ok && !(length == 3 && c < 0x800) && !(length == 4 && (c < 0x10000 || c > 0x10FFFF)) &&
         !(c >= 0xD800 && c <= 0xDFFF) && c != 0xFFFE && c != 0xFFFF;
    if (!ok) {
        out += kReplacement;
        ++i;
        return;
    }
    out.append(s.substr(i, length));
    i += length;
}

}  // namespace

std::string xml_text(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();) {
        const char c = utf8[i];
        if (static_cast<unsigned char>(c) >= 0x80) {
            append_utf8_character(out, utf8, i);
            continue;
        }
        switch (c) {
            case '&':
                out += "&amp;";
                break;
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            case '"':
                out += "&quot;";
                break;
            default:
                if (static_cast<unsigned char>(c) >= 0x20 || c == '\t') out.push_back(c);
        }
        ++i;
    }
    return out;
}

std::vector<Part> package_parts(const Content& content, std::time_t created) {
    std::vector<Part> parts{
        {"[Content_Types].xml", content_types(content)},
        {"_rels/.rels", package_relationships()},
        {"docProps/core.xml", core_properties(created)},
        {"docProps/app.xml", app_properties()},
        {"word/document.xml", document(content)},
        {"word/styles.xml", styles()},
        {"word/_rels/document.xml.rels", document_relationships(content)},
    };
    for (std::size_t i = 0; i < content.pictures.size(); ++i)
        parts.push_back({"word/media/" + media_name(i), content.pictures[i].png, false});
    return parts;
}

}  // namespace platform::docx
