#pragma once
// The continuous beam's three load lists as the load windows see them (beam_single::ListaPunktowa,
// beam_single::ListaCiaglych): positions typed in mm are kept in m and checked on the beam's
// length (slot 6 of the node table), the lists hold 20 forces, 10 moments and 8 distributed loads.
#include <memory>

#include "app/beam_multi/model.h"
#include "app/beam_single/load_lists.h"

namespace beam_multi {

std::unique_ptr<beam_single::ListaPunktowa> force_list(BelkaCiagla& belka);
std::unique_ptr<beam_single::ListaPunktowa> moment_list(BelkaCiagla& belka);
std::unique_ptr<beam_single::ListaCiaglych> distributed_load_list(BelkaCiagla& belka);

}  // namespace beam_multi
