#include "app/core/tests_chain/check_run.h"

#include <initializer_list>
#include <string_view>

#include "app/core/engine_results.h"
#include "app/core/exchange_files.h"
#include "app/core/interaction.h"
#include "app/core/section_description.h"
#include "app/core/steel_grades.h"
#include "exchange/classes_file.h"

namespace chain_test {

namespace {

using core::Integer;
using core::kTak;

bool is_one_of(std::string_view kod, std::initializer_list<std::string_view> codes) {
    for (std::string_view k : codes)
        if (k == kod) return true;
    return false;
}

// Types for which the run asks no stability state in compression.
bool bez_pytania_sciskanie(std::string_view kod) {
    return is_one_of(kod, {"krow", "knro", "kroA", "kroB", "w2k1", "w2k2", "w2k3", "w2k4", "w2k5", "w2k6",
                           "w2k7", "w4k1", "w2c1", "w2c2", "w2dt", "w2ds", "w3dt", "w3ds", "wrur", "w4kw",
                           "w4ru", "tnor", "tnop", "tipe", "theb", "twys", "teos", "krz1", "krz2"});
}

// Types for which the run asks no stability state in bending.
bool bez_pytania_zginanie(std::string_view kod) {
    return is_one_of(kod, {"krow", "knro", "kroA", "kroB", "w2k1", "w2k2", "w2k3", "w2k4", "w2k5",
                           "w2k6", "w2k7", "w4k1", "w4kw", "w4ru", "tnor", "tnop", "tipe", "theb",
                           "twys", "teos", "krz1", "cnor", "ceko", "cnop", "crow", "cAST"});
}

// The classes of qvsys.kla (a class that does not read counts as 0).
exchange::ClassesFile klasy(const AppChain& c) {
    return c.record(exchange::kClassesFile, exchange::read_classes_file);
}
Integer klasa(const exchange::Whole& k) { return k.unreadable ? Integer{0} : static_cast<Integer>(k.value); }

class Run {
public:
    Run(AppChain& c, const Answers& a) : c_(c), a_(a), qv_(c.qv) {}

    RunResult go() {
        if (!sekcja() || !stal() || !sily()) return r_;
        if (qv_.Rodzaj_sprawdzenia >= 2) {
            if (!silnik("Tessin") || !krok(core::Czytaj_par(qv_, c_.ctx))) return r_;
            r_.finished = true;
            return r_;
        }
        if (!przekroj() || !krok(core::Czytaj_par(qv_, c_.ctx))) return r_;
        if (qv_.Rodzaj_sprawdzenia == 1 || pret()) r_.finished = true;
        return r_;
    }

private:
    bool krok(const core::StepResult& s) {
        if (s) r_.failure = s->text;
        return !s;
    }
    bool silnik(const char* name) {
        r_.engines.push_back(name);
        if (c_.engine(name)) return true;
        r_.failure =
            c_.services.messages.empty() ? std::string("no message") : c_.services.messages.back().text;
        return false;
    }
    bool sciskanie() const { return qv_.Sily[0] < 0; }

    // Steps 7 to 13: the section properties.
    bool sekcja() {
        qv_.Anulowano = 0;
        qv_.Zwichrzenie = 0;
        core::Opis_przekroju(qv_, c_.ctx);
        return krok(core::Zapisz_web(qv_, c_.ctx)) && silnik("Ferrad");
    }

    // Steps 14 and 15: the design strengths for the grade and the governing thickness.
    bool stal() {
        if (!krok(core::Ustal_wytrzymalosc_stali(qv_, c_.ctx))) return false;
        if (qv_.Anulowano == kTak) {
            r_.failure = "cancelled";
            return false;
        }
        return krok(core::Zapisz_sta(qv_, c_.ctx));
    }

    // Steps 16 to 19: the force input writes qvsys.pos and qvsys.siw; a compressed member gets
    // its buckling lengths from QV8A, whose OK writes qvsys.slu.
    bool sily() {
        if (qv_.Rodzaj_sprawdzenia == 2) qv_.Oslabienie[1][0] = 0;
        if (qv_.Rodzaj_sprawdzenia == 3) qv_.Oslabienie[1][0] = 1;
        if (!krok(core::Zapisz_pos(qv_, c_.ctx)) || !krok(core::Zapisz_siw(qv_, c_.ctx))) return false;
        if (qv_.Rodzaj_sprawdzenia == 0 && sciskanie() && !krok(core::Zapisz_slu(qv_, c_.ctx))) return false;
        qv_.Wybor_stat_N = 0;
        qv_.Wybor_stat_M = 0;
        return true;
    }

    // Steps 23 to 32: the section engines with the stability states, the plastic reserve and
    // the side of a point force between them.
    bool przekroj() {
        const std::string& kod = qv_.Typ_przekroju;
        if (!silnik("Lumbra")) return false;
        if (sciskanie()) {
            if (!bez_pytania_sciskanie(kod) && klasa(klasy(c_).compression) >= 4)
                qv_.Wybor_stat_N = a_.stan_scianek;
            if (!krok(core::Zapisz_stm(qv_, c_.ctx))) return false;
        }
        if (!silnik("Quorat") || !silnik("Morgat")) return false;

        const bool ceownik = is_one_of(kod, {"cnor", "ceko", "cnop", "crow", "cAST", "cspw"});
        Integer kx = 0, ky = 0;
        qv_.Rezerwa_plast = 0;
        const exchange::ClassesFile kla = klasy(c_);
        if (ceownik) {
            if (qv_.Sily[2] != 0) ky = klasa(kla.bending_x), kx = klasa(kla.bending_y);
        } else if (qv_.Sily[1] != 0) {
            kx = klasa(kla.bending_x), ky = klasa(kla.bending_y);
        }
        if (kod == "wrur") {
            qv_.Rezerwa_plast = 3;
        } else if (is_one_of(kod, {"w2dt", "w3dt", "w2ds", "w3ds"})) {
            qv_.Rezerwa_plast = 1;
        } else if (kod == "w2c1" || kod == "w2c2") {
            qv_.Rezerwa_plast = 2;
        } else if (!is_one_of(kod, {"w2k1", "w2k2", "w2k3", "w2k4", "w2k5", "w2k6", "w2k7", "w4k1", "w4kw",
                                    "w4ru"})) {
            qv_.Rezerwa_plast =
                static_cast<Integer>((kx == 1 || kx == 2 ? 1 : 0) + (ky == 1 || ky == 2 ? 2 : 0));
            if (kod == "dtsn" && qv_.Sily[1] > 0)
                qv_.Rezerwa_plast = static_cast<Integer>(qv_.Rezerwa_plast + 4);
        }
        if (ceownik && !sciskanie()) {
            if (kx == 4 || ky == 4) {
                qv_.Wybor_stat_M = a_.stan_scianek;
                if (!krok(core::Zapisz_stm(qv_, c_.ctx))) return false;
            } else {
                qv_.Wybor_stat_M = 0;
            }
        }
        if (qv_.Rezerwa_plast > 0 && !krok(core::Rezerwa_plastyczna(qv_, c_.ctx))) return false;
        if (!sciskanie()) {
            if (!bez_pytania_zginanie(kod)) {
                kx = klasa(kla.bending_x), ky = klasa(kla.bending_y);
                if ((kx == 4 || ky == 4) && qv_.Wybor_stat_N + qv_.Wybor_stat_M == 0)
                    qv_.Wybor_stat_M = a_.stan_scianek;
                else if (kx != 4 && ky != 4)
                    qv_.Wybor_stat_M = 0;
            }
            if (!krok(core::Zapisz_stm(qv_, c_.ctx))) return false;
        }
        if (klasa(kla.section) < 4 && qv_.Sila_na_srodnik == kTak) {
            qv_.Sily[8] = a_.strona_sily;  // GN0
            if (!krok(core::Zapisz_siw(qv_, c_.ctx))) return false;
        }
        return silnik("Varnok") && silnik("Pirvex");
    }

    // Steps 34 to 38: buckling, lateral-torsional buckling and the interaction of a member.
    bool pret() {
        if (!silnik("Sendal")) return false;
        core::Os_mocna(qv_);
        // The lateral-torsional buckling wizard ends by writing qvsys.bel with what the case set.
        if (qv_.Zwichrzenie != 0 && !krok(core::Zapisz_bel(qv_, c_.ctx))) return false;
        // Without compression the force input has cleared the end moments; the file is written
        // all the same, since Zelmor opens it whenever a bending moment acts.
        const core::StepResult koncowe =
            sciskanie() ? core::Dane_interakcji(qv_, c_.ctx) : core::Zapisz_int(qv_, c_.ctx);
        return krok(koncowe) && silnik("Zelmor");
    }

    AppChain& c_;
    const Answers& a_;
    core::QV11& qv_;
    RunResult r_;
};

}  // namespace

RunResult check_run(AppChain& c, const Answers& answers) { return Run(c, answers).go(); }

}  // namespace chain_test
