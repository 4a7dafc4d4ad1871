#pragma once
// A zip archive built in memory (deflate and CRC-32 of zlib), so that it reaches the disk in one
// write (through support::write_user_file) and never half-made. Plain zip: no zip64, so at most
// 65535 parts and 4 GiB.
#include <string>
#include <vector>

#include "platform/docx_parts.h"
#include "support/result.h"

namespace platform {

struct ZipFailure {
    std::string text;  // why, for the user
};

// The archive's bytes holding `parts` in their order (deflated, or stored where a part says it
// is compressed already), their names in UTF-8, dated now; or why not.
support::Result<std::string, ZipFailure> zip_parts(const std::vector<docx::Part>& parts);

}  // namespace platform
