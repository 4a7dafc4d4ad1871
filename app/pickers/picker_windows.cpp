/*
 * Builds and opens the picker windows: GZ5A and GZ5B with the main window QV1 as their opener,
 * GZ5C over an open GL3, and GL3 itself. Each load_* returns the built window for its caller to
 * own. Each show_* runs that window modally and destroys it once exec returns. show_GL3 points
 * `otwarte` at the GL3 only while its exec runs, so show_girder_picker is handed either that GL3
 * or nullptr.
 */
#include "app/pickers/picker_windows.h"

#include <QComboBox>
#include <QLabel>

#include "app/pickers/gl3.h"
#include "app/section/qv1.h"
#include "support/file_names.h"

namespace pickers {

QImage program_picture(const std::filesystem::path& program_dir, std::string_view plik) {
    return QImage(QString::fromStdString(support::resolve(program_dir, plik).string()));
}

Otwierajacy opener_of(section::QV1& qv1) {
    Otwierajacy o;
    o.zadanie = qv1.picker_request();
    // The lambdas hold qv1 by reference, so the opener must not be used after the main window is
    // gone.
    o.etykieta = [&qv1] { return qv1.Label4->text().toStdString(); };
    o.ustaw_etykiete = [&qv1](const std::string& podpis, bool pokaz) {
        qv1.show_caption(podpis);
        if (pokaz) qv1.Label4->show();
    };
    o.oproznij_liste_QV1 = [&qv1] { qv1.cmbProfil->clear(); };
    return o;
}

std::unique_ptr<GZ5> load_member_picker(const WariantWybieraka& wariant, core::QV11& qv, core::Context& ctx,
                                        section::QV1& qv1) {
    return load_GZ5(qv, ctx, wariant, opener_of(qv1), &qv1,
                    [&qv1](const std::string& podpis) { qv1.show_caption(podpis); });
}

void show_member_picker(const WariantWybieraka& wariant, core::QV11& qv, core::Context& ctx,
                        section::QV1& qv1) {
    load_member_picker(wariant, qv, ctx, qv1)->exec();
}

std::unique_ptr<GZ5> load_girder_picker(core::QV11& qv, core::Context& ctx, GL3& gl3) {
    return load_GZ5(qv, ctx, kGZ5C, gl3.opener_for_GZ5C(), &gl3);
}

void show_girder_picker(core::QV11& qv, core::Context& ctx, GL3* gl3) {
    // With no GL3 open, nothing is shown.
    if (gl3) load_girder_picker(qv, ctx, *gl3)->exec();
}

std::unique_ptr<GL3> load_GL3(core::QV11& qv, core::Context& ctx, SilnikRygla silnik,
                              std::function<void()> odblokuj_QV1, QWidget* parent) {
    auto okno = std::make_unique<GL3>(qv, ctx, std::move(silnik), std::move(odblokuj_QV1), parent);
    okno->Form_Load();
    return okno;
}

void show_GL3(core::QV11& qv, core::Context& ctx, QPointer<GL3>& otwarte, std::function<void()> odblokuj_QV1,
              QWidget* parent) {
    auto okno = load_GL3(qv, ctx, program_engine(), std::move(odblokuj_QV1), parent);
    otwarte = okno.get();
    okno->exec();
    // Cleared before the window is destroyed at the end of the function.
    otwarte = nullptr;
}

}  // namespace pickers
