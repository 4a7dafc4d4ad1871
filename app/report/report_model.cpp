#include "app/report/report_model.h"

#include <algorithm>

namespace report {

namespace {

// The 98 slots a report had before the list could grow.
constexpr int kWierszeNaStart = 99;
const std::string kPusty = " ";

}  // namespace

const std::string& ModelRaportu::wiersz(int n) const {
    if (n < 1 || n >= static_cast<int>(Wiersze_raportu.size())) return kPusty;
    return Wiersze_raportu[static_cast<std::size_t>(n)];
}

void ModelRaportu::ustaw(int n, std::string tekst) {
    if (n < 1) return;
    if (n >= static_cast<int>(Wiersze_raportu.size()))
        Wiersze_raportu.resize(static_cast<std::size_t>(n) + 1, kPusty);
    Wiersze_raportu[static_cast<std::size_t>(n)] = std::move(tekst);
}

void ModelRaportu::oznacz_przekroczenie(int n) {
    if (!przekroczony(n))
        Przekroczone.insert(std::upper_bound(Przekroczone.begin(), Przekroczone.end(), n), n);
}

bool ModelRaportu::przekroczony(int n) const {
    return std::binary_search(Przekroczone.begin(), Przekroczone.end(), n);
}

std::vector<std::string> ModelRaportu::wiersze(int od, int do_) const {
    std::vector<std::string> out;
    if (od < 1) return out;
    for (int n = od; n <= do_; ++n) out.push_back(wiersz(n));
    return out;
}

void Zeruj_tablice(ModelRaportu& model) {
    model = ModelRaportu{};
    model.Wiersze_raportu.assign(kWierszeNaStart, kPusty);
}

}  // namespace report
