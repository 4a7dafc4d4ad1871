#include "app/core/check_run.h"

#include <cmath>
#include <system_error>

#include "app/core/automatic_mode.h"
#include "app/core/dialog_step.h"
#include "app/core/engine_results.h"
#include "app/core/engine_run.h"
#include "app/core/exchange_files.h"
#include "app/core/force_input.h"
#include "app/core/interaction.h"
#include "app/core/kept_section.h"
#include "app/core/numbers.h"
#include "app/core/program_files.h"
#include "app/core/section_description.h"
#include "app/core/section_types.h"
#include "app/core/steel_grades.h"
#include "exchange/classes_file.h"
#include "exchange/file_names.h"
#include "exchange/forces_file.h"
#include "support/file_names.h"

namespace core {

namespace {

// The type picture the report places (saved when the main window shows one).
constexpr const char* kObrazekTypu = "qvrys3.bmp";

// What a trapped error leaves of the main window.
enum class RodzajBledu {
    Liczba,     // a box that holds no number: "Akceptacja przekroju" and the pointer back
    BrakPliku,  // a program or a file the run needs is missing: both buttons and the pointer back
    Inny,       // anything else: "Akceptacja przekroju" and the pointer back
};

// A class of qvsys.kla as the run reads it: the whole number at the start of its line, 0 when
// the line is not there or holds none.
Integer klasa(const exchange::Whole& k) { return k.unreadable ? Integer{0} : static_cast<Integer>(k.value); }
bool plastyczna(Integer klasa_zginania) { return klasa_zginania == 1 || klasa_zginania == 2; }

class Sprawdzenie {
public:
    Sprawdzenie(QV11& qv, Context& ctx, KontrolkiQV1& okno, const UruchomienieSilnika& uruchom)
        : qv_(qv), ctx_(ctx), okno_(okno), uruchom_(uruchom), typ_(find_section_type(qv.Typ_przekroju)) {}

    KoniecSprawdzenia run() {
        qv_.Zestaw_odrzucony = 0;
        const KoniecSprawdzenia koniec = check();
        if (koniec != KoniecSprawdzenia::Przerwany || !odrzucony_) return koniec;
        // The automatic mode's first set is refused as the batch refuses every later one: the
        // message was shown, the batch writes the set's line "Dane nieakceptowalne" and goes on
        // with the next set and member.
        qv_.Zestaw_odrzucony = 1;
        return show_results(qv_, ctx_, okno_);
    }

private:
    KoniecSprawdzenia check() {
        // A box that holds no number ends the run before anything is computed or asked; in the
        // automatic mode the set is refused as the batch refuses a later one (a force handed over
        // beyond the box's range, N 3e38), and the batch goes on: nothing there to correct, so the
        // message asks for no correction.
        if (const std::optional<NieczytelnaSila> zla = unreadable_force(okno_, ctx_.locale)) {
            const std::string rada = qv_.Tryb_pracy == 2 ? "" : kPoprawSile;
            ctx_.services.msg_box(batch_set_label(qv_) + zla->komunikat + rada, ui::vbExclamation, "UWAGA");
            okno_.focus_force_box(zla->pole);
            refused();
            return KoniecSprawdzenia::Przerwany;
        }
        // A handed-over force in a box the window hides is held to the box's range as well.
        if (qv_.Tryb_pracy != 0) {
            for (int i = 0; i <= 4; ++i) {
                if (okno_.force_text(i)) continue;
                const auto poza = force_beyond_range(i, qv_.Sily[static_cast<std::size_t>(i)], ctx_.locale);
                if (!poza) continue;
                ctx_.services.msg_box(batch_set_label(qv_) + *poza, ui::vbExclamation, "UWAGA");
                refused();
                return KoniecSprawdzenia::Przerwany;
            }
        }
        start();
        if (!section() || !steel()) return KoniecSprawdzenia::Przerwany;
        const WynikSil sily = Akceptacja_sil(qv_, ctx_, okno_);
        // A handed-over set without a force the engines count, as the resistance engine refuses
        // it in every later set.
        if (sily == WynikSil::BrakSil) refused();
        if (sily != WynikSil::Przyjete || qv_.Anulowano == kTak) return KoniecSprawdzenia::Przerwany;
        if (torsion_only()) {
            WynikSkrecania wynik = Wynik_skrecania(qv_, ctx_, okno_);
            if (wynik.blad) trap(file_error(exchange::kPropertiesFile.application), wynik.blad->text);
            return wynik.koniec;
        }
        if (!buckling_lengths() || !rib_spacing()) return KoniecSprawdzenia::Przerwany;
        const bool dalej = qv_.Rodzaj_sprawdzenia >= 2 ? weakened_section() : section_engines();
        if (!dalej) return KoniecSprawdzenia::Przerwany;
        if (StepResult blad = Czytaj_par(qv_, ctx_)) {
            trap(file_error(exchange::kPropertiesFile.application), blad->text);
            return KoniecSprawdzenia::Przerwany;
        }
        if (qv_.Rodzaj_sprawdzenia == 0 && !member()) return KoniecSprawdzenia::Przerwany;
        return show_results(qv_, ctx_, okno_);
    }

    // ---- Steps shared by the kinds ----

    // Steps 1 to 4. The torsion-only flag and the net-section rows belong to this run alone: a
    // report must not take an earlier run's torsion-only end, and Tessin no hole of it.
    void start() {
        qv_.Anulowano = 0;
        qv_.Zwichrzenie = 0;
        qv_.Tylko_skrecanie = 0;
        for (std::size_t row = 2; row <= 15; ++row) qv_.Oslabienie[row] = {};
        qv_.Ms = std::fabs(Liczba_z_tekstu(okno_.torsion_text(), ctx_));
        if (const std::optional<bool> ticked = okno_.welding_stresses())
            qv_.Napr_spawalnicze = *ticked ? 1 : 0;
        ctx_.services.beep();
    }

    // Steps 5 to 13: the section validated again, the branch bracing, the section's properties.
    bool section() {
        const WalidacjaSprawdzenia w = okno_.validate_section();
        switch (w.stan) {
            case WalidacjaSprawdzenia::Stan::Odrzucony:
                return false;
            case WalidacjaSprawdzenia::Stan::Blad:
                trap(w.numer_bledu == 13 ? RodzajBledu::Liczba : RodzajBledu::BrakPliku, w.tekst);
                return false;
            case WalidacjaSprawdzenia::Stan::Przyjety:
                break;
        }
        keep_dimensions(qv_, w.wymiary_mm);
        // The rib dialog of the validation, or the branch bracing, may end the run.
        if (qv_.Anulowano == kTak) return false;
        if (qv_.Przekroj[1].value() >= 3 && !show_dialog(qv_, ctx_, "GW0")) return false;
        okno_.show_caption(Opis_przekroju(qv_));
        const std::filesystem::path obrazek = support::resolve(ctx_.program_dir, kObrazekTypu);
        if (StepResult blad = okno_.save_type_picture(obrazek)) return !trap(RodzajBledu::Inny, blad->text);
        okno_.enable_dalej(false);
        okno_.enable_wlasciwosci(false);
        if (StepResult blad = Zapisz_web(qv_, ctx_)) return !trap(RodzajBledu::Inny, blad->text);
        okno_.set_wait_pointer(true);
        if (!start_engine("Ferrad")) return false;
        choose_steel_grade(qv_, okno_.steel_index(), okno_.steel_texts());
        if (!status_ok()) return false;
        // Its properties computed, the section is accepted: the exit keeps it for the next start.
        keep_current_section(qv_);
        return true;
    }

    // Steps 14 and 15: the design strengths for the grade and the governing thickness.
    bool steel() {
        if (StepResult blad = Ustal_wytrzymalosc_stali(qv_, ctx_))
            return !trap(file_error(exchange::kPropertiesFile.application), blad->text);
        if (qv_.Anulowano == kTak) return cancelled();
        return write(Zapisz_sta(qv_, ctx_));
    }

    // Step 17: the torsional moment is the only force.
    bool torsion_only() const {
        for (std::size_t i = 0; i <= 4; ++i)
            if (exchange::force_given(qv_.Sily[i])) return false;
        return exchange::force_given(qv_.Ms);
    }

    // Steps 18 and 19: a compressed member gets its buckling lengths.
    bool buckling_lengths() {
        if (qv_.Sily[0] < 0 && qv_.Rodzaj_sprawdzenia == 0 && !show_dialog(qv_, ctx_, "QV8A"))
            return cancelled();
        qv_.Wybor_stat_N = 0;
        qv_.Wybor_stat_M = 0;
        return true;
    }

    // Step 20: the short ribs must be closer than twice the loaded length of a point force.
    bool rib_spacing() {
        const Single a1 = qv_.Sily[11];
        if (qv_.Sila_na_srodnik != kTak || a1 == 0 || a1 < 2 * qv_.Sily[7]) return true;
        ctx_.services.msg_box("Za duży rozstaw żeber dodatkowych w stosunku do obciążonego odcinka",
                              ui::vbOKOnly, "UWAGA!");
        okno_.set_wait_pointer(false);
        okno_.enable_dalej(true);
        return false;
    }

    // ---- Check kinds 2 and 3: steps 21 and 22 ----

    bool weakened_section() {
        if (qv_.Gatunek_stali == 11) {
            // The pipe steel R has no Re and Rm in the table: the user gives them, starting in Re.
            if (show_GM8(qv_, ctx_, qv_.Nazwa_stali, FokusGM8::Re) == PrzyciskiQV1::Odblokuj)
                okno_.unlock_buttons();
            if (qv_.Anulowano == kTak) return false;
            if (!write(Zapisz_sta(qv_, ctx_))) return false;
        }
        return engine("Tessin");
    }

    // ---- Check kinds 0 and 1: steps 23 to 32 ----

    bool section_engines() {
        okno_.enable_dalej(false);
        okno_.enable_wlasciwosci(false);
        if (!engine("Lumbra")) return false;
        const bool sciskanie = qv_.Sily[0] < 0;
        if (sciskanie) {
            if (typ_ && typ_->stan_scianek_sciskanie) {
                const std::optional<exchange::ClassesFile> kla = classes();
                if (!kla) return false;
                if (klasa(kla->compression) >= 4 && !ask_stability_state(0)) return false;
            }
            if (!write(Zapisz_stm(qv_, ctx_))) return false;
        }
        if (!engine("Quorat") || !engine("Morgat")) return false;
        if (!plastic_reserve(sciskanie)) return false;
        return point_force_side() && engine("Varnok") && engine("Pirvex");
    }

    // Steps 26 to 30: the plastic reserve flags by the classes in bending, the reserve dialog,
    // and the stability state in bending. Run mode 2 leaves them out.
    bool plastic_reserve(bool sciskanie) {
        qv_.Rezerwa_plast = 0;
        if (qv_.Tryb_pracy == 2) return true;
        Integer kx = 0, ky = 0;
        const bool ceownik = typ_ && typ_->osie_zamienione;
        const RezerwaPlastyczna rezerwa = typ_ ? typ_->rezerwa : RezerwaPlastyczna::WgKlasy;
        if (ceownik || rezerwa == RezerwaPlastyczna::WgKlasy) {
            // A channel's lines 4 and 5 are crossed (the engines' axes), and it is read for My.
            const Single M = qv_.Sily[ceownik ? 2 : 1];
            if (M != 0 && !bending_classes(ceownik, kx, ky)) return false;
            qv_.Rezerwa_plast = static_cast<Integer>((plastyczna(kx) ? 1 : 0) + (plastyczna(ky) ? 2 : 0));
            if (!ceownik && typ_ && typ_->rezerwa_niesymetryczna && qv_.Sily[1] > 0)
                qv_.Rezerwa_plast = static_cast<Integer>(qv_.Rezerwa_plast + 4);
        } else {
            qv_.Rezerwa_plast = rezerwa == RezerwaPlastyczna::ObieOsie ? 3
                                : rezerwa == RezerwaPlastyczna::OsX    ? 1
                                : rezerwa == RezerwaPlastyczna::OsY    ? 2
                                                                       : 0;
        }
        if (ceownik) {
            if (!sciskanie && (kx == 4 || ky == 4)) {
                if (!ask_stability_state(1) || !write(Zapisz_stm(qv_, ctx_))) return false;
            } else {
                qv_.Wybor_stat_M = 0;
            }
        }
        if (qv_.Rezerwa_plast > 0) {
            if (StepResult blad = Rezerwa_plastyczna(qv_, ctx_))
                return !trap(file_error(exchange::kPlasticReserveFile.application), blad->text);
            if (qv_.Anulowano == kTak) return cancelled();
        }
        if (sciskanie) return true;
        if (typ_ && typ_->stan_scianek_zginanie) {
            if (!bending_classes(false, kx, ky)) return false;
            if ((kx == 4 || ky == 4) && qv_.Wybor_stat_N + qv_.Wybor_stat_M == 0) {
                if (!ask_stability_state(1)) return false;
            } else if (kx != 4 && ky != 4) {
                qv_.Wybor_stat_M = 0;
            }
        }
        return write(Zapisz_stm(qv_, ctx_));
    }

    // Step 31: the side of a point force on the web of a section below class 4, carried to
    // Pirvex on qvsys.siw line 9. A point force handed over to a section the window offers none
    // for (run modes 1 and 2) has no side to ask: the engines refuse it, as in every set of the
    // batch.
    bool point_force_side() {
        const std::optional<exchange::ClassesFile> kla = classes();
        if (!kla) return false;
        if (klasa(kla->section) >= 4 || qv_.Sila_na_srodnik != kTak) return true;
        if (qv_.Tryb_pracy != 0 && !point_force_offered(qv_)) return true;
        if (!show_dialog(qv_, ctx_, "GN0")) return cancelled();
        return write(Zapisz_siw(qv_, ctx_));
    }

    // The stability-state dialog QV2 for compression (0) or bending (1); its OK gives the buttons
    // back.
    bool ask_stability_state(Integer dla) {
        qv_.Wybor_stat_dla = dla;
        if (!show_dialog(qv_, ctx_, "QV2")) return cancelled();
        okno_.enable_dalej(true);
        okno_.enable_wlasciwosci(true);
        return true;
    }

    // ---- Check kind 0: steps 34 to 38 ----

    bool member() {
        if (!engine("Sendal")) return false;
        if (StepResult blad = Os_mocna(qv_, ctx_)) return !trap(RodzajBledu::BrakPliku, blad->text);
        if (qv_.Zwichrzenie != 0 && !show_dialog(qv_, ctx_, kKreatorZwichrzenia)) return cancelled();
        // Zelmor opens qvsys.int whenever a moment acts: without compression the file carries the
        // end moments the force input cleared.
        if (qv_.Sily[0] < 0) {
            if (!write(Dane_interakcji(qv_, ctx_))) return false;
            if (qv_.Anulowano == kTak) return cancelled();
        } else if (!write(Zapisz_int(qv_, ctx_))) {
            return false;
        }
        return engine("Zelmor");
    }

    // ---- Engines, files and the error trap ----

    bool start_engine(const std::string& nazwa) {
        if (uruchom_(nazwa, ctx_)) return true;
        // The starter has named the program; the user gets the buttons back.
        okno_.unlock_buttons();
        refused();
        return false;
    }
    bool status_ok() {
        if (Czytaj_kom(ctx_, batch_set_label(qv_)) == 0) return true;
        okno_.unlock_buttons();
        refused();
        return false;
    }
    // An engine that could not be started or refused the set, or a set without forces: in run
    // mode 2 the set is the batch's to mark (run), elsewhere the run ends there.
    void refused() {
        if (qv_.Tryb_pracy == 2) odrzucony_ = true;
    }
    bool engine(const std::string& nazwa) { return start_engine(nazwa) && status_ok(); }

    // qvsys.kla as the run reads it; a missing file ends the run.
    std::optional<exchange::ClassesFile> classes() {
        const auto bytes = read_exchange_file(ctx_.program_dir, exchange::kClassesFile);
        if (!bytes) {
            trap(RodzajBledu::BrakPliku, bytes.failure().text);
            return std::nullopt;
        }
        return exchange::read_classes_file(*bytes);
    }
    // The classes in bending of lines 4 and 5 (crossed for a channel's own axes).
    bool bending_classes(bool skrzyzowane, Integer& kx, Integer& ky) {
        const std::optional<exchange::ClassesFile> kla = classes();
        if (!kla) return false;
        kx = klasa(skrzyzowane ? kla->bending_y : kla->bending_x);
        ky = klasa(skrzyzowane ? kla->bending_x : kla->bending_y);
        return true;
    }

    bool write(const StepResult& blad) { return !blad || !trap(RodzajBledu::Inny, blad->text); }

    // A failure reading an engine's file: a missing file, or a value that does not read.
    RodzajBledu file_error(std::string_view plik) const {
        std::error_code ec;
        return std::filesystem::exists(support::resolve(ctx_.program_dir, plik), ec) ? RodzajBledu::Inny
                                                                                     : RodzajBledu::BrakPliku;
    }

    // A Cancel, or a dialog the program does not have: the run ends with both buttons back.
    bool cancelled() {
        okno_.unlock_buttons();
        return false;
    }

    // The run's error trap: the message, then the buttons by the kind of error. Always true, so
    // a step can `return !trap(...)`.
    bool trap(RodzajBledu rodzaj, const std::string& tekst) {
        const std::string komunikat = rodzaj == RodzajBledu::Liczba ? qv_.Blad_liczby : tekst;
        ctx_.services.msg_box(komunikat.empty() ? tekst : komunikat, ui::vbExclamation, qv_.Tytul_programu);
        if (rodzaj == RodzajBledu::BrakPliku) okno_.enable_dalej(true);
        okno_.enable_wlasciwosci(true);
        okno_.set_wait_pointer(false);
        return true;
    }

    QV11& qv_;
    Context& ctx_;
    KontrolkiQV1& okno_;
    const UruchomienieSilnika& uruchom_;
    const TypPrzekroju* typ_;
    bool odrzucony_ = false;
};

}  // namespace

void keep_dimensions(QV11& qv, const std::array<Single, 9>& wymiary_mm) {
    const TypPrzekroju* typ = find_section_type(qv.Typ_przekroju);
    if (!typ || !typ->pamieta_wymiary) return;
    for (std::size_t k = 1; k <= typ->pola.size() && k < wymiary_mm.size(); ++k) {
        const int slot = typ->pola[k - 1].slot_wymiary;
        if (slot > 0) qv.Wymiary[static_cast<std::size_t>(slot)] = wymiary_mm[k];
    }
}

KoniecSprawdzenia run_check(QV11& qv, Context& ctx, KontrolkiQV1& okno,
                            const UruchomienieSilnika& uruchom_silnik) {
    return Sprawdzenie(qv, ctx, okno, uruchom_silnik).run();
}

KoniecSprawdzenia run_check(QV11& qv, Context& ctx, KontrolkiQV1& okno) {
    return run_check(qv, ctx, okno, Uruchom_silnik);
}

}  // namespace core
