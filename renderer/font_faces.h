#pragma once
// The Windows faces that plot files ask for, and what stands in for them: a font present on
// this system for drawing, a face an office suite knows for metafiles. "Arial CE",
// "Times New Roman CE", "Courier New CE" and "System CE" are the Central European names of
// the usual faces; "Symbol" draws Greek, which our devices get as Unicode Greek letters.
#include <string>
#include <string_view>
#include <vector>

namespace renderer {

// The face without a trailing " CE" and blanks.
std::string base_face(std::string_view windows_face);

// Families to try, best first (metric-compatible ones before look-alikes).
std::vector<std::string> substitute_families(std::string_view windows_face);

// The face written into a metafile: the base face, and a Greek-capable face for Symbol (its
// letters are written as Unicode Greek).
std::string metafile_face(std::string_view windows_face);

}  // namespace renderer
