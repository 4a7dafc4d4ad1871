// Fixture of the include check: a Qt header in a target without Qt.
#include <QWidget>
