/*
 * Reports, for each load list, whether its count is still below its bound.
 */
#include "app/beam_single/beam_model.h"

namespace beam_single {

MozliweDodanie mozna_dodac(const BeamData& dane) {
    return {dane.LiczbaP < kMaxSil, dane.LiczbaM < kMaxMomentow, dane.Liczbaq < kMaxObciazen};
}

}  // namespace beam_single
