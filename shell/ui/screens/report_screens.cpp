// The pictures of the report engine's windows.
#include "shell/ui/screens/report_screens.h"

#include "platform/report/runner.h"
#include "platform/report/ui/designer.h"
#include "platform/report/ui/preview.h"
#include "platform/table/engine/session.h"
#include "forms/ui/screen_stage.h"
#include "vq_class/app_state.h"
#include "vq_class/print/shipped.h"
#include "vq_class/vq_proc.h"

#include <QMainWindow>
#include <cstdio>

namespace dufo::screens {

// Runs the seznam_prac layout over the demo's PRAC area and shows the pages in a preview window.
// Each step that fails gives null, and a failed load or run also prints its reason to stderr.
QWidget* reportPreviewScreen(forms::ScreenStage& s)
{
    if (!s.openCompany())
        return nullptr;
    QString error;
    // A shipped file that yields no value is passed on as an empty string, so load alone decides
    // whether there is a layout.
    auto layout = report::Layout::load(print::shippedFile(QStringLiteral("seznam_prac.json")).value_or(QString()), &error);
    if (!layout) {
        std::fprintf(stderr, "dufo_screens: %s\n", qPrintable(error));
        return nullptr;
    }
    report::RunInput in;
    in.session = &s.app().vq->session();
    // The area comes from the session that openCompany filled, so the company has to be opened
    // first.
    in.driving = in.session->area(QStringLiteral("PRAC"));
    report::ReportError err;
    auto pages = report::runReport(*layout, in, &err);
    if (!pages) {
        std::fprintf(stderr, "dufo_screens: %s\n", qPrintable(err.toString()));
        return nullptr;
    }
    auto* w = s.own(new report::PreviewWindow(std::move(*pages),
                                              QStringLiteral("Náhled tiskové sestavy - seznam_prac"), &s.mainWindow()));
    // The handler ignores the pages it gets, so printing from this window sends nothing on.
    w->setPrintHandler([](const report::PageList&) {});
    w->show();
    return w;
}

QWidget* designerScreen(forms::ScreenStage& s)
{
    if (!s.openCompany())
        return nullptr;
    auto layout = report::Layout::load(print::shippedFile(QStringLiteral("seznam_prac.json")).value_or(QString()));
    if (!layout)
        return nullptr;
    // The message callback holds s by reference. The designer is given to s.own, so the stage
    // drops it before its own state goes.
    auto* w = s.own(new report::LayoutDesigner(std::move(*layout), QString(),
                                               QStringLiteral("Editace tiskové sestavy - seznam_prac"),
                                               [&s](const ui::MessageBox& box) { s.app().vq->zprava(box); }, &s.mainWindow()));
    // Selected before show, so the window appears with the selection already made.
    w->select(2, 1);
    w->show();
    return w;
}

}  // namespace dufo::screens
