#pragma once
// The entries of a list box (QComboBox) as our UTF-8 texts, for the calculations that take a list.
#include <QComboBox>
#include <string>
#include <vector>

namespace ui {

inline std::vector<std::string> item_texts(const QComboBox& lista) {
    std::vector<std::string> teksty;
    for (int i = 0; i < lista.count(); ++i) teksty.push_back(lista.itemText(i).toStdString());
    return teksty;
}

}  // namespace ui
