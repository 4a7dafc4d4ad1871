/*
 * Builds every part of the .docx package as a string: content types, the package's and the
 * document's relationships, the body, the page header, styles, document properties and the PNG
 * media. package_parts calls each builder once. The body builder takes the paragraphs that
 * page_breaks says open a page, marks a copy of each, and hands them to paragraphs_xml. The
 * document's relationship ids are shared between functions: rId1 is the styles,
 * kHeaderRelationship the header, and the pictures follow from rId3 through picture_relationship.
 * Whether there is a header decides three things in step: its content-type override, its
 * relationship and its part.
 */
#include "platform/docx_parts.h"

#include <algorithm>
#include <cmath>

#include "platform/docx_pages.h"
#include "platform/docx_paragraphs.h"

namespace platform::docx {

namespace {

// Every XML part starts with this declaration.
constexpr std::string_view kDeclaration = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n";
constexpr std::string_view kWordMain = "http://schemas.openxmlformats.org/wordprocessingml/2006/main";
constexpr std::string_view kRelationshipsBase =
    "http://schemas.openxmlformats.org/officeDocument/2006/relationships";
constexpr std::string_view kReplacement = "\xEF\xBF\xBD";  // U+FFFD

// w:sz counts half-points, so 10 pt is written as 20.
constexpr auto kFontHalfPoints = static_cast<int>(kFontSize_pt * 2);

constexpr std::string_view kDrawingNamespaces =
    " xmlns:wp=\"http://schemas.openxmlformats.org/drawingml/2006/wordprocessingDrawing\""
    " xmlns:a=\"http://schemas.openxmlformats.org/drawingml/2006/main\""
    " xmlns:pic=\"http://schemas.openxmlformats.org/drawingml/2006/picture\"";

// The page header's distance from the sheet's top edge (1 cm), and the gap under it [twips].
constexpr int kHeaderFrom = 567;
// 170 twips is 8.5 pt between the header's last line and the body.
constexpr int kGapUnderHeader = 170;

std::string content_types(const Content& content) {
    std::string x(kDeclaration);
    x += "<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">"
         "<Default Extension=\"rels\" "
         "ContentType=\"application/vnd.openxmlformats-package.relationships+xml\"/>"
         "<Default Extension=\"xml\" ContentType=\"application/xml\"/>";
    // The media parts are named .png by media_name, so this default covers them all; it is written
    // only when there is at least one.
    if (!content.pictures.empty()) x += "<Default Extension=\"png\" ContentType=\"image/png\"/>";
    x += "<Override PartName=\"/word/document.xml\" "
         "ContentType=\"application/vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml\"/>"
         "<Override PartName=\"/word/styles.xml\" "
         "ContentType=\"application/vnd.openxmlformats-officedocument.wordprocessingml.styles+xml\"/>";
    // Written only when package_parts also adds header1.xml, so the override never names a part
    // that is absent.
    if (!content.header.empty())
        x += "<Override PartName=\"/word/header1.xml\" "
             "ContentType=\"application/vnd.openxmlformats-officedocument.wordprocessingml.header+xml\"/>";
    x += "<Override PartName=\"/docProps/core.xml\" "
         "ContentType=\"application/vnd.openxmlformats-package.core-properties+xml\"/>"
         "<Override PartName=\"/docProps/app.xml\" "
         "ContentType=\"application/vnd.openxmlformats-officedocument.extended-properties+xml\"/>"
         "</Types>";
    return x;
}

// Id, type and target are put in as they stand, without escaping; the callers pass fixed ids and
// paths.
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

// These ids belong to the package's relationships and are separate from the document's own rId1
// and rId2.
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

// Fixed at rId2 because picture_relationship starts the pictures at rId3. The sectPr header
// reference in document uses this same constant.
constexpr std::string_view kHeaderRelationship = "rId2";

std::string document_relationships(const Content& content) {
    const std::string base(kRelationshipsBase);
    std::vector<std::string> entries{relationship("rId1", base + "/styles", "styles.xml")};
    if (!content.header.empty())
        entries.push_back(relationship(kHeaderRelationship, base + "/header", "header1.xml"));
    for (std::size_t i = 0; i < content.pictures.size(); ++i)
        entries.push_back(relationship(picture_relationship(i), base + "/image", "media/" + media_name(i)));
    return relationships(entries);
}

// How far down the page header reaches [twips]: its lines in their sizes, a rule taking a line.
int header_bottom(const std::vector<Paragraph>& header) {
    // For one header paragraph of 10 pt text with a rule, the sum is 10 × 1.15 + 2 = 13.5 pt. That
    // is 270 twips, so the header reaches 567 + 270 = 837.
    double points = 0;
    for (const Paragraph& p : header) {
        double size = 0;
        // The tallest run sets the line, and a run with no size counts at the document's size.
        // Picture runs count only as text of that size; their height is not measured.
        for (const Run& r : p.runs) size = std::max(size, r.size_pt > 0 ? r.size_pt : kFontSize_pt);
        // A paragraph with no runs still takes one line.
        if (size == 0) size = kFontSize_pt;
        points += size * kLineHeight + (p.rule_below ? 2 : 0);
    }
    // Rounding up means the header is never measured shorter than it is.
    return kHeaderFrom + static_cast<int>(std::ceil(points * 20));
}

}  // namespace

// The body starts under the page header, whose distance from the sheet's edge is the margin's.
int body_top(const Content& content) {
    if (content.header.empty()) return kMargin;
    // The margin is the floor. The 837 example gives 837 + 170 = 1007, which is under 1134, so the
    // top stays at 1134. Three 12 pt lines give 567 + 828 + 170 = 1565 instead.
    return std::max(kMargin, header_bottom(content.header) + kGapUnderHeader);
}

namespace {

std::string document(const Content& content) {
    std::string x(kDeclaration);
    x += "<w:document xmlns:w=\"" + std::string(kWordMain) + "\" xmlns:r=\"" +
         std::string(kRelationshipsBase) + "\"" + std::string(kDrawingNamespaces) + "><w:body>";
    // A copy, because the break marks are added here and content is const.
    std::vector<Paragraph> body = content.body;
    for (const std::size_t p : page_breaks(content).before) body[p].page_break_before = true;
    x += paragraphs_xml(body, content.pictures);
    const bool header = !content.header.empty();
    x += "<w:sectPr>";
    if (header)
        x += "<w:headerReference w:type=\"default\" r:id=\"" + std::string(kHeaderRelationship) + "\"/>";
    // Without a header, the header distance falls back to 709 twips, the same value as the footer.
    x += "<w:pgSz w:w=\"" + xml_number(kPageWidth) + "\" w:h=\"" + xml_number(kPageHeight) +
         "\"/><w:pgMar w:top=\"" + xml_number(body_top(content)) + "\" w:right=\"" + xml_number(kMargin) +
         "\" w:bottom=\"" + xml_number(kMargin) + "\" w:left=\"" + xml_number(kMargin) + "\" w:header=\"" +
         xml_number(header ? kHeaderFrom : 709) + "\" w:footer=\"709\" w:gutter=\"0\"/>";
    // The page numbers start at the document's first (the element follows the margins).
    if (content.first_page_number != 1)
        x += "<w:pgNumType w:start=\"" + xml_number(content.first_page_number) + "\"/>";
    x += "</w:sectPr></w:body></w:document>";
    return x;
}

std::string header_part(const Content& content) {
    std::string x(kDeclaration);
    // The header is written against the same pictures vector as the body, so both stories share
    // the picture numbering and the relationship ids.
    x += "<w:hdr xmlns:w=\"" + std::string(kWordMain) + "\" xmlns:r=\"" + std::string(kRelationshipsBase) +
         "\"" + std::string(kDrawingNamespaces) + ">" + paragraphs_xml(content.header, content.pictures) +
         "</w:hdr>";
    return x;
}

std::string styles() {
    std::string x(kDeclaration);
    // The defaults give every run Arial at kFontHalfPoints, and every paragraph single line
    // spacing (240, auto) with nothing after it.
    x += "<w:styles xmlns:w=\"" + std::string(kWordMain) +
         "\"><w:docDefaults>"
         "<w:rPrDefault><w:rPr>"
         "<w:rFonts w:ascii=\"Arial\" w:hAnsi=\"Arial\" w:eastAsia=\"Arial\" w:cs=\"Arial\"/>"
         "<w:sz w:val=\"" +
         xml_number(kFontHalfPoints) + "\"/><w:szCs w:val=\"" + xml_number(kFontHalfPoints) +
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
    // gmtime_r (POSIX) breaks the time down in UTC, matching the Z in the format. A four-digit
    // year gives a 20-character stamp, well inside the buffer.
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
    // The lead byte fixes the length. C0 and C1 could only start overlong forms, and F5 and above
    // would pass U+10FFFF. A continuation byte or an ASCII byte used as a lead keeps length 0 and
    // fails.
    if (lead >= 0xC2 && lead <= 0xDF)
        length = 2, c = lead & 0x1F;
    else if (lead >= 0xE0 && lead <= 0xEF)
        length = 3, c = lead & 0x0F;
    else if (lead >= 0xF0 && lead <= 0xF4)
        length = 4, c = lead & 0x07;
    // A sequence cut short by the end of the string fails here.
    bool ok = length != 0 && i + length <= s.size();
    for (std::size_t k = 1; ok && k < length; ++k) {
        const auto next = static_cast<unsigned char>(s[i + k]);
        ok = (next & 0xC0) == 0x80;
        c = (c << 6) | (next & 0x3F);
    }
    // Overlong forms, surrogates and the two non-characters XML leaves out.
    ok = ok && !(length == 3 && c < 0x800) && !(length == 4 && (c < 0x10000 || c > 0x10FFFF)) &&
         !(c >= 0xD800 && c <= 0xDFFF) && c != 0xFFFE && c != 0xFFFF;
    // Only the first byte is consumed, so the bytes after it are looked at again. For example, E2
    // 82 followed by 'A' gives U+FFFD, U+FFFD, 'A'.
    if (!ok) {
        out += kReplacement;
        ++i;
        return;
    }
    out.append(s.substr(i, length));
    i += length;
}

}  // namespace

std::string xml_number(long long value) { return std::to_string(value); }

std::string xml_text(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();) {
        const char c = utf8[i];
        // Bytes from 0x80 up go through the UTF-8 check; everything below is handled one byte at a
        // time.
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
                // Newline and carriage return are dropped along with the other controls below
                // 0x20. DEL (0x7F) passes.
                if (static_cast<unsigned char>(c) >= 0x20 || c == '\t') out.push_back(c);
        }
        ++i;
    }
    return out;
}

std::vector<Part> package_parts(const Content& content, std::time_t created) {
    // "[Content_Types].xml" is placed first, as the header promises.
    std::vector<Part> parts{
        {"[Content_Types].xml", content_types(content)},
        {"_rels/.rels", package_relationships()},
        {"docProps/core.xml", core_properties(created)},
        {"docProps/app.xml", app_properties()},
        {"word/document.xml", document(content)},
        {"word/styles.xml", styles()},
        {"word/_rels/document.xml.rels", document_relationships(content)},
    };
    if (!content.header.empty()) parts.push_back({"word/header1.xml", header_part(content)});
    for (std::size_t i = 0; i < content.pictures.size(); ++i)
        parts.push_back({"word/media/" + media_name(i), content.pictures[i].png, false});
    return parts;
}

}  // namespace platform::docx
