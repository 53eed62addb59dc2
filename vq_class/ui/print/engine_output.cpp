// The print dialog's report output on the engine, and the mail hand-over.
#include "vq_class/ui/print/engine_output.h"

#include "platform/report/layout.h"
#include "platform/report/runner.h"
#include "platform/report/ui/designer.h"
#include "platform/report/ui/preview.h"
#include "platform/report/ui/print.h"
#include "platform/ui/modal.h"
#include "vq_class/app_state.h"
#include "vq_class/print/engine/engine_run.h"
#include "vq_class/ui/mail/fm_mail.h"
#include "vq_class/ui/print/printers.h"
#include "vq_class/vq_proc.h"

#include <QFileInfo>
#include <QPrintDialog>
#include <QPrinter>

namespace dufo::print {

namespace {

// Carries out the print dialog's requests on the report engine. A job is first turned into pages
// by runJob(), which are then sent to a QPrinter or shown in a preview window; design() instead
// loads the layout file and runs it on the job's data. Errors come back as an OutputResult made by
// failure(), for the caller to show. Finished exports pass through FmMailHandover to the mail
// window, and ProgramPrinting registers the output, the dialog and the mail hand-over in AppState
// for as long as it lives.
OutputResult failure(const QString& text) { return {false, 1, text}; }

}  // namespace

QList<Printer> EngineOutput::printers() { return installedPrinters(); }

QString EngineOutput::defaultPrinter() { return systemDefaultPrinter(); }

OutputResult EngineOutput::print(const ReportJob& job, const QString& printer, int copies, int firstPage,
                                 int lastPage)
{
    QString error;
    app_.vq->wait(QStringLiteral("Příprava tiskové sestavy ..."));
    auto pages = runJob(app_, job, &error);
    // Called before the result is looked at, so that it also runs when the report failed.
    app_.vq->wait(QString());
    if (!pages)
        return failure(error);
    QPrinter device(QPrinter::HighResolution);
    // With no name given the device stays on the printer QPrinter chose itself, the system
    // default.
    if (!printer.isEmpty())
        device.setPrinterName(printer);
    // Runs after the printer name is set and before any page is printed, so the hook can still
    // override the target.
    if (preparePrinter)
        preparePrinter(device);
    if (!report::printPages(*pages, device, copies, {firstPage, lastPage}, &error))
        return failure(error);
    return {};
}

OutputResult EngineOutput::printAll(const ReportJob& job, const QString& printer)
{
    // Goes through print(), so the wait message, the preparePrinter hook and the error handling
    // are shared.
    return print(job, printer, 1, 1, 9999);
}

OutputResult EngineOutput::preview(const ReportJob& job, const QString& caption)
{
    QString error;
    app_.vq->wait(QStringLiteral("Příprava tiskové sestavy ..."));
    auto pages = runJob(app_, job, &error);
    app_.vq->wait(QString());
    if (!pages)
        return failure(error);
    // The pages are moved into the window, so the print handler must use the list it is handed and
    // not the emptied local.
    report::PreviewWindow window(std::move(*pages), caption, parent_);
    window.setObjectName(QStringLiteral("nahled"));
    QString printError;
    // The handler holds references to window and printError, both locals here, so it must not be
    // called after this method returns.
    window.setPrintHandler([this, &window, &printError](const report::PageList& list) {
        QPrinter device(QPrinter::HighResolution);
        // The printer in app_.tiskPrinter is preselected, or the system default when there is
        // none; the user can still change it in the dialog that follows.
        const QString name = app_.tiskPrinter.isEmpty() ? defaultPrinter() : app_.tiskPrinter;
        if (!name.isEmpty())
            device.setPrinterName(name);
        QPrintDialog ask(&device, &window);
        ask.setWindowTitle(QStringLiteral("Tisk"));
        if (ui::runModal(ask) != QDialog::Accepted)
            return;
        // The dialog's copies are printed by the page printer, once each.
        const int copies = std::max(1, device.copyCount());
        // For 3 copies chosen, copies is 3 and the device goes back to 1. Leaving 3 on the device
        // would ask for the copies twice.
        device.setCopyCount(1);
        if (preparePrinter)
            preparePrinter(device);
        QString e;
        // The handler returns nothing, so a failure is kept in printError and reported once the
        // preview is closed.
        if (!report::printPages(list, device, copies, {1, 9999}, &e))
            printError = e;
    });
    window.setWindowState(window.windowState() | Qt::WindowMaximized);
    ui::runModal(window);
    if (!printError.isEmpty())
        return failure(printError);
    return {};
}

OutputResult EngineOutput::design(const ReportJob& job, const QString& caption)
{
    if (designer)
        return designer(job, caption);
    QString error;
    auto layout = report::Layout::load(job.layoutFile, &error);
    if (!layout)
        return failure(error);
    // Declared before the window because the expression check and the preview refer to it while
    // the designer is open.
    const JobInput input(app_, job);
    if (!input.valid())
        return failure(QStringLiteral("Datové prostředí %1 tiskové sestavy neexistuje.").arg(job.session));
    // Expressions are checked and the preview runs against the caller's data.
    report::LayoutDesigner window(std::move(*layout), job.layoutFile, caption,
                                  [this](const ui::MessageBox& box) { app_.vq->zprava(box); }, parent_);
    window.setExpressionCheck([&input](const QString& text, const report::Layout& l, report::ReportError* e) {
        return report::checkExpression(text, l, input.input(), e);
    });
    // Runs the layout passed in by the designer, not the file on disk. An error is shown as a
    // message and the designer stays open.
    window.setPreview([this, &input, &window](const report::Layout& l) {
        report::ReportError e;
        auto pages = report::runReport(l, input.input(), &e);
        if (!pages) {
            app_.vq->zprava({e.toString(), QStringLiteral("Upozornění ..."), ui::Icon::Stop, ui::Buttons::Ok,
                             ui::Answer::Ok});
            return;
        }
        report::PreviewWindow p(std::move(*pages), QStringLiteral("Náhled tiskové sestavy - ") + l.name, &window);
        ui::runModal(p);
    });
    // The way the designer was closed is not passed on; the result after it is success.
    ui::runModal(window);
    return {};
}

ExportResult EngineOutput::exportTo(const ReportJob& job, const ExportRequest& request,
                                    const ExportProgress& progress)
{
    return exportJob(app_, job, request, progress);
}

// Each attachment is checked before the mail window is created, so one bad file stops the whole
// message. The return value is true on either path and doesn't tell whether the mail was sent.
bool FmMailHandover::handOver(const MailRequest& request)
{
    for (const QString& file : request.attachments) {
        const QFileInfo f(file);
        // An empty file counts as missing.
        if (!f.isFile() || f.size() == 0) {
            app_.vq->zprava({QStringLiteral("Soubor ") + file + QStringLiteral(" neexistuje."), app_.msgcap,
                             ui::Icon::Stop, ui::Buttons::Ok, ui::Answer::Ok});
            return true;
        }
    }
    mailFiles(app_, request.addrTo, request.subject, request.text, request.attachments, parent_, request.fromName);
    return true;
}

// The app gets pointers to members of this object, which is why it can't be copied and why the app
// must outlive it.
ProgramPrinting::ProgramPrinting(AppState& app, QWidget* parent)
    : output(app, parent), dialog(app, parent), mail(app, parent), app_(app)
{
    app.reportOutput = &output;
    app.tiskwDialog = &dialog;
    app.mailHandover = &mail;
}

ProgramPrinting::~ProgramPrinting()
{
    // Each pointer is cleared only if it is still this object's own. If a second ProgramPrinting
    // has registered itself meanwhile, destroying the first leaves the second's pointers in place.
    if (app_.reportOutput == &output)
        app_.reportOutput = nullptr;
    if (app_.tiskwDialog == &dialog)
        app_.tiskwDialog = nullptr;
    if (app_.mailHandover == &mail)
        app_.mailHandover = nullptr;
}

}  // namespace dufo::print
