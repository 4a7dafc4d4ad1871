#pragma once
// File names in the program folder, compared without regard to case.
//
// The programs of the system have always named some files in different cases ("qvsys.web"
// written by the application, "qvsys.WEB" opened by an engine). Every open in every program goes
// through `resolve`, so that any spelling reaches the one file on a case-sensitive file system.
// The usual path costs one lookup: the programs that share a file ask for it by the one spelling
// it is created under (exchange/file_names.h, the shipped catalogues' names), so the exact name
// is found at once; the folder is read only when the exact name is missing (a file written in
// another case by an older version, or by hand).
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace support {

// The existing entry of `folder` whose name equals `name`: the exact name first, then one whose
// name equals it without regard to ASCII case (the folder read through); when there is none,
// folder / name exactly as given (so a new file keeps the caller's spelling).
// `name` is a plain file name; a name with a directory part is resolved part by part.
std::filesystem::path resolve(const std::filesystem::path& folder, std::string_view name);

// The name of an entry of `folder` equal to `name` without regard to ASCII case, the folder read
// through once (the last resort of a lookup whose exact name is missing); nothing when there is
// none or the folder cannot be read.
std::optional<std::string> find_in_folder(const std::filesystem::path& folder, std::string_view name);

// The system path of the file `name` of `folder`, built as a plain string (no path object: the
// engines name a dozen files per start): the name alone for the working folder (an empty folder
// or "."), else the folder, a separator and the name.
std::string path_in_folder(const std::filesystem::path& folder, std::string_view name);

// True when a and b are equal without regard to ASCII case.
bool iequals(std::string_view a, std::string_view b);

}  // namespace support
