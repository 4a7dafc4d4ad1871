#pragma once
// The renderer as the beam windows start it: the platform's start and the core's wait, told
// whether the desktop has a printer set up, found as the renderer itself finds it (any printer at
// all). Without one, a page to print goes into a PDF file the user names.
#include "app/beam_single/print_sequence.h"

namespace beam_single {

Renderer desktop_renderer();

}  // namespace beam_single
