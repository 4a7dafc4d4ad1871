#pragma once
// The continuous beam's windows over a program folder of their own, with scripted services; the
// support dialog answers from a queue as a user would type and press.
#include <QLineEdit>
#include <QPushButton>
#include <deque>
#include <optional>
#include <string>

#include "app/beam_multi/calculator_state.h"
#include "app/beam_multi/windows/belkappc.h"
#include "app/beam_single/windows/tests/window_fixture.h"

namespace beam_multi_test {

using namespace beam_windows_test;

class ContinuousWindowTest : public BeamWindowTest {
protected:
    ContinuousWindowTest() {
        // Each Belkappc takes the next answer: a value and O&K, or nullopt and the title bar.
        na_oknie("Belkappc", [this] {
            beam_multi::Belkappc okno(stan, ctx);
            okno.Form_Load();
            tytuly_belkappc.push_back(okno.windowTitle().toStdString());
            std::optional<const char*> odpowiedz;
            if (!odpowiedzi_belkappc.empty()) {
                odpowiedz = odpowiedzi_belkappc.front();
                odpowiedzi_belkappc.pop_front();
            }
            if (!odpowiedz) return void(okno.close());
            okno.Text1->setText(QString::fromUtf8(*odpowiedz));
            okno.cmdOK->click();
        });
    }

    void odpowiedz(const char* wartosc) { odpowiedzi_belkappc.push_back(wartosc); }
    void zamknij_belkappc() { odpowiedzi_belkappc.push_back(std::nullopt); }

    beam_multi::StanBelkiCiaglej stan;
    std::deque<std::optional<const char*>> odpowiedzi_belkappc;
    std::vector<std::string> tytuly_belkappc;
};

}  // namespace beam_multi_test
