#pragma once
// The program's binding of the print dialog to the report engine and to mail: ReportOutput
// over platform/report (print, preview, exports) and MailHandover over fm_mail.

#include "vq_class/print/report_output.h"
#include "vq_class/ui/print/fm_tiskw.h"

#include <functional>

class QPrinter;
class QWidget;

namespace dufo {
struct AppState;
}

namespace dufo::print {

class EngineOutput : public ReportOutput {
public:
    explicit EngineOutput(AppState& app, QWidget* parent = nullptr) : app_(app), parent_(parent) {}

    void setParent(QWidget* parent) { parent_ = parent; }
    // Stands in for the layout designer when set (tests).
    std::function<OutputResult(const ReportJob&, const QString& caption)> designer;
    // Called on each printer before a job starts (tests send the job to a file).
    std::function<void(QPrinter&)> preparePrinter;

    QList<Printer> printers() override;
    QString defaultPrinter() override;
    bool canExport() override { return true; }

    OutputResult print(const ReportJob& job, const QString& printer, int copies, int firstPage,
                       int lastPage) override;
    OutputResult printAll(const ReportJob& job, const QString& printer) override;
    OutputResult preview(const ReportJob& job, const QString& caption) override;
    OutputResult design(const ReportJob& job, const QString& caption) override;
    ExportResult exportTo(const ReportJob& job, const ExportRequest& request,
                          const ExportProgress& progress) override;

private:
    AppState& app_;
    QWidget* parent_;
};

// Hands a finished export to the mail window fm_mail, which sends it at once or shows itself
// as MAIL.CFG says. A file that is not there whole is never handed over.
class FmMailHandover : public MailHandover {
public:
    explicit FmMailHandover(AppState& app, QWidget* parent = nullptr) : app_(app), parent_(parent) {}
    void setParent(QWidget* parent) { parent_ = parent; }
    bool handOver(const MailRequest& request) override;

private:
    AppState& app_;
    QWidget* parent_;
};

// The program's printing: the engine's output, the print dialog on `parent` and the mail
// hand-over, set into `app` while this lives.
class ProgramPrinting {
public:
    ProgramPrinting(AppState& app, QWidget* parent);
    ~ProgramPrinting();
    ProgramPrinting(const ProgramPrinting&) = delete;
    ProgramPrinting& operator=(const ProgramPrinting&) = delete;

    EngineOutput output;
    QtPrintDialogRunner dialog;
    FmMailHandover mail;

private:
    AppState& app_;
};

}  // namespace dufo::print
