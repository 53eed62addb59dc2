#pragma once
// A start folder with layouts, a variant folder and UREPORTY; a report output that records
// what it was asked to do and a mail hand-over that records the messages.

#include "platform/table/file/dbf.h"
#include "platform/ui/dialogs.h"
#include "vq_class/app_state.h"
#include "vq_class/print/tiskw.h"
#include "vq_class/vq_proc.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace dufo::test {

// Records calls in the order they come and keeps its own copy of each job, which can therefore be
// examined after the dialog has gone.
struct FakeOutput : print::ReportOutput {
    // Parts that a kind of call does not have stay empty or 0.
    struct Call {
        QString what;  // "print", "printAll", "preview", "design", "export"
        print::ReportJob job;
        QString printer;
        int copies = 0, first = 0, last = 0;
        print::ExportRequest request;
        QString caption;
    };
    QList<Call> calls;
    // The system default is the second printer on purpose: a dialog that merely took the first
    // entry would be noticed.
    QList<print::Printer> installed{{QStringLiteral("Laser A"), QStringLiteral("lpt1")},
                                    {QStringLiteral("Laser B"), QStringLiteral("usb1")}};
    QString systemDefault = QStringLiteral("Laser B");
    bool kit = true;
    // In order: target, finished, error number, error text. This default is a complete success.
    print::ExportResult exportAnswer{0, true, 0, QString()};

    QList<print::Printer> printers() override { return installed; }
    QString defaultPrinter() override { return systemDefault; }
    bool canExport() override { return kit; }
    print::OutputResult print(const print::ReportJob& job, const QString& printer, int copies, int first,
                              int last) override
    {
        calls << Call{QStringLiteral("print"), job, printer, copies, first, last, {}, {}};
        return {};
    }
    print::OutputResult printAll(const print::ReportJob& job, const QString& printer) override
    {
        // No page range is passed to this call, so 0 to 0 is recorded, which no normalized range
        // can be.
        calls << Call{QStringLiteral("printAll"), job, printer, 1, 0, 0, {}, {}};
        return {};
    }
    print::OutputResult preview(const print::ReportJob& job, const QString& caption) override
    {
        calls << Call{QStringLiteral("preview"), job, {}, 0, 0, 0, {}, caption};
        return {};
    }
    print::OutputResult design(const print::ReportJob& job, const QString& caption) override
    {
        calls << Call{QStringLiteral("design"), job, {}, 0, 0, 0, {}, caption};
        return {};
    }
    print::ExportResult exportTo(const print::ReportJob& job, const print::ExportRequest& request,
                                 const print::ExportProgress& progress) override
    {
        calls << Call{QStringLiteral("export"), job, {}, 0, 0, 0, request, {}};
        // One step at 50 percent is reported when the target is 0, even if the answer says the
        // file was not finished. A refused export reports no step, and an empty callback is
        // skipped.
        if (progress && exportAnswer.target == 0)
            progress(1, 1, 50);
        return exportAnswer;
    }
};

// The print dialog's runner that presses Print at once.
struct PrintAtOnce : print::PrintDialogRunner {
    void run(print::fm_tiskw_logic& dialog) override { dialog.print(); }
};

// With created set to false it acts as a mail window that could not be made: the request is not
// recorded and the caller gets false.
struct RecordingMail : print::MailHandover {
    QList<print::MailRequest> sent;
    bool created = true;
    bool handOver(const print::MailRequest& r) override
    {
        if (created)
            sent << r;
        return created;
    }
};

struct PrintFixture : ::testing::Test {
    QTemporaryDir dir;
    ui::ScriptedDialogs dialogs;
    AppState app;
    FakeOutput output;
    RecordingMail mail;

    QString start() const { return dir.path(); }
    QString path(const QString& relative) const { return QDir(dir.path()).filePath(relative); }

    // A derived fixture calls this first and replaces single pointers afterwards, as otherwise
    // they would be overwritten here.
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        app.dialogs = &dialogs;
        app.startFolder = start();
        QDir(start()).mkpath(QStringLiteral("prac"));
        QDir(start()).mkpath(QStringLiteral("data/firma1"));
        QDir(start()).mkpath(QStringLiteral("rep"));
        QDir(start()).mkpath(QStringLiteral("reports"));
        app.searchPath = {path(QStringLiteral("prac")), path(QStringLiteral("data/firma1"))};
        // Upper case and a backslash, while the folder on disk is "rep": finding a layout there
        // takes handling of both.
        app.ccfrep = QStringLiteral("REP\\");
        app.reportOutput = &output;
        app.mailHandover = &mail;
    }

    // The content is a bare "{}" because the fakes never read it; only the file's presence counts.
    // The folder must exist, since QFile does not create it.
    void layout(const QString& relative)
    {
        QFile f(path(relative));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("{}");
    }

    struct Variant {
        const char* report;
        int poradi;
        const char* ureport;
        const char* upopis;
        bool uhlavni;
        bool deleted = false;
    };
    // Writes the rows in the order given, so a test can put them out of PORADI order. An empty
    // folder means the start folder, and replace lets a test write a second table over the first.
    void ureporty(const QList<Variant>& rows, const QString& folder = QString())
    {
        const QList<FieldDef> fields{{QStringLiteral("REPORT"), 'C', 20},  {QStringLiteral("PORADI"), 'N', 3},
                                     {QStringLiteral("UREPORT"), 'C', 15}, {QStringLiteral("UPOPIS"), 'C', 30},
                                     {QStringLiteral("UINFO"), 'M', 0},    {QStringLiteral("UHLAVNI"), 'L', 0}};
        CreateOptions o;
        o.replace = true;
        auto t = DbfFile::create(QDir(folder.isEmpty() ? start() : folder).filePath(QStringLiteral("UREPORTY.DBF")),
                                 fields, o);
        ASSERT_TRUE(t);
        for (const Variant& v : rows) {
            auto n = t->append({{0, Value(QString::fromUtf8(v.report))}, {1, Value(Decimal(v.poradi))},
                                {2, Value(QString::fromUtf8(v.ureport))}, {3, Value(QString::fromUtf8(v.upopis))},
                                {4, Value(QStringLiteral("poznámka"))}, {5, Value(v.uhlavni)}});
            ASSERT_TRUE(n);
            if (v.deleted) {
                // The row is appended and then marked, so it stays in the table as a deleted
                // record.
                ASSERT_TRUE(t->setDeleted(*n, true));
            }
        }
    }
};

}  // namespace dufo::test
