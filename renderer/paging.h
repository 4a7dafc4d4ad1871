#pragma once
// File names of further metafile pages and the page number of the page-header file.
#include <filesystem>
#include <string>

namespace renderer {

// The file of metafile page n (1, 2, ...) of an output: "_n" before the first "." of the file
// name ($a1.emf, $a1_1.emf, $a1_2.emf); a name without a "." is cut at its first "_", or has
// "_n" appended when it has none. Only the file-name part changes, whatever the folders
// are called, and n has as many digits as it needs (a job has ten pages at most: plot_bounds.h).
std::filesystem::path metafile_page_name(const std::filesystem::path& output, int n);

// In a header text line holding "Strona": raises the page number by 1 and writes it right-aligned
// in the four characters after the first "Strona", as far as the line has characters there.
// Returns false, changing nothing, when the line holds no "Strona".
bool number_header_page(std::u32string& text, int& page_number);

}  // namespace renderer
