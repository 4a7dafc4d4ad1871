#pragma once
// A small XML reader for the tests: checks that a text is well-formed XML 1.0 (characters,
// names, references, nesting, one root, unique attributes) with every namespace prefix
// declared, and gives its elements as a tree to look into.
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace xml_test {

struct Element {
    std::string name;                                             // qualified, as written
    std::vector<std::pair<std::string, std::string>> attributes;  // values with references resolved
    std::vector<Element> children;
    std::string text;  // character data directly inside, references resolved

    const std::string* attribute(std::string_view attribute_name) const;
    // The first child of that name, or null.
    const Element* child(std::string_view child_name) const;
    // Every element of that name below this one, in document order.
    std::vector<const Element*> all(std::string_view element_name) const;
};

// The root element, or why the text is not well-formed.
std::variant<Element, std::string> parse(std::string_view text);

}  // namespace xml_test
