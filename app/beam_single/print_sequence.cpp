/*
 * Runs one print of a beam page through an external renderer and turns the outcome into a message.
 * drukuj_strone writes the page to memory and asks for a PDF name when no printer is set up. It
 * then deletes the old result, writes the job and plot files into the program folder, starts the
 * renderer there and waits for it. W_X.TXT is then read through czytaj_W_X and komunikat_wyniku.
 * Pages count as printed only when the result shows they were drawn.
 */
#include "app/beam_single/print_sequence.h"

#include <charconv>
#include <sstream>
#include <system_error>

#include "app/core/page_header.h"
#include "app/core/save_file.h"
#include "exchange/plot_result_codes.h"
#include "support/file_io.h"
#include "support/file_names.h"
#include "support/number_format.h"
#include "support/text_lines.h"
#include "ui/services.h"

namespace beam_single {

namespace {

namespace fs = std::filesystem;

constexpr const char* kPlikZadania = "W_TJ.txt";
constexpr const char* kPlikRysunku = "SCRATCH";
constexpr const char* kPlikWyniku = "W_X.TXT";
constexpr const char* kRenderer = "Drovix";

Message blad_nr(int numer, const support::Locale& locale) {
    return {"Blad nr " + support::format_mask(numer, "#####", locale), ui::vbExclamation, kDrukuj};
}

std::optional<std::string> zawartosc(const fs::path& plik) {
    std::string bytes;
    // Any nonzero return counts as no file, which is then reported as error 53.
    if (support::read_file(plik, bytes) != 0) return std::nullopt;
    return bytes;
}

}  // namespace

void pisz_W_TJ(std::ostream& out, TrybDruku tryb, const fs::path& folder,
               const std::optional<fs::path>& pdf) {
    // The mode is written as its integer; drukarka_domyslna gives "-1, 0.85, 0.5, 1.0".
    support::write_line(out, std::to_string(static_cast<int>(tryb)) + ", 0.85, 0.5, 1.0");
    support::write_line(out, (folder / kPlikRysunku).generic_string());
    if (pdf) support::write_line(out, pdf->generic_string());
}

std::optional<int> czytaj_W_X(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) return std::nullopt;
    const auto last = text.find_last_not_of(" \t\r\n");
    // Surrounding whitespace is trimmed; " 3\r\n" gives 3, while "3 pages" gives nullopt because
    // from_chars must consume the whole rest.
    const std::string_view number = text.substr(first, last - first + 1);
    int value = 0;
    const auto [end, ec] = std::from_chars(number.data(), number.data() + number.size(), value);
    if (ec != std::errc() || end != number.data() + number.size()) return std::nullopt;
    return value;
}

std::optional<Message> komunikat_wyniku(std::optional<int> wynik, const fs::path& pdf,
                                        const support::Locale& locale) {
    if (!wynik) return blad_nr(kBladBrakPliku, locale);
    if (*wynik >= 0) return std::nullopt;
    if (*wynik == exchange::plot_result::kPrintedToPdf)
        return Message{"Brak drukarki: wydruk zapisano do pliku " + pdf.generic_string() + ".",
                       ui::vbInformation, kDrukuj};
    // The renderer's own failure: its number and what the number means.
    Message m = blad_nr(*wynik, locale);
    // For a code that describe leaves empty, the box shows only the number.
    if (const std::string opis = exchange::plot_result::describe(*wynik); !opis.empty())
        m.text += ": " + opis;
    return m;
}

std::optional<Message> drukuj_strone(TrybDruku tryb, const std::string& nazwa_zadania, core::Context& ctx,
                                     const std::function<int(std::ostream&)>& pisz_scratch,
                                     core::Integer& Numer_strony, const Renderer& renderer) {
    std::error_code ec;
    const fs::path folder = fs::absolute(ctx.program_dir, ec);
    if (ec) return blad_nr(kBladBrakFolderu, ctx.locale);

    core::NumeracjaStron numeracja(Numer_strony);
    std::ostringstream rysunek;
    const int strony = pisz_scratch(rysunek);
    // Without a printer the page goes into a PDF file the user names, as the report's printing
    // asks for it; a metafile's name the renderer asks for itself.
    std::optional<fs::path> pdf;
    const bool na_drukarke = tryb != TrybDruku::plik_emf;
    // An empty jest_drukarka skips the question. A Cancel here returns with no message and nothing
    // written.
    if (na_drukarke && renderer.jest_drukarka && !renderer.jest_drukarka()) {
        pdf = core::zapytaj_o_plik(ctx, core::plik_pdf(core::nazwa_pliku(nazwa_zadania, "belka") + ".pdf"));
        if (!pdf) return std::nullopt;
    }

    // A result left by an earlier print must not pass for this one's.
    const fs::path wynik = support::resolve(folder, kPlikWyniku);
    // The removal's error is ignored, since a missing file is expected; only a file still present
    // stops the print.
    fs::remove(wynik, ec);
    if (fs::exists(wynik, ec)) return blad_nr(kBladDostepuDoPliku, ctx.locale);

    std::ostringstream zadanie;
    pisz_W_TJ(zadanie, tryb, folder, pdf);
    if (support::write_user_file(support::resolve(folder, kPlikZadania), zadanie.str()))
        return blad_nr(kBladDostepuDoPliku, ctx.locale);
    if (support::write_user_file(support::resolve(folder, kPlikRysunku), rysunek.str()))
        return blad_nr(kBladDostepuDoPliku, ctx.locale);

    const fs::path program = support::resolve(folder, kRenderer);
    if (!fs::is_regular_file(program, ec)) return blad_nr(kBladBrakPliku, ctx.locale);
    // The renderer finds its job by the bare name in its working folder, the program folder.
    fs::current_path(folder, ec);
    if (ec) return blad_nr(kBladBrakFolderu, ctx.locale);
    const auto started = renderer.uruchom(program, {});
    if (std::holds_alternative<platform::StartFailure>(started))
        return blad_nr(kBladDostepuDoPliku, ctx.locale);
    // The -1 waits without limit; the wait's return is unused, and the outcome comes only from
    // W_X.TXT.
    renderer.czekaj(static_cast<core::Long>(std::get<long>(started)), -1);

    const auto tekst = zawartosc(support::resolve(folder, kPlikWyniku));
    const std::optional<int> kod = tekst ? czytaj_W_X(*tekst) : std::nullopt;
    // The pages count for a positive result or for the PDF fallback; 0 or a failure leaves
    // Numer_strony as it was.
    if (kod && (*kod > 0 || *kod == exchange::plot_result::kPrintedToPdf)) numeracja.printed(strony);
    // Without a PDF chosen here, the message names the renderer's fallback file in the program
    // folder.
    return komunikat_wyniku(kod, pdf.value_or(folder / exchange::plot_result::kPdfFallbackName), ctx.locale);
}

}  // namespace beam_single
