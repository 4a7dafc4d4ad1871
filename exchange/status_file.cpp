#include "exchange/status_file.h"

#include "exchange/text.h"

namespace exchange {

StatusFile read_status_file(std::string_view bytes) {
    const Text text(bytes);
    return {std::string(text.line(1)), std::string(text.line(2))};
}

std::string write_status_file(const StatusFile& status) {
    return status.status + "\r\n" + status.message + "\r\n";
}

}  // namespace exchange
