#pragma once
// The system's reason for a failed file or process operation, worded in Polish as the programs
// speak to the user ("w jego miejscu jest folder", not "Is a directory").
#include <string>

namespace support {

// The reason of an errno. A number without a Polish wording here is named with the system's own
// text, so that nothing the system said is lost: "błąd systemu nr 123 (…)".
std::string system_reason(int error);

}  // namespace support
