// Fixture of the include check: the Qt side of ui/, which app/core does not link.
#include "ui/canvas.h"
#include "ui/qt/painter_canvas.h"
