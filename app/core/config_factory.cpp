#include "app/core/config_file.h"

namespace core {

// The configuration as the installation ships it (data/program/qvsys.cfg): the values a missing or
// unreadable line of qvsys.cfg takes.
const std::array<std::string_view, kWierszeKonfiguracji>& factory_lines() {
    // The array's size is fixed by kWierszeKonfiguracji. Listing more entries than that fails to
    // compile. Listing fewer compiles silently, and each entry left out becomes an empty
    // string_view. So adding or removing a configuration line means changing the constant and this
    // list together, keeping the entries in their file order. Some entries are split into two
    // adjacent literals only to keep the source lines short; the compiler joins them into one
    // entry, so they still count as one line.
    static constexpr std::array<std::string_view, kWierszeKonfiguracji> kWiersze = {
        " 0",
        " 0",
        " 0",
        "False",
        " 20",
        " 1              Numer strony do druku",
        "Projekt konstrukcji stalowej",
        " 2",
        " 2             Sztywnosc krzyzakow",
        " 40            100          Limit 1: tf tf2 dwuteownikow i ceownikow spawanych [mm] min x10 max",
        " 100           1000         Limit 2: bf bf2 dwuteownikow i ceownikow spawanych [mm] min x10 max",
        " 200           5000         Limit 3: h dwuteownikow i ceownikow spawanych [mm] min x10 max",
        " 40            100          Limit 4: tf teownikow spawanych [mm] min x10 max",
        " 40            60           Limit 5: tw teownikow spawanych [mm] min x10 max",
        " 100           800          Limit 6: bf teownikow spawanych [mm] min x10 max",
        " 100           1000         Limit 7: h teownikow spawanych [mm] min x10 max",
        " 40            50           Limit 8: t tf tw krzyzakow z blach [mm] min x10 max",
        " 200           1000         Limit 9: h b krzyzakow z blach [mm] min x10 max",
        " 20            40           Limit 10: t r rur prostokatnych [mm] min x10 max",
        " 200           1000         Limit 11: h bf rur prostokatnych [mm] min x10 max",
        " 40            50           Limit 12: t blach skrzynek [mm] min x10 max",
        " 200           1000         Limit 13: h b skrzynek i blach przekrojow z profili walcowanych [mm] "
        "min x10 max",
        " 40            50           Limit 14: tw1 tw2 bf1 bf2 krzyzakow z dwuteownikow spawanych [mm] min "
        "x10 max",
        " 100           1000         Limit 15: bf hf krzyzakow z dwuteownikow spawanych [mm] min x10 max",
        " 300           2000         Limit 16: h b krzyzakow z dwuteownikow spawanych [mm] min x10 max",
        " 14            30           Limit 17: t rur okraglych [mm] min x10 max",
        " 200           5000         Limit 18: D rur okraglych [mm] min x10 max",
        " 40            50           Limit 19: tw dwuteownikow i ceownikow spawanych [mm] min x10 max",
        " 5             200          Limit 20: D/t rur okraglych min max",
        " 1            Naprezenia spawalnicze",
        " 300          Ostatni wymiar przekroju spawanego h [mm]",
        " 200          Ostatni wymiar przekroju spawanego bf [mm]",
        " 12           Ostatni wymiar przekroju spawanego tf [mm]",
        " 8            Ostatni wymiar przekroju spawanego tw [mm]",
        " 200          Ostatni wymiar przekroju spawanego bf2 [mm]",
        " 12           Ostatni wymiar przekroju spawanego tf2 [mm]",
        " 100          Ostatni wymiar przekroju spawanego b [mm]",
        " 100          Ostatni wymiar przekroju spawanego wymiar 8 [mm]",
        " 400          Ostatni wymiar przekroju spawanego wymiar 9 [mm]",
        " 0            Ostatni wymiar przekroju spawanego wymiar 10 [mm]",
        " 0            Ostatni wymiar przekroju spawanego wymiar 11 [mm]",
        " 3000          1             3000          1             1000          1000         Wyboczenie: Lx "
        "przycisk Ly przycisk Lw x1000",
        " 0             0             0            Stezenie: dlugosc J zamocowanie",
        " 1000          0             0             0             0            Stezenia galezi",
        "dipe",
        " 0             0             0             0             0",
        " 0             0             0             0             0",
        " 0             0",
        " 0",
        "False",
        " 1             215           235           375",
        "St3SX,St3SY,St3S,St3V,St3W",
        " 1            Przypadek stezenia bocznego",
        " 1            Rodzaj obciazenia",
        " 0            Warunki brzegowe",
        " 0            Spawanie: 0 reczne 1 zmechanizowane",
        " 1             0             0            Schemat ramy i stezenia koncow",
        " 0.0           0             0             0.            0.             Dla_sl_2odc",
        " 0            Msx100",
    };
    // The function-local static is initialised once and lives for the whole program, so the
    // returned reference never dangles. Its views point at string literals, which also have static
    // storage, so callers may keep the views as long as they like.
    return kWiersze;
}

}  // namespace core
