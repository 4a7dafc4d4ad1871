#include "app/beam_single/load_checks.h"

#include <algorithm>
#include <string>

#include "ui/services.h"

namespace beam_single {

namespace {

Message uwaga(std::string text) { return {std::move(text), ui::vbCritical, kUwaga}; }

// Outside 0 .. L (a value that is no number counts as outside).
bool poza_belka(Single x_mm, Single L_mm) { return !(x_mm >= 0 && x_mm <= L_mm); }
bool poza_zakresem_wsp(Single wsp) { return !(wsp >= kWspMin && wsp <= kWspMax); }
bool zwroty_rozne(Single qa, Single qb) { return qa != 0 && qb != 0 && (qa < 0) != (qb < 0); }

constexpr const char* kZlePolozenie = "Źle podane położenie obciążenia (x1 musi byc na lewo od x2)";
constexpr const char* kRozneZwroty = "Obciążenia q1 i q2 muszą mieć jednakowe zwroty";

std::string nr(int r) { return std::to_string(r); }

// The edit windows' messages for row r.
Message sila_poza(int r) { return uwaga("Siła " + nr(r) + "stoi poza belką."); }
Message moment_poza(int r) { return uwaga("Moment " + nr(r) + "jest poza belką."); }
Message poczatek_poza(int r) { return uwaga("Początek obciążenienia " + nr(r) + "jest poza belką."); }
Message koniec_poza(int r) { return uwaga("Koniec obciążenienia " + nr(r) + "jest poza belką."); }
Message wsp_poza(int r) { return uwaga("Współczynnik obciążenia " + nr(r) + " poza zakresem <0.1 .. 2.0>."); }
// The add window's two checks, naming the row.
Message zle_polozenie(int r) { return uwaga("Obciążenie nr " + nr(r) + ": " + kZlePolozenie); }
Message rozne_zwroty(int r) { return uwaga("Obciążenie nr " + nr(r) + ": " + kRozneZwroty); }

enum class Lista { sily, momenty };

std::optional<Message> zatwierdz_punktowe(BeamData& dane, const std::vector<WierszSily>& wiersze,
                                          Lista lista) {
    const int bound = lista == Lista::sily ? kMaxSil : kMaxMomentow;
    const int count = std::min(static_cast<int>(wiersze.size()), bound);
    for (int r = 1; r <= count; ++r) {
        const WierszSily& w = wiersze[static_cast<std::size_t>(r - 1)];
        if (poza_belka(w.a_mm, dane.L_belki)) return lista == Lista::sily ? sila_poza(r) : moment_poza(r);
        if (poza_zakresem_wsp(w.wsp)) return wsp_poza(r);
    }
    auto& k = lista == Lista::sily ? dane.Sila_k : dane.Moment_k;
    auto& wsp = lista == Lista::sily ? dane.Sila_wsp : dane.Moment_wsp;
    auto& d = lista == Lista::sily ? dane.Sila_d : dane.Moment_d;
    auto& a = lista == Lista::sily ? dane.Sila_a : dane.Moment_a;
    Integer kept = 0;
    for (int r = 1; r <= count; ++r) {
        const WierszSily& w = wiersze[static_cast<std::size_t>(r - 1)];
        if (w.wartosc == 0) continue;
        const auto slot = static_cast<std::size_t>(++kept);
        k[slot] = w.wartosc;
        a[slot] = w.a_mm;
        wsp[slot] = w.wsp;
        d[slot] = w.wsp * w.wartosc;
    }
    (lista == Lista::sily ? dane.LiczbaP : dane.LiczbaM) = kept;
    return std::nullopt;
}

}  // namespace

std::optional<Message> sprawdz_dodanie_sily(Single a_mm, Single L_mm) {
    if (poza_belka(a_mm, L_mm)) return uwaga("Podane położenie siły jest poza belką!");
    return std::nullopt;
}

std::optional<Message> sprawdz_dodanie_momentu(Single a_mm, Single L_mm) {
    if (poza_belka(a_mm, L_mm)) return uwaga("Podane położenie momentu jest poza belką!");
    return std::nullopt;
}

std::optional<Message> sprawdz_dodanie_obciazenia(const DaneObciazenia& q, Single L_mm) {
    if (poza_belka(q.a_mm, L_mm)) return uwaga("Podany początek obciążenia jest poza belką!");
    if (poza_belka(q.b_mm, L_mm)) return uwaga("Podany koniec obciążenia jest poza belką!");
    if (!(q.a_mm < q.b_mm)) return uwaga(kZlePolozenie);
    if (poza_zakresem_wsp(q.wsp)) return uwaga("Współczynnik obciążenia poza przedziałem <0.1 .. 2.0>");
    if (zwroty_rozne(q.qa, q.qb)) return uwaga(kRozneZwroty);
    return std::nullopt;
}

std::optional<Message> zatwierdz_edycje_sil(BeamData& dane, const std::vector<WierszSily>& wiersze) {
    return zatwierdz_punktowe(dane, wiersze, Lista::sily);
}

std::optional<Message> zatwierdz_edycje_momentow(BeamData& dane, const std::vector<WierszSily>& wiersze) {
    return zatwierdz_punktowe(dane, wiersze, Lista::momenty);
}

std::optional<Message> zatwierdz_edycje_obciazen(BeamData& dane,
                                                 const std::vector<WierszObciazenia>& wiersze) {
    const int count = std::min(static_cast<int>(wiersze.size()), kMaxObciazen);
    for (int r = 1; r <= count; ++r) {
        const WierszObciazenia& w = wiersze[static_cast<std::size_t>(r - 1)];
        const bool usuwany = w.qa == 0 && w.qb == 0;
        if (poza_belka(w.a_mm, dane.L_belki)) return poczatek_poza(r);
        if (poza_belka(w.b_mm, dane.L_belki)) return koniec_poza(r);
        if (!usuwany && !(w.a_mm < w.b_mm)) return zle_polozenie(r);
        if (poza_zakresem_wsp(w.wsp)) return wsp_poza(r);
        if (!usuwany && zwroty_rozne(w.qa, w.qb)) return rozne_zwroty(r);
    }
    Integer kept = 0;
    for (int r = 1; r <= count; ++r) {
        const WierszObciazenia& w = wiersze[static_cast<std::size_t>(r - 1)];
        if (w.qa == 0 && w.qb == 0) continue;
        const auto slot = static_cast<std::size_t>(++kept);
        dane.Obc_qa_k[slot] = w.qa;
        dane.Obc_qb_k[slot] = w.qb;
        dane.Obc_a[slot] = w.a_mm;
        dane.Obc_b[slot] = w.b_mm;
        dane.Obc_wsp[slot] = w.wsp;
        dane.Obc_qa_d[slot] = w.wsp * w.qa;
        dane.Obc_qb_d[slot] = w.wsp * w.qb;
    }
    dane.Liczbaq = kept;
    return std::nullopt;
}

std::optional<Message> sprawdz_obciazenia_na_belce(const BeamData& dane) {
    const Single L = dane.L_belki;
    for (int r = 1; r <= w_uzyciu(dane.LiczbaP, kMaxSil); ++r)
        if (poza_belka(dane.Sila_a[static_cast<std::size_t>(r)], L)) return sila_poza(r);
    for (int r = 1; r <= w_uzyciu(dane.LiczbaM, kMaxMomentow); ++r)
        if (poza_belka(dane.Moment_a[static_cast<std::size_t>(r)], L)) return moment_poza(r);
    for (int r = 1; r <= w_uzyciu(dane.Liczbaq, kMaxObciazen); ++r) {
        const auto i = static_cast<std::size_t>(r);
        if (poza_belka(dane.Obc_a[i], L)) return poczatek_poza(r);
        if (poza_belka(dane.Obc_b[i], L)) return koniec_poza(r);
        if (!(dane.Obc_a[i] < dane.Obc_b[i])) return zle_polozenie(r);
    }
    return std::nullopt;
}

}  // namespace beam_single
