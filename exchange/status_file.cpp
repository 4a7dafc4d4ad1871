#include "exchange/status_file.h"

#include "exchange/text.h"

namespace exchange {

StatusFile read_status_file(std::string_view bytes) {
    const Text text(bytes);
    return {std::string(text.line(1)), std::string(text.line(2))};
}

std::string write_status_file(const StatusFile& status) { return status.status + "\r\n" + status.message + "\r\n"; }

std::string status_item(std::string_view bytes) {
    // A lone CR ends a line for this reader too.
    std::string_view line = bytes.substr(0, bytes.find_first_of("\r\n"));
    while (!line.empty() && (line.front() == ' ' || line.front() == '\t')) line.remove_prefix(1);
    if (!line.empty() && line.front() == '"') {
        line.remove_prefix(1);
        return std::string(line.substr(0, line.find('"')));
    }
    return std::string(line.substr(0, line.find(',')));
}

}  // namespace exchange
