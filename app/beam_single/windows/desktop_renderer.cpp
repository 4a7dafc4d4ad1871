#include "app/beam_single/windows/desktop_renderer.h"

#include <QPrinterInfo>

namespace beam_single {

Renderer desktop_renderer() {
    Renderer r;
    r.jest_drukarka = [] { return !QPrinterInfo::availablePrinterNames().isEmpty(); };
    return r;
}

}  // namespace beam_single
