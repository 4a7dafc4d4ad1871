#include "ui/qt/name_completion.h"

#include <QComboBox>
#include <QCompleter>

#include "ui/qt/combo_items.h"

namespace ui {

namespace {

// The completion text of an entry is the entry's text, unless the text typed (the completion
// prefix) already spells a name: then it is the text typed, which the line edit keeps as it is.
class PartialNameCompleter : public QCompleter {
public:
    PartialNameCompleter(QComboBox& lista, SpellsAName spells_a_name)
        : QCompleter(lista.model(), &lista), lista_(lista), spells_a_name_(std::move(spells_a_name)) {}

    QString pathFromIndex(const QModelIndex& index) const override {
        const QString typed = completionPrefix();
        if (spells_a_name_(item_texts(lista_), typed.toStdString())) return typed;
        return QCompleter::pathFromIndex(index);
    }

private:
    const QComboBox& lista_;
    SpellsAName spells_a_name_;
};

}  // namespace

void complete_partial_names_only(QComboBox& lista, SpellsAName spells_a_name) {
    auto* completer = new PartialNameCompleter(lista, std::move(spells_a_name));
    // As the list's own: case aside, in place, by the list's column.
    completer->setCaseSensitivity(Qt::CaseInsensitive);
    completer->setCompletionMode(QCompleter::InlineCompletion);
    completer->setCompletionColumn(lista.modelColumn());
    lista.setCompleter(completer);
}

}  // namespace ui
