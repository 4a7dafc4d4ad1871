/*
 * Marks the chosen entry of a row of picture-and-button choices. add wires each picture's and
 * button's click to the chosen signal. mark frames the one picture and underlines the one button.
 * framed and underlined read that state back from the widgets themselves rather than from marked_.
 * set_frame keeps the picture's inner area fixed on the window while the frame's width changes.
 */
#include "app/dialogs/choice_row.h"

#include <QAbstractButton>

#include "ui/qt/picture_box.h"

namespace dialogs {

void set_frame(ui::PictureBox& box, bool framed) {
    // The inner corner is taken before the frame changes, and the box is moved back by the new
    // width. If the width goes from 0 to 2, the box moves 2 pixels up and left, and the picture
    // stays put.
    const int before = box.frameWidth();
    const QPoint inner = box.pos() + QPoint(before, before);
    box.setFrameStyle(framed ? QFrame::Box | QFrame::Plain : QFrame::NoFrame);
    box.setLineWidth(framed ? 2 : 0);
    box.set_inner_size(box.image().size());  // the outer size follows the frame
    const int after = box.frameWidth();
    box.move(inner - QPoint(after, after));
}

void ChoiceRow::add(int number, ui::PictureBox* picture, QAbstractButton* button) {
    choices_[number] = {picture, button};
    if (picture) {
        set_frame(*picture, false);
        connect(picture, &ui::PictureBox::clicked, this, [this, number] { emit chosen(number); });
    }
    if (button) connect(button, &QAbstractButton::clicked, this, [this, number] { emit chosen(number); });
}

void ChoiceRow::mark(int number) {
    // A number that was never added leaves marked_ at -1, and the loop then clears every frame and
    // underline.
    marked_ = choices_.count(number) ? number : -1;
    for (auto& [n, c] : choices_) {
        const bool on = n == marked_;
        if (c.picture) set_frame(*c.picture, on);
        if (c.button) {
            QFont f = c.button->font();
            f.setUnderline(on);
            c.button->setFont(f);
        }
    }
}

bool ChoiceRow::framed(int number) const {
    const auto it = choices_.find(number);
    // This reads the frame width off the widget, so it also reflects a set_frame call made outside
    // mark.
    return it != choices_.end() && it->second.picture && it->second.picture->frameWidth() > 0;
}

bool ChoiceRow::underlined(int number) const {
    const auto it = choices_.find(number);
    return it != choices_.end() && it->second.button && it->second.button->font().underline();
}

}  // namespace dialogs
