#pragma once
// The paragraphs of a .docx story (the body or the page header) as WordprocessingML: their format
// (tab stops, keep with next, the dashed rule), their runs of text in a font, the PAGE field and
// the pictures, inline or hidden. docx_parts.h says how they lie on the page.
#include <cstddef>
#include <string>
#include <vector>

#include "platform/docx_parts.h"

namespace platform::docx {

// The relationship id a picture is embedded under, and its file inside word/media.
std::string picture_relationship(std::size_t index);
std::string media_name(std::size_t index);

// The paragraphs one after the other; pictures are those of `pictures`.
std::string paragraphs_xml(const std::vector<Paragraph>& paragraphs, const std::vector<Picture>& pictures);

}  // namespace platform::docx
