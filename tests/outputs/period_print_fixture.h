#pragma once
// An output of the print panel run whole on a company: the payroll run of the open period, the
// print dialog answered by writing the layout to a PDF with the report engine (read back with
// pdftotext; DUFO_LAYOUT_PNG=<folder> also renders its first page there with pdftoppm), and the
// panel's file question answered with a file of the test.

#include "outputs/panel/tiskv.h"
#include "tests/payroll/run_fixture.h"
#include "vq_class/print/engine/engine_run.h"
#include "vq_class/print/print_fixture.h"

#include <QDir>
#include <QFile>
#include <QProcess>

#include <memory>

namespace dufo::test {

// The dialog's export: the layout run on the engine and written as PDF.
struct PdfOutput : FakeOutput {
    AppState* app = nullptr;
    print::ExportResult exportTo(const print::ReportJob& job, const print::ExportRequest& request,
                                 const print::ExportProgress& progress) override
    {
        calls << Call{QStringLiteral("export"), job, {}, 0, 0, 0, request, {}};
        return print::exportJob(*app, job, request, progress);
    }
};

struct ExportToPdf : print::PrintDialogRunner {
    QString file;
    void run(print::fm_tiskw_logic& dialog) override { dialog.exportFile(file); }
};

struct PeriodPrint : RunFixture {
    PdfOutput output;
    ExportToPdf dialog;
    std::unique_ptr<outputs::tiskv> panel;

    void SetUp() override
    {
        RunFixture::SetUp();
        output.app = &app;
        app.reportOutput = &output;
        app.tiskwDialog = &dialog;
        app.ccfrep = QStringLiteral("REP\\");
        dialog.file = dir.path() + QStringLiteral("/vystup.pdf");
        panel = std::make_unique<outputs::tiskv>(app, *s);
        panel->Init();
        panel->obdobi = app.obdobi.toInt();
    }
    void TearDown() override
    {
        app.reportOutput = nullptr;
        app.tiskwDialog = nullptr;
    }

    // The text of the PDF the print wrote; its first page as a PNG when asked for.
    QString pdfText(const QString& name)
    {
        const QString png = qEnvironmentVariable("DUFO_LAYOUT_PNG");
        if (!png.isEmpty()) {
            QDir().mkpath(png);
            QProcess::execute(QStringLiteral("pdftoppm"), {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("60"),
                                                           QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"),
                                                           QStringLiteral("1"), dialog.file, png + u'/' + name});
        }
        QProcess p;
        p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), dialog.file, QStringLiteral("-")});
        p.waitForFinished();
        return QString::fromUtf8(p.readAllStandardOutput());
    }
};

}  // namespace dufo::test
