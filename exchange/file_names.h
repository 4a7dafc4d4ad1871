#pragma once
// The names of the exchange files between the design application and the engines: the one
// place both sides take them from.
//
// Every file is named "qvsys" and an extension. The engines have always spelled the extension in
// capitals (they name their files so in their failure texts: "12 NIE OTWIERA SIE PLIK DANYCH
// qvsys.SIW!"); the design application names most of them in small letters in its messages. Both
// keep those spellings for what they show. On disk each file has one spelling, `disk`, that both
// sides open and create it by, so that a lookup finds it at once: the application's spelling for
// the files only the application creates, the engines' for every file an engine may create (their
// results, the status file, and qvsys.bel and qvsys.int, which Zelmor writes also where the
// application did not). Names are still looked up without regard to case (support::resolve): a
// file of another case, left by an older version or written by hand, is found too (after a read
// of the folder); the engines rewrite it under the name it has, the application under `disk`.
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
    std::string_view engines;      // as the engines name it in their texts
    std::string_view application;  // as the design application names it in its messages
    std::string_view disk;         // as both open and create it
};

// Written by the application for the engines.
inline constexpr FileName kSectionFile{"qvsys.WEB", "qvsys.web", "qvsys.web"};  // section parameters
inline constexpr FileName kForcesFile{"qvsys.SIW", "qvsys.siw", "qvsys.siw"};   // internal forces
inline constexpr FileName kSteelFile{"qvsys.STA", "qvsys.sta", "qvsys.sta"};    // fd, Re, Rm
inline constexpr FileName kRibsFile{"qvsys.ZEB", "qvsys.zeb", "qvsys.zeb"};     // rib spacings
inline constexpr FileName kGirderFile{"qvsys.REB", "qvsys.reb", "qvsys.reb"};   // girder of the girder picker
// Written by the application and rewritten by the engines.
inline constexpr FileName kStatusFile{"qvsys.KOM", "qvsys.kom", "qvsys.KOM"};  // status of the chain
inline constexpr FileName kStabilityFile{"qvsys.STM", "qvsys.STM",
                                         "qvsys.STM"};  // wall stability state and results
inline constexpr FileName kNetSectionFile{"qvsys.POS", "qvsys.pos",
                                          "qvsys.pos"};  // hole table, net-section ratio
inline constexpr FileName kBucklingFile{"qvsys.SLU", "qvsys.slu", "qvsys.slu"};  // buckling data and results
inline constexpr FileName kLateralBucklingFile{"qvsys.BEL", "qvsys.bel",
                                               "qvsys.BEL"};  // lateral-torsional buckling
inline constexpr FileName kInteractionFile{"qvsys.INT", "qvsys.int",
                                           "qvsys.INT"};  // end moments, interaction results
// Written by the engines.
inline constexpr FileName kPropertiesFile{"qvsys.PAR", "qvsys.par", "qvsys.PAR"};  // section properties
inline constexpr FileName kFlagsFile{"qvsys.POP", "qvsys.POP", "qvsys.POP"};       // shape flags
inline constexpr FileName kWallsFile{"qvsys.TOS", "qvsys.TOS", "qvsys.TOS"};       // wall table
inline constexpr FileName kPlasticReserveFile{"qvsys.WRP", "qvsys.wrp",
                                              "qvsys.WRP"};                        // plastic reserve factors
inline constexpr FileName kClassesFile{"qvsys.KLA", "qvsys.kla", "qvsys.KLA"};     // section classes
inline constexpr FileName kResistanceFile{"qvsys.NPR", "qvsys.npr", "qvsys.NPR"};  // section resistances
inline constexpr FileName kGirderInertiaFile{"qvsys.RYG", "qvsys.ryg", "qvsys.RYG"};  // girder second moments

}  // namespace exchange
