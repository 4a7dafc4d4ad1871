#pragma once
// The status file qvsys.kom (`Status_obliczen`): two text lines that every engine reads at its
// start and rewrites at its end, so that the first failure of a chain reaches the design
// application unchanged.
#include <string>
#include <string_view>

namespace exchange {

struct StatusFile {
    // Line 1: "0" while every step succeeded; else a code, blanks and a text. A status that
    // begins with "0" and goes on ("0 BRAK SIL WEWNETRZNYCH") is a success with a remark.
    std::string status = "0";
    // Line 2: the message line, which no engine interprets and every engine passes on.
    std::string message;

    // True only for exactly "0": "0 BRAK SIL WEWNETRZNYCH" is a success for the design
    // application but stops every later engine.
    bool ok() const { return status == "0"; }
    friend bool operator==(const StatusFile&, const StatusFile&) = default;
};

// Lines 1 and 2 whole (empty where the file has fewer).
StatusFile read_status_file(std::string_view text);
std::string write_status_file(const StatusFile& status);

}  // namespace exchange
