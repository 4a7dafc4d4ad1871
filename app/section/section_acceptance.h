#pragma once
// "Akceptacja przekroju" without the window: the shape group that decides the force boxes, the
// engine step that has the section's properties computed, and the texts of the acceptance's
// error trap.
//
// The acceptance validates the section (section_validation.h), writes qvsys.web
// (core::Zapisz_web), runs the section-properties engine Ferrad in the program folder and reads
// its status; only a good status lets the section be drawn, its properties shown (QV4) and the
// check run started. The main window's handler (QV1::cmdWlasciwosci_Click) takes these steps in
// that order with its own controls between them.
#include <string>
#include <string_view>

#include "app/core/basic_types.h"
#include "app/core/context.h"
#include "app/core/qv11_state.h"
#include "app/section/section_validation.h"

namespace section {

// How the engine step of the acceptance ended.
enum class WynikWlasciwosci {
    Obliczone,    // Ferrad ended with a status beginning with "0": qvsys.par is the section's
    BladSilnika,  // Ferrad's status is a failure; its message was shown (caption "qvsys")
    BrakSilnika,  // Ferrad could not be started; the user was told which program and why
};

// Runs Ferrad of the program folder on the qvsys.web written before it and waits for its end, then
// reads its status (core::Czytaj_kom). A good status accepts the section: it becomes the kept one
// (core::keep_current_section); a section the engine refuses leaves the kept one as it was. The
// torsion modulus typed for the section accepted before (WT_uzytk) is forgotten first: it belongs
// to that section, and the report takes a typed value only when the properties window of this
// section confirmed one.
WynikWlasciwosci compute_properties(core::QV11& qv, core::Context& ctx);

// The message of the acceptance's error trap for a validation that could not read the section:
// Blad_liczby ("Podany ciąg znaków nie tworzy liczby") for a box that is no number, the error's
// own text for any other (a catalogue that cannot be read).
std::string error_message(const WynikKontroli& wynik, const core::QV11& qv);

// The message of an error nobody foresaw: "!!!!" and what is known of it.
std::string unforeseen_error_message(std::string_view opis);

}  // namespace section
