#pragma once
// The dates of the toolkit's file dialogs in Polish, as the rest of their texts (the dialogs' own
// words come from the toolkit's Polish translations, ui/qt/qt_translations.h): the file list's
// column of modification dates shows them in the Polish short form ("28.12.2023 20:58") whatever
// the system's locale, in a column wide enough for them. A dialog the desktop draws itself (a
// native one) keeps its own.
class QFileDialog;

namespace ui {

// The column of modification dates of the dialog's detail view.
inline constexpr int kDateColumn = 3;

void show_dates_in_polish(QFileDialog& dialog);

}  // namespace ui
