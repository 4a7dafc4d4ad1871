#include "platform/tests/word_fixture.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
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

// The paragraphs of the body, or of the root itself (a header part).
std::vector<const xml_test::Element*> paragraphs_of(const xml_test::Element& document) {
    std::vector<const xml_test::Element*> paragraphs;
    const auto* body = document.child("w:body");
    for (const auto& p : (body ? *body : document).children)
        if (p.name == "w:p") paragraphs.push_back(&p);
    return paragraphs;
}

std::string value_of(const xml_test::Element* e) {
    const std::string* v = e ? e->attribute("w:val") : nullptr;
    return v ? *v : std::string();
}

// The text of a run, with its fonts marked or plain; a tab that places a picture is no text.
std::string run_text(const xml_test::Element& run, bool marked) {
    std::string text;
    const bool picture = run.child("w:drawing") != nullptr;
    for (const auto& piece : run.children) {
        if (piece.name == "w:t") text += piece.text;
        if (piece.name == "w:tab" && !picture) text += '\t';
        if (piece.name == "w:br") text += '\n';
    }
    const auto* properties = run.child("w:rPr");
    if (!marked || properties == nullptr || text.empty()) return text;
    if (value_of(properties->child("w:vertAlign")) == "subscript") text = "_{" + text + "}";
    if (properties->child("w:u")) text = "<u>" + text + "</u>";
    if (const auto* size = properties->child("w:sz"))
        text = "<" + std::to_string(std::stoi(value_of(size)) / 2) + " pt>" + text + "</>";
    return text;
}

bool red(const xml_test::Element& run) {
    const auto* properties = run.child("w:rPr");
    return properties && value_of(properties->child("w:color")) == "FF0000";
}

// The text of every paragraph, or of those with a red run only.
std::vector<std::string> texts_of(const xml_test::Element& document, bool red_only, bool marked) {
    std::vector<std::string> texts;
    for (const auto* p : paragraphs_of(document)) {
        std::string text;
        bool any_red = false;
        for (const auto& piece : p->children) {
            if (piece.name == "w:r") {
                text += run_text(piece, marked);
                any_red = any_red || red(piece);
            }
            if (piece.name == "w:fldSimple") text += marked ? "{PAGE}" : "";
        }
        if (any_red || !red_only) texts.push_back(text);
    }
    return texts;
}

}  // namespace

std::vector<std::string> paragraph_texts(const xml_test::Element& document) {
    return texts_of(document, false, false);
}
std::vector<std::string> red_paragraph_texts(const xml_test::Element& document) {
    return texts_of(document, true, false);
}
std::vector<std::string> marked_texts(const xml_test::Element& document) {
    return texts_of(document, false, true);
}

std::vector<ParagraphFormat> paragraph_formats(const xml_test::Element& document) {
    std::vector<ParagraphFormat> formats;
    for (const auto* p : paragraphs_of(document)) {
        ParagraphFormat f;
        if (const auto* properties = p->child("w:pPr")) {
            f.keep_with_next = properties->child("w:keepNext") != nullptr;
            f.keep_together = properties->child("w:keepLines") != nullptr;
            f.page_break_before = properties->child("w:pageBreakBefore") != nullptr;
            const auto* border = properties->child("w:pBdr");
            f.rule_below = border && value_of(border->child("w:bottom")) == "dashed";
            if (const auto* tabs = properties->child("w:tabs"))
                for (const auto& t : tabs->children)
                    f.tabs.emplace_back(value_of(&t), std::stoll(*t.attribute("w:pos")));
        }
        formats.push_back(std::move(f));
    }
    return formats;
}

namespace {

long long number(const xml_test::Element* e) { return e ? std::stoll(e->text) : -1; }
long long number(const std::string* s) { return s ? std::stoll(*s) : -1; }
std::string text(const std::string* s) { return s ? *s : std::string(); }

// One picture's size, name, picture and visibility, and an anchored one's place and wrapping.
Placement placement(const xml_test::Element& frame) {
    Placement p;
    p.in_line = frame.name == "wp:inline";
    const auto* h = frame.child("wp:positionH");
    const auto* v = frame.child("wp:positionV");
    const auto* extent = frame.child("wp:extent");
    const auto* doc_pr = frame.child("wp:docPr");
    if (h) p.h_from = text(h->attribute("relativeFrom")), p.x_emu = number(h->child("wp:posOffset"));
    if (v) p.v_from = text(v->attribute("relativeFrom")), p.y_emu = number(v->child("wp:posOffset"));
    if (extent) p.cx_emu = number(extent->attribute("cx")), p.cy_emu = number(extent->attribute("cy"));
    if (doc_pr) p.name = text(doc_pr->attribute("name")), p.hidden = text(doc_pr->attribute("hidden")) == "1";
    const auto blips = frame.all("a:blip");
    if (!blips.empty()) p.relationship = text(blips.front()->attribute("r:embed"));
    for (const auto& c : frame.children)
        if (c.name.starts_with("wp:wrap")) p.wrap = c.name;
    p.behind = text(frame.attribute("behindDoc")) == "1";
    return p;
}

}  // namespace

std::vector<Placement> placements(const xml_test::Element& document) {
    std::vector<Placement> found;
    const auto paragraphs = paragraphs_of(document);
    const auto formats = paragraph_formats(document);
    for (std::size_t i = 0; i < paragraphs.size(); ++i) {
        // Where the line stands [twips] as a word processor lays it out: a tab goes to the first
        // stop right of it, a picture takes its width; after text it is not known here (-1).
        std::vector<long long> stops;
        for (const auto& [alignment, position] : formats[i].tabs) stops.push_back(position);
        long long x = 0;
        for (const auto& run : paragraphs[i]->children) {
            if (run.name != "w:r") continue;
            for (const auto& piece : run.children) {
                if (piece.name == "w:br") x = 0;
                if (piece.name == "w:t") x = -1;
                if (piece.name != "w:tab" || x < 0) continue;
                const auto next = std::upper_bound(stops.begin(), stops.end(), x);
                x = next == stops.end() ? -1 : *next;
            }
            for (const auto* frame : run.all("wp:anchor")) {
                found.push_back(placement(*frame));
                found.back().paragraph = i;
            }
            for (const auto* frame : run.all("wp:inline")) {
                Placement p = placement(*frame);
                p.paragraph = i;
                p.x_emu = x < 0 ? -1 : x * 635;  // 635 EMU a twip
                const auto* properties = run.child("w:rPr");
                const auto* position = properties ? properties->child("w:position") : nullptr;
                p.y_emu = position ? -std::stoll(value_of(position)) * 6350 : 0;  // half-points
                if (x >= 0) x += p.cx_emu / 635;
                found.push_back(std::move(p));
            }
        }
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
    doc.Header().InsertAfter("Kastrel 2007\r\n", {.Size = 8});
    doc.HeaderParagraphs().Last().DashedRuleBelow();
    doc.Header().InsertAfter("\r\n");
    doc.HeaderParagraphs().Last().TabStopsAdd(platform::WordDocument::text_width_pt(),
                                              platform::WordTabAlignment::Right);
    doc.Header().InsertAfter("Hala A\tStrona ", {.Size = 8});
    doc.Header().InsertPageNumber({.Size = 8});
    const auto lines = [&doc](int from, int to) {
        for (int i = from; i <= to; ++i) doc.Range().InsertAfter("Wiersz " + std::to_string(i) + "\r\n");
    };
    for (const auto& line : kSampleLines) doc.Range().InsertAfter(line + "\r\n");
    auto shapes = doc.Shapes();
    EXPECT_TRUE(shapes.AddPicture(section, false, true));
    doc.Range().InsertAfter("\r\n");
    lines(1, 10);
    EXPECT_TRUE(shapes.AddPicture(colours, false, true));
    EXPECT_TRUE(shapes.AddPicture(hidden, false, true));
    doc.Range().InsertAfter("\r\n");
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

namespace word_test {

namespace {

// The profile Writer's first start made, for the Writer installed now (a new one makes its own).
std::filesystem::path made_profile(const std::filesystem::path& soffice) {
    struct stat program {};
    const long long stamp =
        ::stat(soffice.c_str(), &program) == 0 ? program.st_mtime : 0;  // follows the link
    // Beside the build's program folder: build/office-profile.
    return std::filesystem::path(PROGRAM_DIR).parent_path() / "office-profile" /
           ("writer-" + std::to_string(stamp));
}

std::string url(const std::filesystem::path& folder) { return "file://" + folder.string(); }

// Writer converting `document` with the profile `profile`.
bool convert(const std::filesystem::path& soffice, const std::filesystem::path& profile,
             const std::filesystem::path& document) {
    return run(soffice, {"--headless", "--norestore", "-env:UserInstallation=" + url(profile), "--convert-to",
                         "pdf", "--outdir", document.parent_path().string(), document.string()});
}

// While it lives, no other test process makes or copies the shared profile.
class ProfileLock {
public:
    explicit ProfileLock(const std::filesystem::path& file)
        : fd_(::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644)) {
        if (fd_ >= 0) ::flock(fd_, LOCK_EX);
    }
    ~ProfileLock() {
        if (fd_ >= 0) ::close(fd_);
    }
    ProfileLock(const ProfileLock&) = delete;
    ProfileLock& operator=(const ProfileLock&) = delete;

private:
    int fd_;
};

}  // namespace

std::optional<std::filesystem::path> convert_to_pdf(const std::filesystem::path& document) {
    const std::filesystem::path soffice = "/usr/bin/soffice";
    const auto shared = made_profile(soffice);
    const auto own = document.parent_path() / "writer-profile";
    std::error_code ec;
    std::filesystem::create_directories(shared.parent_path(), ec);
    bool converted = false;
    {
        ProfileLock lock(shared.parent_path() / "lock");
        if (!std::filesystem::exists(shared / "user")) {
            // The first conversion makes the profile, in a folder that takes its name once whole.
            const auto making = shared.string() + ".making";
            std::filesystem::remove_all(making, ec);
            converted = convert(soffice, making, document);
            if (converted) std::filesystem::rename(making, shared, ec);
        }
    }
    if (!converted) {
        std::filesystem::remove_all(own, ec);
        std::filesystem::copy(shared, own, std::filesystem::copy_options::recursive, ec);
        if (ec) ADD_FAILURE() << "cannot copy the Writer profile " << shared << ": " << ec.message();
        converted = convert(soffice, own, document);
    }
    auto pdf = document;
    pdf.replace_extension(".pdf");
    if (!converted || !std::filesystem::exists(pdf)) {
        ADD_FAILURE() << "LibreOffice made no PDF of " << document;
        return std::nullopt;
    }
    return pdf;
}

}  // namespace word_test
