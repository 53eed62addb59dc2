// tiskw and the logic of its dialog fm_tiskw.
#include "vq_class/print/tiskw.h"

#include "platform/table/engine/session.h"
#include "platform/table/engine/workarea.h"
#include "platform/value/savedvars.h"
#include "vq_class/app_state.h"
#include "vq_class/vq_proc.h"

#include <QDir>

#include <algorithm>

namespace dufo::print {

namespace {

const QString kProgram = QStringLiteral("TISKW");
const QString kCfgFile = QStringLiteral("tiskw.cfg");
const QString kCfgVar = QStringLiteral("CFTWT");
const QString kWarning = QStringLiteral("Upozornění ... ");

QString cfgPath(const QString& startFolder) { return QDir(startFolder).filePath(kCfgFile); }

// The missing layout as the runtime reports it.
void layoutMissing(AppState& app, const QString& name)
{
    app.vq->chyba(1, QStringLiteral("Soubor ") + name.trimmed() + QStringLiteral(" neexistuje."), kProgram, true);
}

// The alias of the area selected at this moment, or an empty string when none is; JobInput then
// runs the layout without a driving area.
QString currentAlias(AppState& app)
{
    const WorkArea* area = app.vq->session().current();
    return area ? area->alias() : QString();
}

}  // namespace

// The fallback covers a missing folder, an unreadable file and a variable that is absent, an array
// or not text. A stored empty text is a valid value and comes back empty.
QString readRememberedPrinter(const QString& startFolder, const QString& fallback)
{
    if (startFolder.isEmpty())
        return fallback;
    SavedVars vars;
    if (!vars.read(cfgPath(startFolder)))
        return fallback;
    const SavedVars::Var* v = vars.var(kCfgVar);
    if (!v || v->isArray() || v->value.type() != Value::Type::Text)
        return fallback;
    return v->value.text().trimmed();
}

bool writeRememberedPrinter(const QString& startFolder, const QString& printer)
{
    if (startFolder.isEmpty())
        return false;
    SavedVars vars;
    vars.set(kCfgVar, Value(printer));
    return vars.write(cfgPath(startFolder));
}

QString exportType(const QString& file)
{
    const qsizetype dot = file.lastIndexOf(u'.');
    const qsizetype slash = std::max(file.lastIndexOf(u'/'), file.lastIndexOf(u'\\'));
    // A dot before the last separator belongs to a folder: "C:\out.dir\list" has no type, while
    // "C:\out.dir\list.htm" gives HTML.
    if (dot < 0 || dot < slash)
        return QString();
    const QString type = file.mid(dot + 1).toUpper();
    return type == QStringLiteral("HTM") ? QStringLiteral("HTML") : type;
}

QString exportRefusal(int code)
{
    switch (code) {
    case -1:
        return QStringLiteral("Nepodařilo se otevřít instanci aplikace MS Word. Export nebyl proveden.");
    case -2:
        return QStringLiteral("Pro export tiskové sestavy do MS Wordu je třeba vlastnit alespoň MS Word 2000 nebo vyšší.")
            + u'\n' + QStringLiteral("Export nebyl proveden.");
    case -3:
        return QStringLiteral("Cílový soubor není přístupný. Export nebyl proveden.");
    // Also takes the -4 that exportJob returns for a type it does not know.
    default:
        return QStringLiteral("Neznámé chyba během exportu tiskové sestavy do souboru. Export nebyl proveden.");
    }
}

// The shown text has a space in front, while `printer` keeps the exact name for comparing and
// printing. The export entry comes last, so printers keep their indexes.
QList<PrinterEntry> printerList(const QList<Printer>& printers, bool withExport)
{
    QList<PrinterEntry> list;
    for (const Printer& p : printers)
        list << PrinterEntry{u' ' + p.name, p.name, false};
    if (withExport)
        list << PrinterEntry{kExportEntry, QString(), true};
    return list;
}

int preselectPrinter(const QList<PrinterEntry>& list, const QString& remembered)
{
    // The export entry is skipped because its empty printer name would match an empty remembered
    // one.
    for (int i = 0; i < list.size(); ++i)
        if (!list[i].isExport && list[i].printer.compare(remembered, Qt::CaseInsensitive) == 0)
            return i;
    // Without a match the first row is taken, which is the export entry when there are no
    // printers. Only an empty list gives -1.
    return list.isEmpty() ? -1 : 0;
}

// Each end is clamped on its own, then the last page is raised to the first if needed: 0 to 5
// becomes 1 to 5, and 7 to 3 becomes page 7 alone.
PageRange normalizedRange(int first, int last)
{
    PageRange r;
    r.first = std::clamp(first, 1, fm_tiskw_logic::kMaxPage);
    r.last = std::clamp(last, 1, fm_tiskw_logic::kMaxPage);
    if (r.first > r.last)
        r.last = r.first;
    return r;
}

// --- the dialog's logic

fm_tiskw_logic::fm_tiskw_logic(AppState& app, ReportOutput& output, const QString& name, const PrintContext& context)
    : app_(app), output_(output), context_(context), alias_(currentAlias(app)), report_(name)
{
    const LayoutFinder finder(app, output);
    // The base layout is row 1 even when its file is not found; the empty file name is caught
    // later by print(), exportFile(), preview() and edit(). The list is thus never empty and
    // first() below is valid.
    polerep_ << VariantEntry{QStringLiteral("Základní sestava"), name, finder.findBase(name).value_or(QString())};
    int byDefault = 0;
    for (const VariantRow& row : finder.variants(layoutKey(name))) {
        // Unlike the base layout, a variant without a file is left out of the list.
        const auto file = finder.findVariant(row.ureport);
        if (!file)
            continue;
        polerep_ << VariantEntry{row.upopis, row.ureport, *file};
        // Rows count from 1, so the size just after appending is the row of this entry: a default
        // variant right after the base is row 2. Zero means none yet, which makes the first
        // default win.
        if (row.uhlavni && !byDefault)
            byDefault = int(polerep_.size());
    }
    reportFile_ = polerep_.first().file;
    if (byDefault)
        chooseVariant(byDefault);

    // The system's default printer stands in when tiskw.cfg gives no usable name.
    const QString remembered = readRememberedPrinter(app.startFolder, output.defaultPrinter());
    poletisk_ = printerList(output.printers(), output.canExport());
    printer_ = preselectPrinter(poletisk_, remembered);
}

bool fm_tiskw_logic::exportChosen() const
{
    // The bounds are checked because printer_ is -1 when the list is empty.
    return printer_ >= 0 && printer_ < poletisk_.size() && poletisk_[printer_].isExport;
}

// Takes a row counted from 1 and ignores one out of range. The layout name and its file are
// changed together, since job() passes them on as a pair.
void fm_tiskw_logic::chooseVariant(int row)
{
    if (row < 1 || row > polerep_.size())
        return;
    vyberrep_ = row;
    report_ = polerep_[row - 1].layout;
    reportFile_ = polerep_[row - 1].file;
}

// Takes an index counted from 0, unlike chooseVariant; an invalid one leaves the earlier choice in
// place.
void fm_tiskw_logic::choosePrinter(int index)
{
    if (index >= 0 && index < poletisk_.size())
        printer_ = index;
}

void fm_tiskw_logic::setCopies(int n) { copies_ = std::clamp(n, 1, kMaxCopies); }
// The two ends are not compared here, so the first page may exceed the last while the user types;
// normalizedRange settles that when printing or exporting.
void fm_tiskw_logic::setFirstPage(int n) { first_ = std::clamp(n, 1, kMaxPage); }
void fm_tiskw_logic::setLastPage(int n) { last_ = std::clamp(n, 1, kMaxPage); }

// Builds a new job at each call, so it reflects the variant chosen at that moment.
ReportJob fm_tiskw_logic::job() const
{
    ReportJob j;
    j.layout = report_;
    j.layoutFile = reportFile_;
    j.session = app_.vq->vratds();
    // The alias was taken when the dialog logic was constructed, so selecting another area while
    // the dialog is open does not change what the layout runs over. The session, in contrast, is
    // asked for at each call.
    j.alias = alias_;
    j.variables = context_.variables;
    j.in = context_.in;
    // When set, runJob uses this instead of loading the file, but a found file is still required
    // before any output.
    j.layoutData = context_.layout;
    return j;
}

bool fm_tiskw_logic::reportError(const OutputResult& r)
{
    // A failure that carries no number is reported as error 1.
    if (!r.ok)
        app_.vq->chyba(r.errorNumber ? r.errorNumber : 1, r.errorText, kProgram, true);
    return r.ok;
}

bool fm_tiskw_logic::print()
{
    if (printer_ < 0 || exportChosen())
        return false;
    const QString printer = poletisk_[printer_].printer;
    // The choice is stored before the layout is checked, so it is kept even if nothing gets
    // printed. tiskw.cfg serves later dialogs, and app_.tiskPrinter serves the immediate form of
    // tiskw.
    writeRememberedPrinter(app_.startFolder, printer);
    app_.tiskPrinter = printer;
    if (reportFile_.isEmpty()) {
        layoutMissing(app_, report_);
        return false;
    }
    const PageRange range = normalizedRange(first_, last_);
    if (!reportError(output_.print(job(), printer, copies_, range.first, range.last)))
        return false;
    // Set only after the output succeeded; tiskw returns this flag as its result once the dialog
    // has closed.
    delivered_ = true;
    return true;
}

bool fm_tiskw_logic::exportFile(const QString& file)
{
    if (file.trimmed().isEmpty())
        return false;
    if (reportFile_.isEmpty()) {
        layoutMissing(app_, report_);
        return false;
    }
    vq_proc& vq = *app_.vq;
    // Stays empty for a name without an extension, which exportJob refuses as an unknown type.
    const QString type = exportType(file);
    const QString password = app_.xxheslo_pdf.trimmed();
    // Only a PDF carries the company's password.
    if (!password.isEmpty() && (type == QStringLiteral("HTML") || type == QStringLiteral("DOC")))
        vq.zprava({QStringLiteral("Soubor typu %1 nelze chránit heslem.").arg(type) + u'\n'
                       + QStringLiteral("Exportovaný soubor nebude chráněn heslem firmy."),
                   kWarning, ui::Icon::Exclamation, ui::Buttons::Ok, ui::Answer::Ok});

    vq.progressStart(QStringLiteral("Export tiskové sestavy do souboru"));
    ExportRequest request;
    request.file = file;
    request.type = type;
    const PageRange range = normalizedRange(first_, last_);
    request.firstPage = range.first;
    request.lastPage = range.last;
    // Set whatever the type is; exportJob hands the passwords on for PDF only.
    request.userPassword = password;
    request.ownerPassword = password;
    // The callback holds a reference to vq and is used during this call; the report number is
    // dropped and only the page is shown.
    const ExportResult result = output_.exportTo(job(), request, [&vq](int, int page, int percent) {
        vq.progress(percent, QStringLiteral("Stránka %1").arg(page));
    });
    if (result.target != 0)
        vq.zprava({exportRefusal(result.target), kWarning, ui::Icon::Exclamation, ui::Buttons::Ok, ui::Answer::Ok});
    // Comes before the result is judged, so that every way out after progressStart has closed the
    // progress display.
    vq.progressEnd();
    if (result.target != 0)
        return false;
    // A file left unfinished is reported and never mailed.
    if (!result.finished) {
        vq.chyba(result.errorNumber ? result.errorNumber : 1, result.errorText, kProgram, true);
        return false;
    }
    // Set before the mail step: the file exists by now, so a failed hand-over shows a notice but
    // the export still counts as delivered.
    delivered_ = true;

    const QString full = file.trimmed();
    // "C:\out\list.pdf" gives "list.pdf". Without a separator both searches return -1 and the cut
    // starts at 0, keeping the whole name. The subject and text use at most 40 characters of it,
    // the attachment keeps the full path.
    const qsizetype cut = std::max(full.lastIndexOf(u'\\'), full.lastIndexOf(u'/'));
    const QString namePart = full.mid(cut + 1).left(40);
    MailRequest mail;
    mail.attachments << full;
    mail.subject = namePart;
    mail.text = QStringLiteral("V příloze je připojený soubor: ") + namePart;
    if (!app_.mailHandover || !app_.mailHandover->handOver(mail))
        vq.wait(QStringLiteral("Nevytvořil objekt FM_MAIL"), 3000);
    return true;
}

void fm_tiskw_logic::preview()
{
    if (reportFile_.isEmpty()) {
        layoutMissing(app_, report_);
        return;
    }
    // The result is shown if it is an error but not returned, and delivered_ is left alone: a
    // preview by itself does not make tiskw return true.
    reportError(output_.preview(job(), previewCaption()));
}

void fm_tiskw_logic::edit()
{
    // Checked here too, so calling this directly cannot open the designer when editing is
    // disabled.
    if (!editEnabled())
        return;
    if (reportFile_.isEmpty()) {
        layoutMissing(app_, report_);
        return;
    }
    reportError(output_.design(job(), editCaption()));
}

// --- tiskw

bool tiskw(AppState& app, const QString& name, const PrintContext& context)
{
    ReportOutput* output = app.reportOutput;
    if (!output) {
        app.vq->chyba(1, QStringLiteral("Tisk sestav není k dispozici."), kProgram, true);
        return false;
    }
    const LayoutName parsed = parseLayoutName(name);
    if (!parsed.immediate) {
        fm_tiskw_logic dialog(app, *output, parsed.name, context);
        if (!app.tiskwDialog) {
            app.vq->chyba(1, QStringLiteral("Tiskový dialog není k dispozici."), kProgram, true);
            return false;
        }
        app.tiskwDialog->run(dialog);
        // True only if a print or an export succeeded while the dialog ran; closing it without
        // output gives false.
        return dialog.delivered();
    }

    // At once: the first default variant when its layout is there, else the base layout.
    const LayoutFinder finder(app, *output);
    ReportJob job;
    job.layout = parsed.name;
    const QList<VariantRow> rows = finder.variants(layoutKey(parsed.name));
    // Only the first default row is considered. If its file is missing the base layout is used,
    // whereas the dialog goes on to the next default variant that has a file.
    const auto main = std::find_if(rows.begin(), rows.end(), [](const VariantRow& r) { return r.uhlavni; });
    if (main != rows.end())
        if (const auto file = finder.findVariant(main->ureport)) {
            // Name and file are set together, so when the variant's file is missing job.layout
            // still names the base layout, both for the run and for the error message.
            job.layout = main->ureport;
            job.layoutFile = *file;
        }
    if (job.layoutFile.isEmpty())
        job.layoutFile = finder.findBase(parsed.name).value_or(QString());
    if (job.layoutFile.isEmpty()) {
        layoutMissing(app, job.layout);
        return false;
    }
    job.session = app.vq->vratds();
    job.alias = currentAlias(app);
    job.variables = context.variables;
    job.in = context.in;
    job.layoutData = context.layout;
    // A printer chosen earlier in a dialog is kept in app.tiskPrinter and takes precedence over
    // the system default; tiskw.cfg is not read on this path.
    const QString printer = app.tiskPrinter.isEmpty() ? output->defaultPrinter() : app.tiskPrinter;
    const OutputResult r = output->printAll(job, printer);
    if (!r.ok)
        app.vq->chyba(r.errorNumber ? r.errorNumber : 1, r.errorText, kProgram, true);
    return r.ok;
}

}  // namespace dufo::print
