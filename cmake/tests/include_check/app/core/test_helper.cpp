// Fixture of the include check: a test helper in product code.
#include "support/tests/temp_folder.h"
