#pragma once
// The shared state of the design application: everything its windows and procedures work on.
//
// One object of `QV11` is made by the program's start, filled by the start procedure (`app::start`) and
// passed by reference to every window and procedure; no window hands data to another by any other means.
// Tests make a fresh one. At construction every number is 0, every text empty and every slot of `Przekroj`
// empty; the start then sets the values the program begins with.
//
// Arrays keep the indexes the procedures use: where items count from 1, element 0 exists and is
// not used (`Przekroj[1]` is slot 1). Flags hold -1 (kTak) for yes and 0 (kNie) for no.
// Units: dimensions typed by the user in mm, section parameters in cm, forces kN, moments kNm.
#include <array>
#include <memory>
#include <optional>
#include <string>

#include "app/core/basic_types.h"

namespace core {

class PartiaMS2;  // handover_files.h

// Last buckling data offered again by the buckling-length dialog (configuration line 42).
struct WyboczenieOstatnie {
    Single Lx_mm = 0;
    Integer przycisk_x = 0;  // factor button for x, 0 to 7
    Single Ly_mm = 0;
    Integer przycisk_y = 0;  // factor button for y, 0 to 7
    Single Lw_mm = 0;
    Integer mi_w_x1000 = 0;  // torsional buckling-length factor × 1000
};

// Last brace entered in the brace dialog (configuration line 43).
struct StezenieOstatnie {
    Single dlugosc_mm = 0;
    Single J_cm4 = 0;
    Integer podparcie = 0;  // far-end support: 0 hinged, 1 fixed (the brace slots keep 1 and 2)
};

// Last answers of the branch-bracing dialog (configuration line 44), members 1 to 5. With battens
// the dialog's first two boxes come from m1 and m2; with lacing from m1 and m3, its third box
// (four-branch members) from m4 and its marked lacing pattern from m5. The spacings [mm] and the
// areas [cm2] are kept as typed, so that a proposal taken as it stands checks what was typed.
struct StezeniaGaleziOstatnie {
    Single m1 = 0;
    Single m2 = 0;
    Single m3 = 0;
    Single m4 = 0;
    Integer m5 = 0;
};

// Last frame scheme and braces at end 1 and end 2 (configuration line 57).
struct SchematWybrany {
    Integer schemat = 0;
    Integer stezenia_k1 = 0;
    Integer stezenia_k2 = 0;
};

// One end of a frame member (record `Rama_konce`): its end code and two reals.
struct KoniecRamy {
    Integer kod = 0;
    std::array<Single, 2> wartosci{};
};

// The box of GM8 that takes the focus as it opens: the name, or Re where the grade's name and fd
// are given and Re and Rm are what the user fills (the pipe steel of a net-section check).
enum class FokusGM8 { Nazwa, Re };

// The texts the user-steel dialog GM8 shows: the name, then fd, Re and Rm; and its focus.
struct PolaGM8 {
    std::string nazwa, fd, Re, Rm;
    FokusGM8 fokus = FokusGM8::Nazwa;
    friend bool operator==(const PolaGM8&, const PolaGM8&) = default;
};

// The section the configuration keeps for the next start (qvsys.cfg line 45, qvsys.we2).
struct PrzekrojZachowany {
    std::string kod;
    std::array<Slot, 17> sloty{};  // slots 1..16
    // Accepted in this run (its properties computed), or a handed-over member restored whole: the
    // exit writes it. Otherwise the files keep what they hold: qvsys.we2 is not written.
    bool przyjety = false;
    // The code line 45 pairs with the qvsys.we2 now on disk: the one read at start (or the one its
    // slots name where the configuration gave none), the accepted one once the exit wrote both.
    std::string kod_plikow;
};

struct QV11 {
    // ---- Section (records `Przekroj` and `Opis_typu`) ----
    std::array<Slot, 17> Przekroj{};  // slots 1..16, section parameters
    std::string Typ_przekroju;        // four-letter type code; empty while no section is chosen
    // The kept section: the last one accepted in this run, until then the one read at start, kept
    // as read even when the main window could not show it (a catalogue missing, qvsys.we2 damaged)
    // so that no write loses it. Unset where no start read the files: the current section is
    // written.
    std::optional<PrzekrojZachowany> Przekroj_zachowany;
    Integer Grupa_przekroju = 0;                     // shape group 1..7
    Integer Typ_spawanego = 0;                       // welded type of the picture buttons, 0 none
    Integer Ile_typow_spawanych = 0;                 // number of welded-type picture buttons (15)
    Integer Profil_wybrany = 0;                      // flag: a catalogue profile is chosen
    std::string Nazwa_profilu;                       // designation of the chosen profile
    Integer Wybor_rygla = 0;                         // 1 while the girder picker chooses a girder
    std::string Kod_rygla;                           // type code of the girder section
    std::array<Integer, 12> Poczatki_rodzin{};       // slots 1..11, rows before each family
    Integer Rodzaj_stezen = 0;                       // 0 battens, 1 lacing
    Integer Napr_spawalnicze = 0;                    // "Naprężenia spawalnicze": 0 clear, 1 ticked
    std::array<Single, 12> Wymiary{};                // slots 1..11, last welded or tube dimensions [mm]
    std::string Przedrostek_nazwy;                   // caption prefix of the type
    std::array<std::string, 9> Etykiety_wymiarow{};  // slots 1..8, dimension labels
    Integer Ile_wymiarow = 0;                        // number of labels in use
    std::string Rysunek_typu;                        // picture marker: file name, "999" or empty

    // ---- Forces and force sets ----
    // 0 N [kN] (> 0 tension), 1 Mx, 2 My [kNm], 3 Vx, 4 Vy, 5 P on the web [kN], 6 moving-load
    // flag, 7 loaded length [mm], 8 side of the point load, 9 eccentricity of Vy [mm],
    // 10 and 11 rib spacings [mm]
    std::array<Single, 12> Sily{};
    Single Ms = 0;                // torsional moment of the current set [kNm]
    Integer Sila_na_srodnik = 0;  // flag: the web carries a point force
    Single Mimosrod_Vy = 0;       // eccentricity of Vy [mm]
    std::string Nazwa_elementu;   // name of the handed-over member
    Integer Liczba_zestawow = 0;  // force sets of the member, 1..49
    Integer Nr_zestawu = 0;       // current force set, 1 for the first
    // force sets 2..49: [set - 1][k], k 0 N, 1 Mx, 2 My, 3 Vx, 4 Vy, 5 P; k = 6 never filled
    std::array<std::array<Single, 7>, 49> Zestawy_sil{};
    std::array<Single, 50> Ms_zestawow{};   // slots 1..49, torsional moment of each set
    Integer Pierwszy_zestaw = 0;            // 1 while the first force set is under check
    Integer Tylko_skrecanie = 0;            // flag: the run ended as a torsion-only check
    Integer Liczba_elementow = 0;           // members in Kastrel.MS2
    Single Znacznik_konca = 0;              // value after the last member record (-111 when sound)
    std::shared_ptr<PartiaMS2> Partia_MS2;  // the rest of Kastrel.MS2 while a batch is under way
    Integer Nr_elementu = 0;                // member counter of the automatic mode
    Integer Typ_pliku_wynikow = 0;          // automatic-mode results: 1 formatted, 2 unformatted
    // 1 when the check run of run mode 2 refused the set it checked (an engine refused it or could
    // not be started, or it holds no force): the batch writes its line "Dane nieakceptowalne"
    Integer Zestaw_odrzucony = 0;

    // ---- Steel (record `Dane_stali`) ----
    Integer Gatunek_stali = 0;      // 0..9 tabulated, 10 user's own, 11..14 pipe steels
    std::string Nazwa_stali;        // grade text as the steel list shows it
    std::string Nazwa_stali_uzytk;  // name of the user's own steel
    Single Stal_fd = 0;             // design strength fd [MPa]
    Single Stal_Re = 0;             // yield point Re [MPa]
    Single Stal_Rm = 0;             // tensile strength Rm [MPa]
    Integer Stal_wlasna = 0;        // flag: the user-steel dialog was confirmed
    Single Grubosc_max = 0;         // governing wall thickness [mm]

    // ---- Run control and check data ----
    Integer Tryb_pracy = 0;                     // 0 normal, 1 one handed-over member, 2 batch
    Integer Rodzaj_sprawdzenia = 0;             // 0 member, 1 section, 2 holes, 3 eccentric connection
    Integer Anulowano = 0;                      // flag: a dialog of the run was cancelled
    Integer Wybor_stat_N = 0;                   // stability state in compression: 0, 1, 2
    Integer Wybor_stat_M = 0;                   // stability state in bending: 0, 1, 2
    Integer Wybor_stat_dla = 0;                 // the stability dialog asks for: 0 compression, 1 bending
    Integer Zwichrzenie = 0;                    // governing axis of lateral-torsional buckling: 1 x, 2 y, 0
    Single Wsk_zwich_x = 0;                     // 0 when axis x governs lateral-torsional buckling, else 1
    Single Wsk_zwich_y = 0;                     // 0 when axis y governs, else 1
    Integer Rezerwa_plast = 0;                  // 1 axis x, + 2 axis y, + 4 monosymmetric welded I, Mx > 0
    Single Alfa_px = 0;                         // plastic reserve factor about x
    Single Alfa_py = 0;                         // plastic reserve factor about y
    std::array<Single, 3> Wsp_rezerwy{};        // slots 1..2, factors offered to the reserve dialog
    std::array<Single, 3> Wsp_rezerwy_uzytk{};  // slots 1..2, factors chosen there
    std::array<Integer, 3> Rezerwa_osi{};       // slots 1..2, 1 where the reserve about x (1) / y (2) applies
    std::array<std::array<Single, 5>, 16> Oslabienie{};    // holes or eccentric connection table
    std::array<Integer, 2> Interakcja_rodzaj{};            // end-moment case per bending axis
    std::array<std::array<Single, 2>, 2> Interakcja_M2{};  // [axis][0] M2, [axis][1] second value
    std::array<Single, 2> Interakcja_M{};       // per axis the applied moment Interakcja_M2 was given for
    Integer Os_ramy = 0;                        // axis of the frame dialogs: 0 x, 1 y
    std::array<Single, 13> Dane_zwichrzenia{};  // lateral-torsional buckling record (qvsys.bel)
    Integer Ile_stezen = 0;                     // braces still to be entered in the brace dialog

    // What a core procedure gives the dialog it opens by name, for the dialog's load to show: the
    // captions of Label1 and Label2 of the brace dialog GL2A, and the texts of the user-steel
    // dialog GM8 (in place of the unformatted values its load puts in its boxes).
    std::array<std::string, 2> GL2A_etykiety{};
    PolaGM8 GM8_pola;

    // record `Dane_slu` (frame and buckling-length data), per axis 0 x, 1 y; brace slot s of
    // axis a is entry a + 2·s of the brace tables
    std::array<Integer, 2> Rodzaj_ramy{};                   // 0 none, 1 sway frame, 2 non-sway frame
    std::array<Integer, 2> Schemat_ramy{};                  // end-restraint scheme 0..2
    std::array<Integer, 2> Stezenia_k1{};                   // braces at end 1
    std::array<Integer, 2> Stezenia_k2{};                   // braces at end 2
    std::array<Single, 8> Stezenie_dl{};                    // brace length [mm]
    std::array<Single, 8> Stezenie_J{};                     // brace moment of inertia [cm4]
    std::array<Integer, 8> Stezenie_podparcie{};            // far-end support: 1 hinged, 2 fixed
    std::array<Single, 3> Dl_wybocz{};                      // buckling lengths Lx, Ly, Lφ [mm]
    std::array<Single, 3> Mi{};                             // buckling-length factors μx, μy, μφ
    std::array<Integer, 2> Nr_mi{};                         // factor button chosen per axis, 0..7
    std::array<std::array<KoniecRamy, 2>, 2> Rama_konce{};  // [axis][end]
    std::array<Single, 2> Dl_wybocz_slu{};                  // buckling lengths as written to qvsys.slu [mm]
    std::array<Single, 8> Tab_mi{};          // factor of each button of the buckling-length dialog
    std::array<Integer, 2> Mi_zmienione{};   // -1 where the factor typed differs from its case's
    std::array<Integer, 2> Odcinek_slupa{};  // two-segment column case per axis: 0, 1, 18 or 19
    Integer Kod_stezen = 0;                  // brace code of the last frame axis: 2·(end 2) + (end 1)
    Integer Powrot_sl_2odc = 0;              // 1 when the two-segment column dialog went back

    // ---- Data of the other member-stability and net-section dialogs ----
    std::array<Integer, 2> Moment_srodkowy{};  // -1 where case 3 asked for the largest middle moment
    Integer Polozenie_obciazenia = 0;          // -1 once the load-position dialog saved Gzsys.bmp
    Integer Krok_zwichrzenia = 2;        // the step the next lateral-torsional buckling detail dialog shows
    Single Rozstaw_l1prim = 0;           // batten spacing l1' [mm]
    Single Rozstaw_l1bis = 0;            // batten spacing l1'' [mm]
    Integer Liczba_scianek = 0;          // walls the holes dialog asks for
    Integer Nr_scianki = 0;              // wall the holes dialog is on
    std::array<Single, 9> Dane_rygla{};  // girder record, slots 1..8 (3 family, 4 row)

    // ---- Settings, texts and page header (record `Konfiguracja`) ----
    std::array<Integer, 2> Jezyk_wynikow{};        // slot 1: 0 Polish, 1 English, 2 Polish without diacritics
    Integer Jezyk_tekstow = 0;                     // language of the text table now loaded
    Integer Bez_konfiguracji = 0;                  // 0 shows the configuration window at start
    Integer Druk_kolorowy = 0;                     // flag: colour printing of the report
    Integer Margines = 0;                          // left margin of printouts [mm]
    Integer Numer_strony = 0;                      // number of the next printed page
    std::string Tytul_projektu;                    // project title, at most 80 characters
    Integer Sztywnosc_wielog = 0;                  // multi-branch stiffness: 1 or 2
    Integer Sztywnosc_krzyz = 0;                   // stiffness of crosses of tees: 1 or 2
    Integer Rodzaj_spawania = 0;                   // 0 manual, 1 mechanised
    std::array<std::string, 138> Teksty{};         // slots 1..137, report texts of the results language
    std::array<std::string, 9> Naglowek{};         // slots 1..8, page header lines
    std::string Nazwa_zadania;                     // task name, header line 7
    std::string Nazwa_programu;                    // "Kastrel 2007"
    std::string Tytul_programu;                    // program title of captions, prompts and message titles
    std::string O_programie;                       // about text
    std::string Blad_liczby;                       // "Podany ciąg znaków nie tworzy liczby"
    std::array<std::string, 30> Opisy_cfg{};       // slots 1..29, comments of configuration lines
    std::array<std::string, 12> Opisy_wymiarow{};  // slots 1..11, comments of lines 31 to 41
    std::array<Single, 21> Wymiar_min{};           // slots 1..20, dimension limits [mm]
    std::array<Single, 21> Wymiar_max{};
    // The warning on qvsys.cfg already shown in this run (what could not be read, a setting
    // reset): a second reading of the same file does not show it again.
    std::string Ostrzezenie_cfg;

    // ---- Last choices of the member-stability dialogs ----
    Integer Przypadek_stezenia = 0;  // last lateral-support case
    Integer Rodzaj_obciazenia = 0;   // last load type
    Integer Warunki_brzegowe = 0;    // last end condition 0..2
    WyboczenieOstatnie Wyboczenie_ost;
    // μx and μy as the buckling-length dialog last took them, a factor typed over its case's own
    // included (0.875 on "μ = 1"); kept on line 42 after Wyboczenie_ost. Absent where nothing gave
    // them (a file written before they were kept, a handed-over member): each axis then proposes
    // its case's own factor.
    std::optional<std::array<Single, 2>> Mi_ost;
    StezenieOstatnie Stezenie_ost;
    StezeniaGaleziOstatnie Stezenia_galezi_ost;
    SchematWybrany Schemat_wybrany;
    std::array<Single, 5> Dane_sl_2odc{};  // last values of the two-segment column window

    // ---- Section properties read back (record `Wlasnosci_par`) and drawing dimensions ----
    Single Tmax_przekroju = 0;  // maximum wall thickness [mm]
    Single A_przekroju = 0;     // [cm2]
    Single Jx_przekroju = 0;    // [cm4]
    Single Jy_przekroju = 0;    // [cm4]
    Single Wx_przekroju = 0;    // [cm3]
    Single Wy_przekroju = 0;    // [cm3]
    Single WT_przekroju = 0;    // torsional modulus
    Single WT_uzytk = 0;        // torsional modulus typed for a multi-branch member
    Single Wym_h = 0;           // record `Wymiary_rysunku` [mm]: h (angle leg)
    Single Wym_b = 0;           // b (second leg)
    Single Wym_tf = 0;
    Single Wym_tw = 0;
    Single Wym_r = 0;     // root radius
    Single Wym_r1 = 0;    // toe radius
    Single Wym_e = 0;     // the second centroid offset of an angle
    Single Zasieg_x = 0;  // overall width of the last drawn section [mm]
    Single Zasieg_y = 0;  // overall height of the last drawn section [mm]
};

}  // namespace core
