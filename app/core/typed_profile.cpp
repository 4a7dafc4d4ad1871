#include "app/core/typed_profile.h"

namespace core {

namespace {

// The name without its blanks, ASCII letters in lower case: how two spellings of one designation
// are told to be the same.
std::string bare_name(std::string_view tekst) {
    std::string nazwa;
    for (const char z : tekst) {
        if (z == ' ' || z == '\t') continue;
        nazwa += (z >= 'A' && z <= 'Z') ? static_cast<char>(z - 'A' + 'a') : z;
    }
    return nazwa;
}

}  // namespace

int entry_named(const std::vector<std::string>& lista, std::string_view tekst, int biezaca) {
    const std::string szukana = bare_name(tekst);
    if (szukana.empty()) return -1;
    const auto names = [&](int i) { return bare_name(lista[static_cast<std::size_t>(i)]) == szukana; };
    const int ile = static_cast<int>(lista.size());
    if (biezaca >= 0 && biezaca < ile && names(biezaca)) return biezaca;
    for (int i = 0; i < ile; ++i)
        if (names(i)) return i;
    return -1;
}

}  // namespace core
