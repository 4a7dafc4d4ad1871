/*
 * Adapts the single-span calculator's BeamData arrays to the list interfaces the add and edit
 * windows use. Each object only refers to the data, so the data must outlive it. One class serves
 * both forces and moments and picks the arrays and counter by its kind; the other serves
 * distributed loads. Adding checks the position on L_belki, stores the row in the slot after the
 * last one and raises the counter. Accepting an edit hands the rows to the load_checks accept
 * functions, which rewrite the arrays.
 */
#include "app/beam_single/load_lists.h"

namespace beam_single {

namespace {

class ListaPunktowaBelki : public ListaPunktowa {
public:
    ListaPunktowaBelki(BeamData& dane, RodzajPunktowy rodzaj) : dane_(dane), rodzaj_(rodzaj) {}

    RodzajPunktowy kind() const override { return rodzaj_; }
    int count() const override { return w_uzyciu(counter(), capacity()); }
    int capacity() const override { return forces() ? kMaxSil : kMaxMomentow; }

    WierszSily entry(int r) const override {
        // add fills slot count()+1, so the first entry sits in slot 1 and r indexes the arrays
        // directly.
        const auto i = static_cast<std::size_t>(r);
        return forces() ? WierszSily{dane_.Sila_k[i], dane_.Sila_wsp[i], dane_.Sila_a[i]}
                        : WierszSily{dane_.Moment_k[i], dane_.Moment_wsp[i], dane_.Moment_a[i]};
    }
    Single design_value(int r) const override {
        const auto i = static_cast<std::size_t>(r);
        return forces() ? dane_.Sila_d[i] : dane_.Moment_d[i];
    }

    std::optional<Message> add(const WierszSily& w) override {
        // The check comes before the full test. A bad position is refused even on a full list,
        // while a valid load on a full list is taken without effect and without a message.
        if (auto m = check_addition(rodzaj_, w.a_mm, on_span(dane_.L_belki))) return m;
        if (full()) return std::nullopt;
        // With 2 forces, the new force goes to slot 3 and LiczbaP becomes 3.
        const Integer n = static_cast<Integer>(count() + 1);
        store_row(dane_, rodzaj_, static_cast<std::size_t>(n), w);
        counter() = n;
        return std::nullopt;
    }

    std::optional<Message> accept_rows(const std::vector<WierszSily>& wiersze) override {
        return forces() ? zatwierdz_edycje_sil(dane_, wiersze) : zatwierdz_edycje_momentow(dane_, wiersze);
    }

private:
    bool forces() const { return rodzaj_ == RodzajPunktowy::sila; }
    // Returns a reference so that add can write the counter of whichever list this is.
    Integer& counter() const { return forces() ? dane_.LiczbaP : dane_.LiczbaM; }

    BeamData& dane_;
    RodzajPunktowy rodzaj_;
};

class ListaObciazenBelki : public ListaCiaglych {
public:
    explicit ListaObciazenBelki(BeamData& dane) : dane_(dane) {}

    int count() const override { return w_uzyciu(dane_.Liczbaq, kMaxObciazen); }
    int capacity() const override { return kMaxObciazen; }
    Single length_mm() const override { return dane_.L_belki; }

    WierszObciazenia entry(int r) const override {
        const auto i = static_cast<std::size_t>(r);
        return {dane_.Obc_qa_k[i], dane_.Obc_qb_k[i], dane_.Obc_a[i], dane_.Obc_b[i], dane_.Obc_wsp[i]};
    }
    std::array<Single, 2> design_values(int r) const override {
        const auto i = static_cast<std::size_t>(r);
        return {dane_.Obc_qa_d[i], dane_.Obc_qb_d[i]};
    }

    std::optional<Message> add(const WierszObciazenia& w) override {
        if (auto m = sprawdz_dodanie_obciazenia({w.a_mm, w.b_mm, w.wsp, w.qa, w.qb}, dane_.L_belki)) return m;
        if (full()) return std::nullopt;
        // This raises the stored Liczbaq itself, not count(); Liczbaq 2 stores into slot 3.
        store_row(dane_, static_cast<std::size_t>(++dane_.Liczbaq), w);
        return std::nullopt;
    }

    std::optional<Message> accept_rows(const std::vector<WierszObciazenia>& wiersze) override {
        return zatwierdz_edycje_obciazen(dane_, wiersze);
    }

private:
    BeamData& dane_;
};

}  // namespace

std::unique_ptr<ListaPunktowa> force_list(BeamData& dane) {
    return std::make_unique<ListaPunktowaBelki>(dane, RodzajPunktowy::sila);
}

std::unique_ptr<ListaPunktowa> moment_list(BeamData& dane) {
    return std::make_unique<ListaPunktowaBelki>(dane, RodzajPunktowy::moment);
}

std::unique_ptr<ListaCiaglych> distributed_load_list(BeamData& dane) {
    return std::make_unique<ListaObciazenBelki>(dane);
}

}  // namespace beam_single
