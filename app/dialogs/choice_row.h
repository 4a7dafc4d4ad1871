#pragma once
// A row of choices shown as pictures, each with a button under it or an option beside it: a click
// on the picture or its button chooses; the chosen picture gets a frame and the chosen button's
// caption is underlined, the others lose theirs. The buckling-length dialog's two case rows, the
// frame schemes and the brace supports are such rows. What a choice means is the dialog's.
#include <QObject>
#include <map>

class QAbstractButton;

namespace ui {
class PictureBox;
}

namespace dialogs {

class ChoiceRow : public QObject {
    Q_OBJECT
public:
    explicit ChoiceRow(QObject* parent) : QObject(parent) {}

    // Adds choice `number` with its picture (placed without a frame) and, where it has one, its
    // button; a click on either emits chosen(number).
    void add(int number, ui::PictureBox* picture, QAbstractButton* button = nullptr);
    // Frames and underlines choice `number` alone; a number not in the row marks none.
    void mark(int number);
    // The marked choice, -1 for none.
    int marked() const { return marked_; }
    bool framed(int number) const;
    bool underlined(int number) const;

signals:
    void chosen(int number);

private:
    struct Choice {
        ui::PictureBox* picture = nullptr;
        QAbstractButton* button = nullptr;
    };
    std::map<int, Choice> choices_;
    int marked_ = -1;
};

// Gives a picture box a frame or takes it away; the picture stays where it was on the window.
void set_frame(ui::PictureBox& box, bool framed);

}  // namespace dialogs
