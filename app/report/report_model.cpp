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
    Wyroznienia.erase(n);
}

void ModelRaportu::ustaw(int n, const WierszRaportu& w) {
    ustaw(n, w.tekst());
    if (n >= 1 && !w.wyroznienia().empty()) Wyroznienia[n] = w.wyroznienia();
}

WierszRaportu ModelRaportu::wiersz_raportu(int n) const {
    WierszRaportu w;
    const std::string& tekst = wiersz(n);
    const auto znaczniki = Wyroznienia.find(n);
    std::size_t za = 0;
    if (znaczniki != Wyroznienia.end())
        for (const Wyroznienie& z : znaczniki->second) {
            if (z.od < za || z.od + z.dlugosc > tekst.size()) break;  // marks of another text
            w.dalej(std::string_view(tekst).substr(za, z.od - za));
            const std::string_view czesc = std::string_view(tekst).substr(z.od, z.dlugosc);
            if (z.rodzaj == Wyroznienie::Rodzaj::Indeks) w.indeks(czesc);
            if (z.rodzaj == Wyroznienie::Rodzaj::Naglowek) w.naglowek(czesc);
            if (z.rodzaj == Wyroznienie::Rodzaj::Kolumna) w.kolumna(z.kolumna, czesc);
            za = z.od + z.dlugosc;
        }
    return w.dalej(std::string_view(tekst).substr(za));
}

WierszRaportu& WierszRaportu::dalej(std::string_view tekst) {
    tekst_.append(tekst);
    return *this;
}

WierszRaportu& WierszRaportu::z_wyroznieniem(Wyroznienie::Rodzaj rodzaj, std::string_view tekst, Kolumna k) {
    // An empty subscript or heading marks nothing; a column is a move even without blanks.
    if (!tekst.empty() || rodzaj == Wyroznienie::Rodzaj::Kolumna)
        wyroznienia_.push_back({rodzaj, tekst_.size(), tekst.size(), k});
    tekst_.append(tekst);
    return *this;
}

WierszRaportu& WierszRaportu::indeks(std::string_view tekst) {
    return z_wyroznieniem(Wyroznienie::Rodzaj::Indeks, tekst, Kolumna::Wciecie);
}

WierszRaportu& WierszRaportu::naglowek(std::string_view tekst) {
    return z_wyroznieniem(Wyroznienie::Rodzaj::Naglowek, tekst, Kolumna::Wciecie);
}

WierszRaportu& WierszRaportu::kolumna(Kolumna k, std::string_view odstep) {
    return z_wyroznieniem(Wyroznienie::Rodzaj::Kolumna, odstep, k);
}

WierszRaportu& WierszRaportu::dolacz(const WierszRaportu& w) {
    for (Wyroznienie z : w.wyroznienia_) {
        z.od += tekst_.size();
        wyroznienia_.push_back(z);
    }
    tekst_ += w.tekst_;
    return *this;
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
