#pragma once
// What the export tests share: a saved document opened as its parts (each checked to be XML and
// every relationship to reach a part), the text of a file split at CR LF, the folder's files, and a
// save that fails after its bytes were written.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "app/report/tests/report_fixture.h"
#include "platform/tests/word_fixture.h"
#include "platform/tests/xml_tree.h"

namespace report_testing {

// An IPE 300 of the given check kind under N alone, its properties computed by Ferrad and
// nothing else computed.
void checked(Report& r, int rodzaj, float N);

// The member check of the case through the real engines, then the report built with no message.
::testing::AssertionResult checked_by_the_engines(Report& r);

// The report's lines in the order both exports write them: description (each line after
// `wciecie`), properties, steel, forces, `srodek`, results.
std::vector<std::string> exported_lines(const Report& r, const std::vector<std::string>& srodek,
                                        const std::string& wciecie = {});

struct Dokument {
    std::map<std::string, std::string> parts;  // by name inside the package
    std::vector<std::string> paragraphs;       // of the body, in order; line breaks as '\n'
    std::vector<std::string> lines;            // the same split at the line breaks
    std::vector<std::string> marked;           // the paragraphs with their fonts marked (word_fixture.h)
    std::vector<std::string> red;              // the paragraphs in red (a failing check)
    std::vector<word_test::ParagraphFormat> formats;
    std::vector<word_test::Placement> pictures;
    std::vector<std::string> header;  // the page header's paragraphs, fonts marked; none without one
    std::vector<word_test::ParagraphFormat> header_formats;
};

// The built report saved through "Zapisz jako &txt" under `name` (the save dialog's answer): the
// lines of `file`, checked to be UTF-8 and to end each with CR LF.
std::vector<std::string> save_text_file(Report& r, const std::string& name, const std::string& file);

// The built report saved through "Zapisz jako dokum. &Word'a 97" under `name`, and `file` opened.
std::optional<Dokument> save_document(Report& r, const std::string& name, const std::string& file);

// The .docx saved as `file`; fails the test (nullopt) when it cannot be read, a part is no XML or a
// relationship names a part the package has not got.
std::optional<Dokument> open_document(const std::filesystem::path& file);

// The text of each page of a PDF, as pdftotext gives it.
std::vector<std::string> pdf_pages(const std::filesystem::path& pdf);

// The lines of every form of the built report: the screen's texts as drawn, the printout's lines,
// the text file ("linie.wyn") and the document ("linie.docx"), saved with no message.
struct FormyRaportu {
    std::vector<std::string> ekran, druk, plik, dokument;
};
FormyRaportu every_form(Report& r);

// Each of `linie` ends a line of every form of the built report (an indent differs between them):
// the screen, the printout, the text file and the document; the stored lines are the caller's to
// check.
void expect_in_every_form(Report& r, const std::vector<std::string>& linie);

// Lines of a text ending each with CR LF; fails the test at a bare line feed or a missing last end.
std::vector<std::string> crlf_lines(const std::string& bytes);

// The size in EMU of `points` points (1 pt = 12700 EMU).
constexpr long long emu(double points) { return static_cast<long long>(points * 12700); }

// While it lives, every file write whose target is named `name` fails after its bytes were
// written to the temporary file, as a full disk would fail it.
class FailingWrite {
public:
    explicit FailingWrite(std::string name);
    ~FailingWrite();
    FailingWrite(const FailingWrite&) = delete;
    FailingWrite& operator=(const FailingWrite&) = delete;
};

}  // namespace report_testing
