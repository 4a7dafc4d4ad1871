#pragma once
// File names in the program folder, compared without regard to case.
//
// The programs of the system name one file in different cases ("qvsys.web" written by the
// application, "qvsys.WEB" opened by an engine). Every open in every program goes through
// `resolve`, so both spellings reach one file on a case-sensitive file system.
#include <filesystem>
#include <string_view>

namespace support {

// The existing entry of `folder` whose name equals `name` without regard to ASCII case;
// when there is none, folder / name exactly as given (so a new file keeps the caller's spelling).
// `name` is a plain file name; a name with a directory part is resolved part by part.
std::filesystem::path resolve(const std::filesystem::path& folder, std::string_view name);

// True when a and b are equal without regard to ASCII case.
bool iequals(std::string_view a, std::string_view b);

}  // namespace support
