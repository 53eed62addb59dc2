#pragma once
// What the print dialog needs of the report engine, the export kit and mail: a narrow interface
// that the program binds to the engine (platform/report) and tests to a fake.

#include "platform/expr/context.h"
#include "platform/value/value.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <map>
#include <memory>
#include <optional>

namespace dufo::report {
struct Layout;
}

namespace dufo::print {

// The caller's object `in` as a layout's expressions see it: its properties by name.
class ReportObject {
public:
    virtual ~ReportObject() = default;
    virtual std::optional<Value> property(const QString& name) const = 0;
};

// An `in` object that holds its properties as named values, the names in capitals.
class NamedValues : public ReportObject {
public:
    std::map<QString, Value> values;
    std::optional<Value> property(const QString& name) const override
    {
        const auto it = values.find(name.toUpper());
        if (it == values.end())
            return std::nullopt;
        return it->second;
    }
};

// One output of a layout.
struct ReportJob {
    QString layout;      // the layout name as the dialog uses it ("reports\eldp10_2")
    QString layoutFile;  // the file found for it
    int session = 1;     // the data session that holds the layout's data
    QString alias;       // the driving work area: the one selected when tiskw was called
    std::shared_ptr<const expr::Variables> variables;  // the caller's variables (may be null)
    std::shared_ptr<const ReportObject> in;            // the caller's `in` object (may be null)
    // A layout the caller built in memory (an overlay made from a shipped layout): run instead
    // of the file, which then only names the job and its image folder.
    std::shared_ptr<const report::Layout> layoutData;
};

struct Printer {
    QString name;
    QString port;
};

// A print, preview or designer run; a failure is a run-time error for the error handler.
struct OutputResult {
    bool ok = true;
    int errorNumber = 0;
    QString errorText;
};

struct ExportRequest {
    QString file;  // full file name
    QString type;  // "PDF", "HTML", "DOC"
    int firstPage = 1;
    int lastPage = 9999;
    QString userPassword;   // empty: none
    QString ownerPassword;
};

// Called by the export with the report number, the page number and the percentage done.
using ExportProgress = std::function<void(int report, int page, int percent)>;

struct ExportResult {
    // The kit's answer to the target: 0 accepted; -1, -2, -3 or another value refused (nothing
    // written).
    int target = 0;
    // The file was written whole. An accepted target whose processing failed is not finished.
    bool finished = false;
    int errorNumber = 0;  // the run-time error when not finished
    QString errorText;
};

class ReportOutput {
public:
    virtual ~ReportOutput() = default;

    // The extension of a layout file, without the dot.
    virtual QString layoutSuffix() const { return QStringLiteral("json"); }
    // Whether a layout is whole at `path` (the file found with layoutSuffix()).
    virtual bool layoutUsable(const QString& path) const
    {
        Q_UNUSED(path);
        return true;
    }

    // The installed printers and the system's default one (empty when none).
    virtual QList<Printer> printers() = 0;
    virtual QString defaultPrinter() = 0;
    // Whether the export kit is there (the dialog then offers " Export do souboru").
    virtual bool canExport() = 0;

    // Pages first..last of the layout to the printer, as one job repeated `copies` times.
    virtual OutputResult print(const ReportJob& job, const QString& printer, int copies, int firstPage,
                               int lastPage) = 0;
    // Every page once to the printer, nothing on the screen (the "!" form).
    virtual OutputResult printAll(const ReportJob& job, const QString& printer) = 0;
    // The preview window, maximised to the main window, with this caption; returns when closed.
    virtual OutputResult preview(const ReportJob& job, const QString& caption) = 0;
    // The layout designer on the job's layout, with this caption; returns when closed.
    virtual OutputResult design(const ReportJob& job, const QString& caption) = 0;
    // Writes the file; the progress may be empty.
    virtual ExportResult exportTo(const ReportJob& job, const ExportRequest& request,
                                  const ExportProgress& progress) = 0;
};

// What the print dialog hands to mail after an export.
struct MailRequest {
    QString addrTo;          // empty: none
    QStringList attachments; // full file names
    QString subject;
    QString text;
    QString fromName;        // the sender's display name when the mail goes out over SMTP
};

// The mail window's hand-over: fills fm_mail and sends it at once or shows it, as MAIL.CFG says.
// False when the mail window could not be created.
class MailHandover {
public:
    virtual ~MailHandover() = default;
    virtual bool handOver(const MailRequest& request) = 0;
};

}  // namespace dufo::print
