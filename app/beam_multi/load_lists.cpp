/*
 * Adapts the continuous beam's own load vectors to the single-span windows' list interfaces. Each
 * adapter holds references to the beam and to one of its vectors, converts positions between typed
 * mm and stored m, and hands validation to the beam_single checks together with a predicate that
 * tests a position against the beam's current length. Rows are numbered from 1 for the windows. An
 * adapter must not outlive the BelkaCiagla it was made from.
 */
#include "app/beam_multi/load_lists.h"

#include "app/beam_multi/loads.h"

namespace beam_multi {

namespace {

using beam_single::Message;
using beam_single::RodzajPunktowy;
using beam_single::WierszObciazenia;
using beam_single::WierszSily;

// A position typed in mm lies on the beam when, in m, it lies within 0 .. L.
beam_single::NaBelce on_beam(const BelkaCiagla& belka) {
    // The predicate keeps a reference to the beam and reads its length on each call, so a length
    // changed after the list was made is the one later checks use.
    return [&belka](Single mm) { return polozenie_na_belce(mm, belka.wezly.L()).has_value(); };
}

// Forces and moments are kept alike: value, factor, design value, position [m].
template <class Punktowe>
class PointList : public beam_single::ListaPunktowa {
public:
    // One template serves forces and moments because both structs have the same four fields in the
    // same order; rodzaj_ picks which checks and messages apply, pojemnosc_ the room.
    PointList(BelkaCiagla& belka, std::vector<Punktowe>& lista, RodzajPunktowy rodzaj, std::size_t pojemnosc)
        : belka_(belka), lista_(lista), rodzaj_(rodzaj), pojemnosc_(pojemnosc) {}

    RodzajPunktowy kind() const override { return rodzaj_; }
    int count() const override { return static_cast<int>(lista_.size()); }
    int capacity() const override { return static_cast<int>(pojemnosc_); }
    WierszSily entry(int r) const override {
        // Windows pass rows from 1, so row r is element r - 1, and r must lie in 1 .. count().
        const Punktowe& p = lista_[static_cast<std::size_t>(r - 1)];
        return {p.k, p.wsp, na_mm(p.a)};
    }
    Single design_value(int r) const override { return lista_[static_cast<std::size_t>(r - 1)].d; }

    // A row that fails the check returns its message and adds nothing; a row that passes while the
    // list is full is dropped with no message.
    std::optional<Message> add(const WierszSily& w) override {
        if (auto m = beam_single::check_addition(rodzaj_, w.a_mm, on_beam(belka_))) return m;
        if (!full()) lista_.push_back(stored(w));
        return std::nullopt;
    }

    // All rows are checked before the list is touched, so a rejected set leaves the old list
    // whole; only then is it replaced by the rows kept_rows returns for this capacity.
    std::optional<Message> accept_rows(const std::vector<WierszSily>& wiersze) override {
        if (auto m = beam_single::check_rows(wiersze, capacity(), rodzaj_, on_beam(belka_))) return m;
        lista_.clear();
        for (const WierszSily& w : beam_single::kept_rows(wiersze, capacity())) lista_.push_back(stored(w));
        return std::nullopt;
    }

private:
    // The design value is the factor times the value, e.g. 10 kN with factor 1.35 gives 13.5 kN;
    // the position goes from mm to m.
    static Punktowe stored(const WierszSily& w) {
        return {w.wartosc, w.wsp, w.wsp * w.wartosc, z_mm(w.a_mm)};
    }

    BelkaCiagla& belka_;
    std::vector<Punktowe>& lista_;
    RodzajPunktowy rodzaj_;
    std::size_t pojemnosc_;
};

class DistributedList : public beam_single::ListaCiaglych {
public:
    explicit DistributedList(BelkaCiagla& belka) : belka_(belka), lista_(belka.obciazenia.Obcc) {}

    int count() const override { return static_cast<int>(lista_.size()); }
    int capacity() const override { return static_cast<int>(kMaxObciazenCiaglych); }
    Single length_mm() const override { return na_mm(belka_.wezly.L()); }
    WierszObciazenia entry(int r) const override {
        const ObciazenieCiagle& q = lista_[static_cast<std::size_t>(r - 1)];
        return {q.qa_k, q.qb_k, na_mm(q.a), na_mm(q.b), q.wsp};
    }
    std::array<Single, 2> design_values(int r) const override {
        const ObciazenieCiagle& q = lista_[static_cast<std::size_t>(r - 1)];
        return {q.qa_d, q.qb_d};
    }

    std::optional<Message> add(const WierszObciazenia& w) override {
        if (auto m =
                beam_single::sprawdz_dodanie_obciazenia({w.a_mm, w.b_mm, w.wsp, w.qa, w.qb}, on_beam(belka_)))
            return m;
        if (!full()) lista_.push_back(stored(w));
        return std::nullopt;
    }

    std::optional<Message> accept_rows(const std::vector<WierszObciazenia>& wiersze) override {
        if (auto m = beam_single::check_rows(wiersze, capacity(), on_beam(belka_))) return m;
        lista_.clear();
        for (const WierszObciazenia& w : beam_single::kept_rows(wiersze, capacity()))
            lista_.push_back(stored(w));
        return std::nullopt;
    }

private:
    // Field order follows ObciazenieCiagle: the two characteristic intensities, the factor, the
    // two design intensities (factor times each), then start and end in m.
    static ObciazenieCiagle stored(const WierszObciazenia& w) {
        return {w.qa, w.qb, w.wsp, w.wsp * w.qa, w.wsp * w.qb, z_mm(w.a_mm), z_mm(w.b_mm)};
    }

    BelkaCiagla& belka_;
    std::vector<ObciazenieCiagle>& lista_;
};

}  // namespace

std::unique_ptr<beam_single::ListaPunktowa> force_list(BelkaCiagla& belka) {
    return std::make_unique<PointList<SilaSkupiona>>(belka, belka.obciazenia.Silac, RodzajPunktowy::sila,
                                                     kMaxSil);
}

std::unique_ptr<beam_single::ListaPunktowa> moment_list(BelkaCiagla& belka) {
    return std::make_unique<PointList<MomentSkupiony>>(belka, belka.obciazenia.Momentc,
                                                       RodzajPunktowy::moment, kMaxMomentow);
}

std::unique_ptr<beam_single::ListaCiaglych> distributed_load_list(BelkaCiagla& belka) {
    return std::make_unique<DistributedList>(belka);
}

}  // namespace beam_multi
