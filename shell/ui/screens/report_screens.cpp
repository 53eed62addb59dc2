// The pictures of the report engine's windows.
#include "shell/ui/screens/report_screens.h"

#include "platform/report/runner.h"
#include "platform/report/ui/designer.h"
#include "platform/report/ui/preview.h"
#include "platform/table/engine/session.h"
#include "shell/ui/screens/stage.h"
#include "forms/ui/desktop.h"
#include "vq_class/print/shipped.h"
#include "vq_class/ui/variants/fmreporty.h"
#include "vq_class/vq_proc.h"

#include <QMainWindow>
#include <cstdio>

namespace dufo::screens {

QWidget* reportPreviewScreen(Stage& s)
{
    if (!s.openCompany())
        return nullptr;
    QString error;
    auto layout = report::Layout::load(print::shippedFile(QStringLiteral("seznam_prac.json")).value_or(QString()), &error);
    if (!layout) {
        std::fprintf(stderr, "dufo_screens: %s\n", qPrintable(error));
        return nullptr;
    }
    report::RunInput in;
    in.session = &s.app().vq->session();
    in.driving = in.session->area(QStringLiteral("PRAC"));
    report::ReportError err;
    auto pages = report::runReport(*layout, in, &err);
    if (!pages) {
        std::fprintf(stderr, "dufo_screens: %s\n", qPrintable(err.toString()));
        return nullptr;
    }
    auto* w = s.own(new report::PreviewWindow(std::move(*pages),
                                              QStringLiteral("Náhled tiskové sestavy - seznam_prac"), &s.mainWindow()));
    w->setPrintHandler([](const report::PageList&) {});
    w->show();
    return w;
}

QWidget* variantEditorScreen(Stage& s)
{
    if (!s.openCompany())
        return nullptr;
    auto* desktop = s.own(new forms::Desktop(s.app(), {}, &s.mainWindow()));
    auto* w = new variants::fmreporty(*desktop);
    if (!w->open()) {
        delete w;
        return nullptr;
    }
    w->logic().setUreport(w->logic().addVariant(0), QStringLiteral("SEZ_STRED"));
    w->logic().setUpopis(1, QStringLiteral("Seznam podle středisek"));
    w->logic().setMain(1);
    w->refresh();
    w->setCurrentRow(1);
    w->host()->move(10, 10);
    return &s.mainWindow();
}

QWidget* designerScreen(Stage& s)
{
    if (!s.openCompany())
        return nullptr;
    auto layout = report::Layout::load(print::shippedFile(QStringLiteral("seznam_prac.json")).value_or(QString()));
    if (!layout)
        return nullptr;
    auto* w = s.own(new report::LayoutDesigner(std::move(*layout), QString(),
                                               QStringLiteral("Editace tiskové sestavy - seznam_prac"),
                                               [&s](const ui::MessageBox& box) { s.app().vq->zprava(box); }, &s.mainWindow()));
    w->select(2, 1);
    w->show();
    return w;
}

}  // namespace dufo::screens
