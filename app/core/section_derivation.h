#pragma once
// The type code of a member handed over by the outside frame-analysis program, derived from its
// numeric section parameters, with the handed-over dimensions brought into cm and the defaults of
// the branch-bracing dialog prepared.
#include <optional>
#include <string_view>

#include "app/core/basic_types.h"
#include "app/core/context.h"
#include "app/core/qv11_state.h"

namespace core {

// What the numbers of Przekroj (slots 1 to 4) and Poczatki_rodzin (slots 9 to 11) name.
struct WynikTypu {
    std::string_view kod;          // empty when no row matches
    std::optional<Integer> grupa;  // the group of the code, or of a known rolled family
};
WynikTypu derive_type(const QV11& qv);

// Divides the dimension slots that the outside program hands over in mm by 10 (cm), by the code
// in Typ_przekroju.
void rescale_dimensions(QV11& qv);

// Turns the bracing data of a multi-branch record (slots 11 to 14) into the defaults
// Stezenia_galezi_ost of the branch-bracing dialog, by the code in Typ_przekroju.
void set_branch_bracing_defaults(QV11& qv);

// Sets Typ_przekroju and Grupa_przekroju of a handed-over member, rescales its dimensions and
// prepares the bracing defaults. A member whose numbers match no row loses its code (no section),
// the user is told which member it is, and neither the rescaling nor the bracing step runs; a
// known rolled family still sets its group. Returns whether a code was found.
bool Ustal_typ_przekroju(QV11& qv, Context& ctx);

// Rounding of the toolkit's integer conversion: to the nearest whole number, halves to the even.
double round_half_even(double x);

}  // namespace core
