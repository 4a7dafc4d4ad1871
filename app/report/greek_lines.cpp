#include "app/report/greek_lines.h"

#include <initializer_list>

namespace report {

namespace {

constexpr std::string_view kKoniecWiersza = "\r\n";

// The marker of line n among `markery`; 0 when none marks it.
int marker_of(const ModelRaportu& m, int n, std::initializer_list<int> markery) {
    for (int k : markery)
        if (m.Linie_greckie[static_cast<std::size_t>(k)] == n) return k;
    return 0;
}

std::string rebuilt(const ModelRaportu& m, int k) {
    const auto piece = [&m](int i) -> const std::string& {
        return m.Kawalki_greckie[static_cast<std::size_t>(i)];
    };
    const std::string s10(kSpacje10);
    std::string t;
    switch (k) {
        case 1:
            t = piece(1);
            if (!piece(2).empty()) t += std::string(kAlfa) + piece(2);
            if (!piece(3).empty()) t += std::string(kAlfa) + piece(3);
            break;
        case 2:
            t = piece(4) + std::string(kFi) + piece(5);
            if (!piece(6).empty()) t += s10 + std::string(kFi) + piece(6);
            if (!piece(7).empty()) t += s10 + std::string(kFi) + std::string(kFi) + piece(7);
            break;
        case 3:
            t = piece(8) + std::string(kFiDuze) + piece(9);
            break;
        case 4:
        case 6:
            t = s10 + std::string(kMi) + piece(k == 4 ? 10 : 12);
            break;
        case 5:
        case 7:
            t = piece(k == 5 ? 10 : 12) + std::string(kMi) + piece(k == 5 ? 11 : 13);
            break;
        case 8:
            return piece(14) + std::string(kFi) + piece(15) + s10;
        case 9:
            t = std::string(kMi) + std::string(kFi) + piece(16);
            break;
        default:
            break;
    }
    return t + std::string(kKoniecWiersza);
}

}  // namespace

std::vector<KawalekDokumentu> kawalki_dokumentu(const ModelRaportu& model, int od, int do_,
                                                CzescRaportu czesc) {
    std::vector<KawalekDokumentu> kawalki;
    if (od < 1) return kawalki;
    for (int n = od; n <= do_; ++n) {
        const int k = czesc == CzescRaportu::Sprawdzenie_preta ? marker_of(model, n, {4, 5, 6, 7, 8, 9})
                                                               : marker_of(model, n, {1, 2, 3, 10});
        KawalekDokumentu kawalek{{}, model.przekroczony(n)};
        if (k == 0) {
            kawalek.tekst = model.wiersz(n) + std::string(kKoniecWiersza);
        } else if (k == 10) {
            kawalek.tekst = model.wiersz(n);
            if (n + 1 <= do_) {
                kawalek.tekst += std::string(kSpacje10) + model.wiersz(++n);
                kawalek.przekroczony = kawalek.przekroczony || model.przekroczony(n);
            }
            kawalek.tekst += kKoniecWiersza;
        } else {
            kawalek.tekst = rebuilt(model, k);
        }
        kawalki.push_back(std::move(kawalek));
    }
    return kawalki;
}

std::string tekst_dokumentu(const ModelRaportu& model, int od, int do_, CzescRaportu czesc) {
    std::string tekst;
    for (const KawalekDokumentu& k : kawalki_dokumentu(model, od, do_, czesc)) tekst += k.tekst;
    return tekst;
}

}  // namespace report
