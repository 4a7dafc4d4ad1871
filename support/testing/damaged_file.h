#pragma once
// Damaged files for the tests of the programs' readers: what a program may find under the name of
// a file it reads (a folder, a pipe, a link to an endless device, a file over the size limit, an
// empty one, one huge line, bytes that are neither UTF-8 nor Windows-1250 text, a file cut short),
// and a record of a whole folder to see afterwards that nothing in it was lost or changed.
#include <filesystem>
#include <map>
#include <string>
#include <string_view>

namespace support::testing {

enum class Damage { folder, fifo, dev_zero, too_large, empty, huge_line, invalid_bytes, truncated };
inline constexpr Damage kEveryDamage[] = {Damage::folder,        Damage::fifo,     Damage::dev_zero,
                                          Damage::too_large,     Damage::empty,    Damage::huge_line,
                                          Damage::invalid_bytes, Damage::truncated};

// The damage's name, for a test's trace.
const char* damage_name(Damage damage);

// Puts `damage` in the place of `path` (removing what stood there), made where it needs one from the
// file's sound content `sound`: a folder (holding a file), a pipe without a writer, a link to
// /dev/zero, `sound` grown (sparse) to one byte past the input size limit, nothing, 2 MiB of
// digits without a line end, one line of bytes invalid in UTF-8 and undefined in Windows-1250
// (0x81, 0x98 ...), or `sound` cut to half its length.
void damage_file(const std::filesystem::path& path, Damage damage, std::string_view sound);

// Every entry of `folder` (not inside its subfolders) by name: a regular file by its bytes, a
// link by its target, anything else by its kind. Reading never waits on a pipe.
std::map<std::string, std::string> folder_record(const std::filesystem::path& folder);

}  // namespace support::testing
