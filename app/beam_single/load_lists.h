#pragma once
// One load list of a beam calculator as its add and edit windows see it, whatever calculator
// keeps it and in whatever unit: positions cross here in mm, as the windows take and show them,
// and each list checks them on its own beam (load_checks.h). The windows are the same for both
// calculators; the single-span lists are here, the continuous beam's in app/beam_multi.
#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "app/beam_single/beam_model.h"
#include "app/beam_single/load_checks.h"
#include "app/beam_single/message.h"

namespace beam_single {

// Point forces or concentrated moments.
class ListaPunktowa {
public:
    virtual ~ListaPunktowa() = default;
    virtual RodzajPunktowy kind() const = 0;
    virtual int count() const = 0;
    // The list's room: its add button is disabled when it is full, its edit window has as many rows.
    virtual int capacity() const = 0;
    // Entry r = 1 .. count(): characteristic value, factor, position [mm].
    virtual WierszSily entry(int r) const = 0;
    virtual Single design_value(int r) const = 0;
    // The add window's OK: a position off the beam is refused with its message; otherwise the
    // load becomes the last entry, its design value the factor times its value. A full list
    // takes nothing.
    virtual std::optional<Message> add(const WierszSily& w) = 0;
    // The edit window's accept over its rows (one per entry, in order): every row checked, then the
    // list rewritten without the rows whose value is 0, design values recomputed.
    virtual std::optional<Message> accept_rows(const std::vector<WierszSily>& wiersze) = 0;

    bool full() const { return count() >= capacity(); }
};

// Distributed loads.
class ListaCiaglych {
public:
    virtual ~ListaCiaglych() = default;
    virtual int count() const = 0;
    virtual int capacity() const = 0;
    // The length of the beam the loads stand on [mm]: the add window proposes a load over it.
    virtual Single length_mm() const = 0;
    // Entry r = 1 .. count(): intensities, positions [mm], factor.
    virtual WierszObciazenia entry(int r) const = 0;
    // Design intensities at the start and the end of entry r.
    virtual std::array<Single, 2> design_values(int r) const = 0;
    // The add window's OK after its checks (sprawdz_dodanie_obciazenia over this list's beam).
    virtual std::optional<Message> add(const WierszObciazenia& w) = 0;
    // The edit window's accept: rows whose intensities are both 0 are removed.
    virtual std::optional<Message> accept_rows(const std::vector<WierszObciazenia>& wiersze) = 0;

    bool full() const { return count() >= capacity(); }
};

// The single-span calculator's lists over its data (positions kept in mm, checked on L_belki).
std::unique_ptr<ListaPunktowa> force_list(BeamData& dane);
std::unique_ptr<ListaPunktowa> moment_list(BeamData& dane);
std::unique_ptr<ListaCiaglych> distributed_load_list(BeamData& dane);

}  // namespace beam_single
