#pragma once
// A report output for tests that watch what is printed: one printer "Laser", every other call
// answered with nothing done, "all pages" printed as pages 1 to 9999; as the print dialog's
// runner it presses Print. A test overrides print() (and whatever else it watches).

#include "vq_class/print/tiskw.h"

namespace dufo::test {

struct PrintOnlyOutput : print::ReportOutput, print::PrintDialogRunner {
    QList<print::Printer> printers() override { return {{QStringLiteral("Laser"), QStringLiteral("lpt1")}}; }
    QString defaultPrinter() override { return QStringLiteral("Laser"); }
    bool canExport() override { return true; }
    print::OutputResult print(const print::ReportJob&, const QString&, int, int, int) override { return {}; }
    print::OutputResult printAll(const print::ReportJob& job, const QString& printer) override
    {
        return print(job, printer, 1, 1, 9999);
    }
    print::OutputResult preview(const print::ReportJob&, const QString&) override { return {}; }
    print::OutputResult design(const print::ReportJob&, const QString&) override { return {}; }
    print::ExportResult exportTo(const print::ReportJob&, const print::ExportRequest&,
                                 const print::ExportProgress&) override
    {
        return {};
    }
    void run(print::fm_tiskw_logic& dialog) override { dialog.print(); }
};

}  // namespace dufo::test
