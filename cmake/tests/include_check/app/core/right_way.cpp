// Fixture of the include check: includes of what app/core links, and a neighbour.
#include "app/core/neighbour.h"
#include "neighbour.h"
#include "support/text_lines.h"
#include "ui/canvas.h"
