#pragma once
// The names of the exchange files between the design application and the engines: the one
// place both sides take them from.
//
// Every file is named "qvsys" and an extension. The engines have always spelled the extension in
// capitals (they open and create their files so, and name them so in their failure texts: "12 NIE
// OTWIERA SIE PLIK DANYCH qvsys.SIW!"); the design application writes most of them in small
// letters. Names are looked up without regard to case (support::resolve), so both spellings reach
// one file; a file that does not exist yet is created in the spelling of the program that writes
// it first. Each file keeps both spellings here until the two sides agree on one.
//
// Each file is one record with its reader (over the file's text in memory) and its writer (to a
// string), used by the design application and the engines alike:
//   qvsys.web  section_file.h          qvsys.siw  forces_file.h
//   qvsys.sta, qvsys.zeb  steel_file.h  qvsys.kom  status_file.h
//   qvsys.STM  stability_file.h       qvsys.pos  net_section_file.h
//   qvsys.slu  buckling_file.h        qvsys.bel  lateral_buckling_file.h
//   qvsys.int  interaction_file.h     qvsys.kla  classes_file.h
//   qvsys.npr  resistance_file.h      qvsys.reb, qvsys.ryg  girder_files.h
//   qvsys.par, qvsys.POP, qvsys.TOS, qvsys.WRP  section_property_files.h
// The lines, tokens and number rules they share are text.h, the number forms text_writer.h.
#include <string_view>

namespace exchange {

struct FileName {
    std::string_view engines;      // as the engines open, create and name it
    std::string_view application;  // as the design application opens, creates and names it
};

// Written by the application for the engines.
inline constexpr FileName kSectionFile{"qvsys.WEB", "qvsys.web"};  // section parameters
inline constexpr FileName kForcesFile{"qvsys.SIW", "qvsys.siw"};   // internal forces
inline constexpr FileName kSteelFile{"qvsys.STA", "qvsys.sta"};    // fd, Re, Rm
inline constexpr FileName kRibsFile{"qvsys.ZEB", "qvsys.zeb"};     // rib spacings
inline constexpr FileName kGirderFile{"qvsys.REB", "qvsys.reb"};   // girder of the girder picker
// Written by the application and rewritten by the engines.
inline constexpr FileName kStatusFile{"qvsys.KOM", "qvsys.kom"};           // status of the chain
inline constexpr FileName kStabilityFile{"qvsys.STM", "qvsys.STM"};        // wall stability state and results
inline constexpr FileName kNetSectionFile{"qvsys.POS", "qvsys.pos"};       // hole table, net-section ratio
inline constexpr FileName kBucklingFile{"qvsys.SLU", "qvsys.slu"};         // buckling data and results
inline constexpr FileName kLateralBucklingFile{"qvsys.BEL", "qvsys.bel"};  // lateral-torsional buckling
inline constexpr FileName kInteractionFile{"qvsys.INT", "qvsys.int"};      // end moments, interaction results
// Written by the engines.
inline constexpr FileName kPropertiesFile{"qvsys.PAR", "qvsys.par"};      // section properties
inline constexpr FileName kFlagsFile{"qvsys.POP", "qvsys.POP"};           // shape flags
inline constexpr FileName kWallsFile{"qvsys.TOS", "qvsys.TOS"};           // wall table
inline constexpr FileName kPlasticReserveFile{"qvsys.WRP", "qvsys.wrp"};  // plastic reserve factors
inline constexpr FileName kClassesFile{"qvsys.KLA", "qvsys.kla"};         // section classes
inline constexpr FileName kResistanceFile{"qvsys.NPR", "qvsys.npr"};      // section resistances
inline constexpr FileName kGirderInertiaFile{"qvsys.RYG", "qvsys.ryg"};   // girder second moments

}  // namespace exchange
