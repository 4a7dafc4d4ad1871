#pragma once
// Where the pages of a .docx body break. A word processor lays a document's pages out as it opens
// it, so a document that must say how many pages it has (and so which number the next printed
// page takes) decides its own breaks: each page is filled with what surely fits on it, by a
// measure that errs on the tall side (Arial's lines 1.15 times their size and a little more,
// every character as wide as a capital, pictures in their size, a twentieth of the page kept
// free), and the paragraph that opens the next page is marked to start one. A word processor then
// has no page to break anywhere else, and the document has the pages counted here.
//
// A paragraph kept together goes whole to the next page when it does not fit; a longer one than
// a page fills pages of its own. Lines of other paragraphs go over the page one by one. An empty
// last paragraph (the one a body always ends with) takes no room: the page kept free holds it.
#include <cstddef>
#include <vector>

#include "platform/docx_parts.h"

namespace platform::docx {

struct PageBreaks {
    std::vector<std::size_t> before;  // body paragraphs that open a page, in order
    int pages = 1;                    // the pages the body fills
};

PageBreaks page_breaks(const Content& content);

}  // namespace platform::docx
