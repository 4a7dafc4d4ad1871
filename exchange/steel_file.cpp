#include "exchange/steel_file.h"

#include "exchange/text_writer.h"
#include "support/number_format.h"

namespace exchange {

namespace {

constexpr const char* kRibsHeader = "ROZSTAW ZEBER POPRZECZNYCH W mm";

}  // namespace

SteelFile read_steel_file(std::string_view bytes) {
    const Text text(bytes);
    return {text.real(1), text.real(2), text.real(3)};
}

std::optional<Refusal> refusal(const SteelFile& steel, Used used) {
    FirstRefusal r(used);
    r.check(steel.fd_MPa, kStrength_MPa, "fd", 1);
    r.check(steel.Re_MPa, kStrength_MPa, "Re", 2);
    r.check(steel.Rm_MPa, kStrength_MPa, "Rm", 3);
    return r.result();
}

std::string write_steel_file(const SteelFile& steel, const support::Locale& locale) {
    std::string bytes;
    for (const Real& v : {steel.fd_MPa, steel.Re_MPa, steel.Rm_MPa})
        bytes += printed_single(static_cast<float>(v.value), locale) + "\r\n";
    return bytes;
}

RibsFile read_ribs_file(std::string_view bytes) {
    const Text text(bytes);
    return {text.real(2), text.real(3)};
}

std::optional<Refusal> refusal(const RibsFile& ribs, Used used) {
    FirstRefusal r(used);
    r.check(ribs.long_ribs_mm, kLengthOrNone_mm, "a", 2);
    r.check(ribs.short_ribs_mm, kLengthOrNone_mm, "a2", 3);
    return r.result();
}

std::string write_ribs_file(const RibsFile& ribs, const support::Locale& locale) {
    // Spacings with the decimals typed, up to three (1250.5 mm, not 1251); a whole one as before.
    const std::string maska = support::mask_as_stored("#######0.");
    return std::string(kRibsHeader) + "\r\n" + masked(ribs.long_ribs_mm.value, maska, locale) + "\r\n" +
           masked(ribs.short_ribs_mm.value, maska, locale) + "\r\n";
}

}  // namespace exchange
