#pragma once
// A zip archive built in memory with libzip, so that it reaches the disk in one write (through
// support::write_user_file) and never half-made.
#include <string>
#include <vector>

#include "platform/docx_parts.h"
#include "support/result.h"

namespace platform {

struct ZipFailure {
    std::string text;  // libzip's reason
};

// The archive's bytes holding `parts` in their order (deflated, or stored where a part says it
// is compressed already), or libzip's reason.
support::Result<std::string, ZipFailure> zip_parts(const std::vector<docx::Part>& parts);

}  // namespace platform
