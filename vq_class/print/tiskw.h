#pragma once
// The print dialog's logic: tiskw of the service object and the state of its dialog fm_tiskw
// (variants, printers, copies, pages, tiskw.cfg, print, preview, export and the mail hand-over).
// The window (vq_class/ui/print) only shows this state and calls its actions.

#include "vq_class/print/report_output.h"
#include "vq_class/print/variants.h"

#include <QList>
#include <QString>

#include <memory>

namespace dufo {
struct AppState;
}

namespace dufo::print {

// What a caller hands to its layout: the variables its expressions read and the `in` object.
struct PrintContext {
    std::shared_ptr<const expr::Variables> variables;
    std::shared_ptr<const ReportObject> in;
    std::shared_ptr<const report::Layout> layout = nullptr;  // run instead of the layout file (may be null)
};

// tiskw.cfg in the start folder: the remembered printer cftwt. Reading takes that one text
// variable and nothing else the file may hold; without it (or the file) `fallback` stands.
QString readRememberedPrinter(const QString& startFolder, const QString& fallback);
bool writeRememberedPrinter(const QString& startFolder, const QString& printer);

// The target type of an export file: its extension in capitals, "HTM" as "HTML".
QString exportType(const QString& file);

// The refusal message of the export kit's answer to a target.
QString exportRefusal(int code);

// One row of the printer list: a printer shown with a leading blank, or the export entry.
struct PrinterEntry {
    QString text;
    QString printer;  // the printer's name; empty for the export entry
    bool isExport = false;
};
inline const QString kExportEntry = QStringLiteral(" Export do souboru");

// The printers, each with one leading blank, then the export entry when exporting is offered.
QList<PrinterEntry> printerList(const QList<Printer>& printers, bool withExport);
// The first printer entry named as the remembered printer (case ignored), else 0.
int preselectPrinter(const QList<PrinterEntry>& list, const QString& remembered);

// A page range within 1..9999; a first page after the last is printed alone.
struct PageRange {
    int first = 1;
    int last = 9999;
};
PageRange normalizedRange(int first, int last);

struct VariantEntry {
    QString caption;
    QString layout;
    QString file;  // the layout file found
};

class fm_tiskw_logic {
public:
    static constexpr int kMaxCopies = 999;
    static constexpr int kMaxPage = 9999;

    fm_tiskw_logic(AppState& app, ReportOutput& output, const QString& name, const PrintContext& context);

    // --- what the window shows
    const QList<VariantEntry>& polerep() const { return polerep_; }
    int vyberrep() const { return vyberrep_; }  // from 1
    const QString& report() const { return report_; }
    bool showsVariants() const { return polerep_.size() > 1; }
    bool editEnabled() const { return vyberrep_ >= 2; }
    const QList<PrinterEntry>& poletisk() const { return poletisk_; }
    int printerIndex() const { return printer_; }  // from 0; -1 with an empty list
    bool exportChosen() const;
    int copies() const { return copies_; }
    int firstPage() const { return first_; }
    int lastPage() const { return last_; }
    QString caption() const { return QStringLiteral("Tisk sestavy"); }

    // --- what the user changes (out-of-range values are held at the bounds)
    void chooseVariant(int row);
    void choosePrinter(int index);
    void setCopies(int n);
    void setFirstPage(int n);
    void setLastPage(int n);

    // --- the buttons
    // "Tisk" with a printer: remembers it in tiskw.cfg and as the run's printer, prints.
    bool print();
    // "Tisk" with the export entry, once the user chose the file: exports, then hands a
    // finished file to mail. True when the file was written whole.
    bool exportFile(const QString& file);
    // "Náhled" and the edit button (a variant only).
    void preview();
    void edit();
    QString previewCaption() const { return QStringLiteral("Náhled tiskové sestavy - ") + report_; }
    QString editCaption() const { return QStringLiteral("Editace tiskové sestavy - ") + report_; }

    // Whether the dialog printed or exported a finished file.
    bool delivered() const { return delivered_; }

    // The messages of the save dialog.
    static QString saveTitle() { return QStringLiteral("Vyberte soubor"); }
    static QString saveName() { return QStringLiteral("EXPORT"); }

private:
    ReportJob job() const;
    bool reportError(const OutputResult& r);

    AppState& app_;
    ReportOutput& output_;
    PrintContext context_;
    QString alias_;
    QList<VariantEntry> polerep_;
    int vyberrep_ = 1;
    QString report_;
    QString reportFile_;
    QList<PrinterEntry> poletisk_;
    int printer_ = -1;
    int copies_ = 1;
    int first_ = 1;
    int last_ = kMaxPage;
    bool delivered_ = false;
};

// Shows fm_tiskw modally on the dialog's logic; returns when the dialog is closed.
class PrintDialogRunner {
public:
    virtual ~PrintDialogRunner() = default;
    virtual void run(fm_tiskw_logic& dialog) = 0;
};

// tiskw(name) of the service object: the dialog, or with a "!" or "\" prefix the layout (or its
// first default variant) printed at once to the run's printer. True when something was printed
// or an export file was written whole: callers ask their follow-up questions only then.
bool tiskw(AppState& app, const QString& name, const PrintContext& context = {});

}  // namespace dufo::print
