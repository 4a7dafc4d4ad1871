#include "platform/tests/word_fixture.h"

#include <gtest/gtest.h>

#include <variant>

#include "platform/process.h"
#include "platform/tests/package_reader.h"
#include "support/file_io.h"

namespace word_test {

std::optional<SavedDocument> save_and_open(platform::WordDocument& doc, const std::filesystem::path& file) {
    if (const auto failure = doc.SaveAs(file)) {
        ADD_FAILURE() << failure->text;
        return std::nullopt;
    }
    auto read = package_test::read_zip(file);
    if (auto* why = std::get_if<std::string>(&read)) {
        ADD_FAILURE() << file << ": " << *why;
        return std::nullopt;
    }
    SavedDocument saved{std::move(std::get<0>(read)), {}};
    const auto main = saved.parts.find("word/document.xml");
    if (main == saved.parts.end()) {
        ADD_FAILURE() << "no word/document.xml";
        return std::nullopt;
    }
    auto tree = xml_test::parse(main->second);
    if (auto* why = std::get_if<std::string>(&tree)) {
        ADD_FAILURE() << "word/document.xml: " << *why;
        return std::nullopt;
    }
    saved.document = std::move(std::get<xml_test::Element>(tree));
    return saved;
}

namespace {

// The text of every paragraph of the body, or of those with a red run only.
std::vector<std::string> texts_of(const xml_test::Element& document, bool red_only) {
    std::vector<std::string> texts;
    const auto* body = document.child("w:body");
    if (body == nullptr) return texts;
    for (const auto& p : body->children) {
        if (p.name != "w:p") continue;
        std::string text;
        bool red = false;
        for (const auto& run : p.children) {
            if (run.name != "w:r") continue;
            for (const auto& piece : run.children) {
                if (piece.name == "w:t") text += piece.text;
                if (piece.name == "w:tab") text += '\t';
                if (piece.name != "w:rPr") continue;
                const auto* colour = piece.child("w:color");
                const std::string* value = colour ? colour->attribute("w:val") : nullptr;
                red = red || (value && *value == "FF0000");
            }
        }
        if (red || !red_only) texts.push_back(text);
    }
    return texts;
}

}  // namespace

std::vector<std::string> paragraph_texts(const xml_test::Element& document) {
    return texts_of(document, false);
}
std::vector<std::string> red_paragraph_texts(const xml_test::Element& document) {
    return texts_of(document, true);
}

namespace {

long long number(const xml_test::Element* e) { return e ? std::stoll(e->text) : -1; }
long long number(const std::string* s) { return s ? std::stoll(*s) : -1; }
std::string text(const std::string* s) { return s ? *s : std::string(); }

// One anchor's place, size, picture, wrapping and visibility.
Placement placement(const xml_test::Element& anchor) {
    Placement p;
    const auto* h = anchor.child("wp:positionH");
    const auto* v = anchor.child("wp:positionV");
    const auto* extent = anchor.child("wp:extent");
    const auto* doc_pr = anchor.child("wp:docPr");
    if (h) p.h_from = text(h->attribute("relativeFrom")), p.x_emu = number(h->child("wp:posOffset"));
    if (v) p.v_from = text(v->attribute("relativeFrom")), p.y_emu = number(v->child("wp:posOffset"));
    if (extent) p.cx_emu = number(extent->attribute("cx")), p.cy_emu = number(extent->attribute("cy"));
    if (doc_pr) p.name = text(doc_pr->attribute("name")), p.hidden = text(doc_pr->attribute("hidden")) == "1";
    const auto blips = anchor.all("a:blip");
    if (!blips.empty()) p.relationship = text(blips.front()->attribute("r:embed"));
    for (const auto& c : anchor.children)
        if (c.name.starts_with("wp:wrap")) p.wrap = c.name;
    p.behind = text(anchor.attribute("behindDoc")) == "1";
    return p;
}

}  // namespace

std::vector<Placement> placements(const xml_test::Element& document) {
    std::vector<Placement> found;
    const auto* body = document.child("w:body");
    if (body == nullptr) return found;
    std::size_t paragraph = 0;
    for (const auto& para : body->children) {
        if (para.name != "w:p") continue;
        for (const auto* anchor : para.all("wp:anchor")) {
            found.push_back(placement(*anchor));
            found.back().paragraph = paragraph;
        }
        ++paragraph;
    }
    return found;
}

platform::RgbImage section_drawing() {
    return bitmap_test::picture(160, 160, [](int x, int y) {
        const bool frame = x < 2 || y < 2 || x > 157 || y > 157;
        const bool flange = x >= 40 && x < 120 && ((y >= 30 && y < 42) || (y >= 118 && y < 130));
        const bool web = x >= 75 && x < 85 && y >= 42 && y < 118;
        if (frame) return bitmap_test::Colour{0, 0, 0};
        if (flange || web) return bitmap_test::Colour{0, 0, 128};
        return bitmap_test::Colour{255, 255, 255};
    });
}

platform::RgbImage colour_picture() {
    return bitmap_test::picture(120, 80, [](int x, int y) {
        if (std::abs(x * 80 - y * 120) < 120) return bitmap_test::Colour{255, 0, 0};
        return bitmap_test::Colour{static_cast<std::uint8_t>(2 * x), static_cast<std::uint8_t>(3 * y), 200};
    });
}

std::filesystem::path write_bmp(const std::filesystem::path& folder, const std::string& name,
                                const platform::RgbImage& image, bitmap_test::BmpForm form) {
    const auto path = folder / name;
    bitmap_test::write_file(path, bitmap_test::bmp_bytes(image, form));
    return path;
}

// Header lines, Greek letters, characters XML escapes, a description after 60 blanks.
const std::vector<std::string> kSampleLines{
    "Kastrel 2007 - sprawdzanie przekrojów i elementów stalowych",
    "wg PN-90/B-03200",
    std::string(60, ' ') + "Dwuteownik IPE 200 <&> \"S235\"",
    "Współczynniki: \u03B1px = 1.120    \u03C6 = 0.853    \u03BC = 0.7    \u03A6L = 0.91",
};

std::filesystem::path write_sample_document(const std::filesystem::path& folder) {
    const auto section = write_bmp(folder, "qvrys1.bmp", section_drawing(), {4});
    const auto colours = write_bmp(folder, "qvrys3.bmp", colour_picture(), {24});
    const auto hidden = write_bmp(folder, "qvrys0.bmp",
                                  bitmap_test::picture(40, 40, [](int, int) { return kSampleHidden; }), {24});
    platform::WordDocument doc;
    const auto lines = [&doc](int from, int to) {
        for (int i = from; i <= to; ++i) doc.Range().InsertAfter("Wiersz " + std::to_string(i) + "\r\n");
    };
    for (const auto& line : kSampleLines) doc.Range().InsertAfter(line + "\r\n");
    auto shapes = doc.Shapes();
    EXPECT_TRUE(shapes.AddPicture(section, false, true));
    lines(1, 10);
    EXPECT_TRUE(shapes.AddPicture(colours, false, true));
    EXPECT_TRUE(shapes.AddPicture(hidden, false, true));
    lines(11, 30);
    if (auto second = shapes.Item("Picture 2")) second->IncrementLeft(kSampleLeft2_pt);
    if (auto third = shapes.Item("Picture 3")) third->IncrementLeft(kSampleLeft3_pt);
    if (auto fourth = shapes.Item("Picture 4")) fourth->Visible(false);
    const auto file = folder / "raport.docx";
    if (const auto failure = doc.SaveAs(file)) ADD_FAILURE() << failure->text;
    return file;
}

bool run(const std::filesystem::path& program, const std::vector<std::string>& args) {
    auto started = platform::start_program(program, args);
    if (auto* failure = std::get_if<platform::StartFailure>(&started)) {
        ADD_FAILURE() << failure->text;
        return false;
    }
    const long pid = std::get<long>(started);
    platform::wait_for_process(pid, 120000);
    // A process we reaped is no child of ours any more; one still running is.
    if (platform::wait_for_process(pid, 0) == -1) {
        ADD_FAILURE() << program << " did not end";
        return false;
    }
    return true;
}

std::string read_text(const std::filesystem::path& file) {
    std::string bytes;
    support::read_file(file, bytes);  // empty on failure
    return bytes;
}

std::map<std::string, std::string> snapshot(const std::filesystem::path& folder) {
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        const auto name = std::filesystem::relative(entry.path(), folder).string();
        if (entry.is_directory()) {
            files[name + "/"];
            continue;
        }
        files[name] = read_text(entry.path());
    }
    return files;
}

}  // namespace word_test
