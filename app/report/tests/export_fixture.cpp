#include "app/report/tests/export_fixture.h"

#include <gtest/gtest.h>

#include <QAction>
#include <algorithm>
#include <variant>

#include "app/core/tests_chain/expectations.h"
#include "app/core/tests_chain/sections.h"
#include "app/report/tests/print_fixture.h"
#include "platform/tests/package_reader.h"
#include "support/codepage.h"
#include "support/file_io.h"

namespace report_testing {

namespace {

std::string failing_name;

bool fail_after_bytes(support::WriteStep step, const std::filesystem::path& target) {
    return step == support::WriteStep::wrote_bytes && target.filename() == failing_name;
}

// The root of a part, or nullopt when it is no XML.
std::optional<xml_test::Element> tree(const std::map<std::string, std::string>& parts,
                                      const std::string& name) {
    auto parsed = xml_test::parse(parts.at(name));
    if (auto* why = std::get_if<std::string>(&parsed)) {
        ADD_FAILURE() << name << ": " << *why;
        return std::nullopt;
    }
    return std::get<xml_test::Element>(std::move(parsed));
}

}  // namespace

void checked(Report& r, int rodzaj, float N) {
    ipe300(r.c);
    compute_properties(r.c);
    r.stm(0);
    chain_test::sily(r.qv, N, 0, 0, 0, 0);
    r.qv.Rodzaj_sprawdzenia = static_cast<core::Integer>(rodzaj);
    r.qv.Zwichrzenie = 0;
}

::testing::AssertionResult checked_by_the_engines(Report& r) {
    if (auto run = chain_test::ran_to_the_end(r.c, chain_test::check_run(r.c), chain_test::kMemberEngines);
        !run)
        return run;
    r.services.messages.clear();
    if (const core::StepResult f = r.build()) return ::testing::AssertionFailure() << f->text;
    if (!r.services.messages.empty())
        return ::testing::AssertionFailure() << ::testing::PrintToString(r.services.message_texts());
    return ::testing::AssertionSuccess();
}

std::vector<std::string> exported_lines(const Report& r, const std::vector<std::string>& srodek,
                                        const std::string& wciecie) {
    const report::GraniceBlokow& g = r.g();
    std::vector<std::string> t;
    for (const std::string& l : r.lines(g.Opis_od, g.Opis_do)) t.push_back(wciecie + l);
    const auto add = [&t](const std::vector<std::string>& lines) {
        t.insert(t.end(), lines.begin(), lines.end());
    };
    add(r.lines(g.Charakterystyki_od, g.Charakterystyki_do));
    add(r.lines(g.Stal_od, g.Stal_do));
    add(r.lines(g.Sily_od, g.Sily_do));
    add(srodek);
    add(r.lines(g.Wyniki_od, g.Wyniki_do));
    return t;
}

std::optional<Dokument> open_document(const std::filesystem::path& file) {
    auto read = package_test::read_zip(file);
    if (auto* why = std::get_if<std::string>(&read)) {
        ADD_FAILURE() << file << ": " << *why;
        return std::nullopt;
    }
    Dokument d;
    d.parts = std::get<std::map<std::string, std::string>>(std::move(read));
    bool whole = true;
    for (const auto& [name, bytes] : d.parts) {
        if (!name.ends_with(".xml") && !name.ends_with(".rels")) continue;
        const auto root = tree(d.parts, name);
        if (!root) {
            whole = false;
            continue;
        }
        if (!name.ends_with(".rels")) continue;
        // Targets count from the folder of the part the relationships belong to.
        const std::string from = name.substr(0, name.find("_rels/"));
        for (const auto* r : root->all("Relationship")) {
            const std::string* target = r->attribute("Target");
            if (target == nullptr || !d.parts.count(from + *target)) {
                ADD_FAILURE() << name << ": a relationship reaches no part ("
                              << (target ? from + *target : std::string("no target")) << ")";
                whole = false;
            }
        }
    }
    if (!d.parts.count("word/document.xml")) {
        ADD_FAILURE() << "no word/document.xml";
        return std::nullopt;
    }
    const auto document = tree(d.parts, "word/document.xml");
    if (!whole || !document) return std::nullopt;
    d.paragraphs = word_test::paragraph_texts(*document);
    for (const std::string& p : d.paragraphs) {
        std::size_t start = 0;
        for (std::size_t end; (end = p.find('\n', start)) != std::string::npos; start = end + 1)
            d.lines.push_back(p.substr(start, end - start));
        d.lines.push_back(p.substr(start));
    }
    d.marked = word_test::marked_texts(*document);
    d.red = word_test::red_paragraph_texts(*document);
    d.formats = word_test::paragraph_formats(*document);
    d.pictures = word_test::placements(*document);
    if (d.parts.count("word/header1.xml")) {
        const auto header = tree(d.parts, "word/header1.xml");
        if (!header) return std::nullopt;
        d.header = word_test::marked_texts(*header);
        d.header_formats = word_test::paragraph_formats(*header);
    }
    return d;
}

std::vector<std::string> pdf_pages(const std::filesystem::path& pdf) {
    const auto txt = std::filesystem::path(pdf).replace_extension(".txt");
    EXPECT_TRUE(word_test::run("/usr/bin/pdftotext", {"-enc", "UTF-8", pdf.string(), txt.string()}));
    const std::string tekst = word_test::read_text(txt);
    std::vector<std::string> pages;
    std::size_t start = 0;
    for (std::size_t end; (end = tekst.find('\f', start)) != std::string::npos; start = end + 1)
        pages.push_back(tekst.substr(start, end - start));
    return pages;
}

std::vector<std::string> crlf_lines(const std::string& bytes) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < bytes.size()) {
        const std::size_t end = bytes.find("\r\n", start);
        if (end == std::string::npos) {
            ADD_FAILURE() << "the last line has no CR LF";
            break;
        }
        lines.push_back(bytes.substr(start, end - start));
        EXPECT_EQ(lines.back().find('\n'), std::string::npos) << "a bare line feed in line " << lines.size();
        start = end + 2;
    }
    return lines;
}

FailingWrite::FailingWrite(std::string name) {
    failing_name = std::move(name);
    support::set_write_step_hook(fail_after_bytes);
}

FailingWrite::~FailingWrite() { support::set_write_step_hook(nullptr); }

std::vector<std::string> save_text_file(Report& r, const std::string& name, const std::string& file) {
    r.services.file_answers.push_back(name);
    r.okno().mnuZapisztxt->trigger();
    EXPECT_TRUE(r.services.messages.empty()) << ::testing::PrintToString(r.services.message_texts());
    const std::string bytes = r.c.bytes(file);
    EXPECT_TRUE(support::is_valid_utf8(bytes));
    return crlf_lines(bytes);
}

std::optional<Dokument> save_document(Report& r, const std::string& name, const std::string& file) {
    r.services.file_answers.push_back(name);
    r.okno().mnuZapiszdoc->trigger();
    EXPECT_TRUE(r.services.messages.empty()) << ::testing::PrintToString(r.services.message_texts());
    return open_document(r.c.folder() / file);
}

FormyRaportu every_form(Report& r) {
    FormyRaportu f;
    for (const ui::RecordedText& t : r.texts()) f.ekran.push_back(t.text);

    RecordingPrinter drukarka;
    r.services.input_answers.push_back("Zadanie 1");
    EXPECT_TRUE(r.okno().Drukuj(drukarka, fixed_time()));
    f.druk = drukarka.all_lines();

    r.services.input_answers.push_back("Zadanie 1");
    r.services.file_answers.push_back("linie.wyn");
    r.okno().mnuZapisztxt->trigger();
    f.plik = crlf_lines(r.c.bytes("linie.wyn"));

    r.services.input_answers.push_back("Zadanie 1");
    r.services.file_answers.push_back("linie.docx");
    r.okno().mnuZapiszdoc->trigger();
    const auto dokument = open_document(r.c.folder() / "linie.docx");
    EXPECT_TRUE(dokument);
    if (dokument) f.dokument = dokument->lines;
    EXPECT_TRUE(r.services.messages.empty()) << ::testing::PrintToString(r.services.message_texts());
    return f;
}

void expect_in_every_form(Report& r, const std::vector<std::string>& linie) {
    const auto has_line = [](const std::vector<std::string>& w, const std::string& l) {
        return std::any_of(w.begin(), w.end(), [&](const std::string& t) { return t.ends_with(l); });
    };
    const FormyRaportu f = every_form(r);
    for (const auto* forma : {&f.ekran, &f.druk, &f.plik, &f.dokument})
        for (const std::string& l : linie)
            EXPECT_TRUE(has_line(*forma, l)) << l << ::testing::PrintToString(*forma);
}

}  // namespace report_testing
