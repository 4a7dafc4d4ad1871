#include "ui/qt/name_completion.h"

#include <QComboBox>
#include <QCompleter>
#include <QIdentityProxyModel>

#include "ui/qt/combo_items.h"

namespace ui {

namespace {

// The role under which the completer finds an entry's key.
constexpr int kRolaKlucza = Qt::UserRole + 101;

// The list's entries as they are, each with its key under kRolaKlucza.
class NameKeys : public QIdentityProxyModel {
public:
    NameKeys(QAbstractItemModel& wpisy, NameKey key, QObject* parent)
        : QIdentityProxyModel(parent), key_(std::move(key)) {
        setSourceModel(&wpisy);
    }

    QVariant data(const QModelIndex& index, int role) const override {
        if (role != kRolaKlucza) return QIdentityProxyModel::data(index, role);
        return QString::fromStdString(
            key_(QIdentityProxyModel::data(index, Qt::DisplayRole).toString().toStdString()));
    }

private:
    NameKey key_;
};

// Completion by the keys: the text typed is looked for by its key among the entries' keys, and an
// entry it begins completes it with what the entry holds after the part the text spells (" HEB
// 200" adds "00" to "HEB 2"), so that the line edit, which keeps the text typed and adds what
// follows it, shows "HEB 200". A text that already spells a name, or spells no beginning of one
// (blanks alone), is the text typed, which the line edit keeps as it is.
class PartialNameCompleter : public QCompleter {
public:
    PartialNameCompleter(QComboBox& lista, SpellsAName spells_a_name, NameKey key)
        : QCompleter(&lista), lista_(lista), spells_a_name_(std::move(spells_a_name)), key_(std::move(key)) {
        setModel(new NameKeys(*lista.model(), key_, this));
        setCompletionRole(kRolaKlucza);
    }

    QStringList splitPath(const QString& path) const override {
        return {QString::fromStdString(key_(path.toStdString()))};
    }

    QString pathFromIndex(const QModelIndex& index) const override {
        const QString typed = completionPrefix();
        const std::string wpisany = typed.toStdString();
        const std::string klucz = key_(wpisany);
        if (klucz.empty() || spells_a_name_(item_texts(lista_), wpisany)) return typed;
        const std::string wpis = index.data(Qt::DisplayRole).toString().toStdString();
        // The shortest beginning of the entry that has the text's key.
        for (std::size_t n = 0; n <= wpis.size(); ++n) {
            if (key_(std::string_view(wpis).substr(0, n)) != klucz) continue;
            std::string_view reszta = std::string_view(wpis).substr(n);
            if (wpisany.back() == ' ')
                while (!reszta.empty() && reszta.front() == ' ') reszta.remove_prefix(1);
            return typed + QString::fromStdString(std::string(reszta));
        }
        return typed;
    }

private:
    const QComboBox& lista_;
    SpellsAName spells_a_name_;
    NameKey key_;
};

}  // namespace

void complete_partial_names_only(QComboBox& lista, SpellsAName spells_a_name, NameKey key) {
    auto* completer = new PartialNameCompleter(lista, std::move(spells_a_name), std::move(key));
    // In place, by the list's column; letter case is the keys' matter.
    completer->setCaseSensitivity(Qt::CaseSensitive);
    completer->setCompletionMode(QCompleter::InlineCompletion);
    completer->setCompletionColumn(lista.modelColumn());
    lista.setCompleter(completer);
}

}  // namespace ui
