/*
 * Checks that a text is well-formed XML and builds its element tree from it. `parse` runs a
 * `Parser` over the text and turns any `Malformed` it throws into the returned message.
 * `Parser::document` checks every character first, then skips the prologue and reads exactly one
 * root through the recursive `element`. `element` carries the namespace prefixes declared so far
 * down the tree. The lookups on `Element` are linear scans over the stored vectors.
 */
#include "platform/tests/xml_tree.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <stdexcept>

namespace xml_test {

// Returns the first match, or null when there is none. The pointer aims into `attributes` and
// stays valid only while that vector is not changed.
const std::string* Element::attribute(std::string_view attribute_name) const {
    for (const auto& [key, value] : attributes)
        if (key == attribute_name) return &value;
    return nullptr;
}

const Element* Element::child(std::string_view child_name) const {
    for (const auto& c : children)
        if (c.name == child_name) return &c;
    return nullptr;
}

// Depth-first and pre-order: each child comes before its own descendants, then its next sibling.
// The element itself is never included.
std::vector<const Element*> Element::all(std::string_view element_name) const {
    std::vector<const Element*> found;
    for (const auto& c : children) {
        if (c.name == element_name) found.push_back(&c);
        const auto below = c.all(element_name);
        found.insert(found.end(), below.begin(), below.end());
    }
    return found;
}

namespace {

// Thrown only inside the parser and caught in `parse`, so its text becomes the string that `parse`
// returns.
struct Malformed : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Follows the Char ranges of XML 1.0, which leave out most control characters, the surrogates, and
// 0xFFFE and 0xFFFF.
bool is_xml_char(std::uint32_t c) {
    return c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xD7FF) || (c >= 0xE000 && c <= 0xFFFD) ||
           (c >= 0x10000 && c <= 0x10FFFF);
}

// Callers pass only code points that `is_xml_char` accepted, so each value fits one of the four
// forms. For example, 0x15B becomes 0xC5 0x9B.
void append_utf8(std::string& out, std::uint32_t c) {
    if (c < 0x80) {
        out.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (c >> 6)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (c >> 12)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (c >> 18)));
        out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
}

// Every character valid UTF-8 and allowed in XML.
void check_characters(std::string_view s) {
    for (std::size_t i = 0; i < s.size();) {
        const auto lead = static_cast<unsigned char>(s[i]);
        // A lead byte of 0xC0 or 0xC1 could only start an overlong form, and one above 0xF4 a
        // value beyond 0x10FFFF. Those bytes, and a continuation byte in lead position, give 0 and
        // are refused.
        std::size_t length = lead < 0x80                    ? 1
                             : lead >= 0xC2 && lead <= 0xDF ? 2
                             : lead >= 0xE0 && lead <= 0xEF ? 3
                             : lead >= 0xF0 && lead <= 0xF4 ? 4
                                                            : 0;
        if (length == 0 || i + length > s.size()) throw Malformed("bad UTF-8 at byte " + std::to_string(i));
        // Keeps the payload bits of the lead byte: 0x1F for length 2, 0x0F for length 3, 0x07 for
        // length 4.
        std::uint32_t c = length == 1 ? lead : lead & (0xFF >> (length + 1));
        for (std::size_t k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(s[i + k]);
            if ((next & 0xC0) != 0x80) throw Malformed("bad UTF-8 at byte " + std::to_string(i));
            c = (c << 6) | (next & 0x3F);
        }
        // Refuses overlong 3- and 4-byte forms and encoded surrogates. A sequence led by 0xF4 that
        // decodes above 0x10FFFF passes here and is refused by `is_xml_char` on the next line.
        if ((length == 3 && c < 0x800) || (length == 4 && c < 0x10000) || (c >= 0xD800 && c <= 0xDFFF))
            throw Malformed("bad UTF-8 at byte " + std::to_string(i));
        if (!is_xml_char(c)) throw Malformed("character not allowed in XML at byte " + std::to_string(i));
        i += length;
    }
}

// Every byte of 0x80 or above is accepted, so multi-byte UTF-8 names pass without being decoded.
bool name_start(char c) {
    return std::isalpha(static_cast<unsigned char>(c)) || c == '_' || c == ':' ||
           static_cast<unsigned char>(c) >= 0x80;
}
bool name_char(char c) {
    return name_start(c) || std::isdigit(static_cast<unsigned char>(c)) || c == '-' || c == '.';
}

// For example, "w:t" gives "w" and "t" gives an empty string.
std::string prefix_of(const std::string& name) {
    const auto colon = name.find(':');
    return colon == std::string::npos ? std::string() : name.substr(0, colon);
}

class Parser {
public:
    explicit Parser(std::string_view s) : s_(s) {}

    Element document() {
        check_characters(s_);
        // Skips an XML declaration. The check for whitespace after "<?xml" keeps a name such as
        // "<?xml-stylesheet" out of this branch; `misc` skips that as an ordinary processing
        // instruction.
        if (starts("<?xml") && s_.size() > 5 && std::isspace(static_cast<unsigned char>(s_[5])))
            skip_to("?>");
        misc();
        if (!starts("<")) throw Malformed("no root element");
        // The "xml" prefix is bound without any declaration, so it starts out as known.
        Element root = element({"xml"});
        misc();
        // Only comments, processing instructions and blanks may follow the root, so a second root
        // element fails here.
        if (pos_ != s_.size()) throw Malformed("content after the root element");
        return root;
    }

private:
    // `substr` stops at the end of the text, so near the end a shorter piece is compared and the
    // test fails.
    bool starts(std::string_view what) const { return s_.substr(pos_, what.size()) == what; }
    bool at_end() const { return pos_ >= s_.size(); }
    void expect(std::string_view what) {
        if (!starts(what))
            throw Malformed("expected '" + std::string(what) + "' at byte " + std::to_string(pos_));
        pos_ += what.size();
    }
    bool skip_space() {
        const auto from = pos_;
        while (!at_end() && (s_[pos_] == ' ' || s_[pos_] == '\t' || s_[pos_] == '\r' || s_[pos_] == '\n'))
            ++pos_;
        return pos_ != from;
    }
    // Returns the text before `end` and moves past `end`.
    std::string_view skip_to(std::string_view end) {
        const auto found = s_.find(end, pos_);
        if (found == std::string_view::npos) throw Malformed("unterminated '" + std::string(end) + "'");
        const auto inside = s_.substr(pos_, found - pos_);
        pos_ = found + end.size();
        return inside;
    }
    // Comments, processing instructions and blanks between the top-level parts.
    void misc() {
        for (;;) {
            skip_space();
            if (starts("<!--"))
                comment();
            else if (starts("<?"))
                skip_to("?>");
            else
                return;
        }
    }
    void comment() {
        // Steps over "<!--". A body such as " a -- b " is then refused.
        pos_ += 4;
        if (skip_to("-->").find("--") != std::string_view::npos) throw Malformed("'--' inside a comment");
    }
    std::string name() {
        const auto from = pos_;
        // An empty name is refused.
        if (at_end() || !name_start(s_[pos_]))
            throw Malformed("expected a name at byte " + std::to_string(pos_));
        while (!at_end() && name_char(s_[pos_])) ++pos_;
        return std::string(s_.substr(from, pos_ - from));
    }
    // Text up to `stop`, with its references resolved; '<' and a bare '&' are refused.
    std::string character_data(char stop) {
        std::string out;
        // `stop` is the opening quote for an attribute value or '<' for content. Running out of
        // text ends the loop; the caller's `expect` or `at_end` check then reports it.
        while (!at_end() && s_[pos_] != stop) {
            const char c = s_[pos_];
            if (c == '<') throw Malformed("'<' in character data at byte " + std::to_string(pos_));
            if (c == '&') {
                reference(out);
                // `reference` has already moved past the ';', so the loop must not step again.
                continue;
            }
            if (starts("]]>")) throw Malformed("']]>' in character data");
            out.push_back(c);
            ++pos_;
        }
        return out;
    }
    void reference(std::string& out) {
        ++pos_;
        const auto end = s_.find(';', pos_);
        // The longest body accepted is 10 characters, more than "#x10FFFF" needs.
        if (end == std::string_view::npos || end - pos_ > 10)
            throw Malformed("bad reference at byte " + std::to_string(pos_));
        const auto body = s_.substr(pos_, end - pos_);
        pos_ = end + 1;
        if (body == "lt")
            out += '<';
        else if (body == "gt")
            out += '>';
        else if (body == "amp")
            out += '&';
        else if (body == "quot")
            out += '"';
        else if (body == "apos")
            out += '\'';
        else if (body.size() > 1 && body[0] == '#') {
            // Only a lowercase 'x' marks hex. "#x41" and "#65" both give 'A', while "#X41" is
            // refused because 'X' is not a digit.
            const bool hex = body[1] == 'x';
            const auto digits = body.substr(hex ? 2 : 1);
            if (digits.empty() || !std::all_of(digits.begin(), digits.end(), [&](char d) {
                    return hex ? std::isxdigit(static_cast<unsigned char>(d))
                               : std::isdigit(static_cast<unsigned char>(d));
                }))
                throw Malformed("bad character reference &" + std::string(body) + ";");
            const auto code =
                static_cast<std::uint32_t>(std::stoul(std::string(digits), nullptr, hex ? 16 : 10));
            if (!is_xml_char(code)) throw Malformed("character reference to a character XML does not allow");
            append_utf8(out, code);
        } else {
            throw Malformed("unknown entity &" + std::string(body) + ";");
        }
    }

    // `prefixes` is taken by value, so declarations on this element reach it and its descendants
    // but not its later siblings.
    Element element(std::vector<std::string> prefixes) {
        expect("<");
        Element e;
        e.name = name();
        for (;;) {
            const bool spaced = skip_space();
            if (starts("/>") || starts(">")) break;
            // Attributes must be separated by whitespace; `<a x="1"y="2">` fails here.
            if (!spaced) throw Malformed("attributes of <" + e.name + "> not separated");
            std::string key = name();
            skip_space();
            expect("=");
            skip_space();
            if (at_end() || (s_[pos_] != '"' && s_[pos_] != '\''))
                throw Malformed("unquoted attribute " + key);
            const char quote = s_[pos_++];
            std::string value = character_data(quote);
            // The closing quote must be the same character as the opening one.
            expect(std::string_view(&quote, 1));
            if (e.attribute(key)) throw Malformed("attribute " + key + " twice in <" + e.name + ">");
            // Recorded before the checks below, so `<w:p xmlns:w="...">` declares the very prefix
            // its own name uses.
            if (key.rfind("xmlns:", 0) == 0) prefixes.push_back(key.substr(6));
            e.attributes.emplace_back(std::move(key), std::move(value));
        }
        auto declared = [&](const std::string& qualified) {
            const auto p = prefix_of(qualified);
            // An empty prefix, which covers a bare xmlns attribute, and the "xmlns" prefix itself
            // need no declaration.
            return p.empty() || p == "xmlns" ||
                   std::find(prefixes.begin(), prefixes.end(), p) != prefixes.end();
        };
        if (!declared(e.name)) throw Malformed("undeclared prefix in <" + e.name + ">");
        for (const auto& [key, value] : e.attributes)
            if (!declared(key)) throw Malformed("undeclared prefix of attribute " + key);
        if (starts("/>")) {
            pos_ += 2;
            return e;
        }
        expect(">");
        for (;;) {
            if (at_end()) throw Malformed("<" + e.name + "> not closed");
            if (starts("</")) {
                pos_ += 2;
                // The end tag must repeat the start tag's name exactly, prefix included.
                if (name() != e.name) throw Malformed("end tag does not match <" + e.name + ">");
                skip_space();
                expect(">");
                return e;
            }
            if (starts("<!--"))
                comment();
            else if (starts("<![CDATA[")) {
                pos_ += 9;
                // CDATA content is appended as it stands, with no references resolved. All text
                // pieces join into one string, so where they stood among the children is lost.
                e.text += skip_to("]]>");
            } else if (starts("<?"))
                skip_to("?>");
            else if (starts("<"))
                e.children.push_back(element(prefixes));
            else
                e.text += character_data('<');
        }
    }

    std::string_view s_;
    std::size_t pos_ = 0;
};

}  // namespace

// The tree holds its own strings, so `text` need only last for the duration of the call.
std::variant<Element, std::string> parse(std::string_view text) {
    try {
        return Parser(text).document();
    } catch (const Malformed& m) {
        return std::string(m.what());
    }
}

}  // namespace xml_test
