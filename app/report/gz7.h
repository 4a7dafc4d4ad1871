#pragma once
// GZ7: the short note shown, not modal, while the report is put into a new Word document.
#include <QWidget>

class QLabel;

namespace report {

class GZ7 : public QWidget {
    Q_OBJECT
public:
    GZ7();
    // Centres the note on the screen and shows it, painted at once: the export that follows
    // gives the event loop no turn until it ends.
    void Form_Load();

    QLabel* Label1 = nullptr;  // "Trwa przygotowanie danych dla nowego dokumentu Word'a"
};

}  // namespace report
