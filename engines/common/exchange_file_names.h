#pragma once
// Names of the exchange files between the design application and the engines, as the
// engines open them: base "qvsys" and the extension in capitals.
// Looked up without regard to case, so the application's "qvsys.siw" is the same file. The
// section property files are named in section_files.h, the status file in engine_frame.h.
namespace engines {

inline constexpr const char* kSiwFileName = "qvsys.SIW";  // forces of the force set
inline constexpr const char* kStaFileName = "qvsys.STA";  // fd, Re, Rm
inline constexpr const char* kStmFileName = "qvsys.STM";  // local stability state and results
inline constexpr const char* kWebFileName = "qvsys.WEB";  // section parameters
inline constexpr const char* kNprFileName = "qvsys.NPR";  // section resistances
inline constexpr const char* kSluFileName = "qvsys.SLU";  // buckling data and results
inline constexpr const char* kBelFileName = "qvsys.BEL";  // lateral-torsional buckling record
inline constexpr const char* kIntFileName = "qvsys.INT";  // end moments and interaction results
inline constexpr const char* kPosFileName = "qvsys.POS";  // hole or connection table, net-section ratio
inline constexpr const char* kRebFileName = "qvsys.REB";  // girder of the girder picker
inline constexpr const char* kRygFileName = "qvsys.RYG";  // girder second moments

}  // namespace engines
