/*
 * Exports the UCTO postings of one period to the file EXPORTHK.DBF in a chosen folder. The window
 * logic opens the tables, proposes a period and a folder, and hands both to writeExportHk, which
 * collects the rows in memory before it touches the disk. The outcome comes back as a kind with an
 * error text, which exportTo turns into messages for the user. usefiles must succeed before an
 * export, since it opens UCTO in the session.
 */
#include "payroll/ledger/ledger_export.h"

#include "payroll/ledger/ledger_files.h"
#include "platform/table/engine/session.h"
#include "platform/table/engine/workarea.h"
#include "platform/table/file/dbf.h"
#include "platform/table/file/paths.h"
#include "platform/ui/dialogs.h"
#include "platform/value/dates.h"
#include "records/ucto.h"
#include "vq_class/app_state.h"
#include "vq_class/folders.h"
#include "vq_class/vq_proc.h"

#include <QDir>
#include <QFileInfo>

namespace dufo {

using UctoF = rec::UCTO::F;

namespace {

// The order is tied to writeExportHk, which fills positions 0 to 6 from its list of names and
// position 7, EXPORT, with a constant.
const QList<FieldDef>& exportHkFields()
{
    static const QList<FieldDef> f{{"DAT", 'D', 8, 0},   {"OBDOBI", 'N', 6, 0}, {"UCET", 'N', 6, 0},
                                   {"STR", 'N', 3, 0},   {"MD", 'N', 14, 2},    {"DAL", 'N', 14, 2},
                                   {"POZN", 'C', 40, 0}, {"EXPORT", 'L', 1, 0}};
    return f;
}

ui::MessageBox info(const QString& text, const QString& caption)
{
    return {text, caption, ui::Icon::Information, ui::Buttons::Ok, ui::Answer::Ok};
}

}  // namespace

// The proposed period is the month before the current one, but it does not go back into the
// previous year: 2025/05 gives 2025/04, while 2025/01 stays 2025/01.
int ledgerLastPeriod(int obdobi)
{
    const Period p(obdobi);
    return (p.month() > 1 ? p.previous() : p).toInt();
}

// Reading is finished before the file is created. A period without rows or a failed read therefore
// leaves an earlier EXPORTHK.DBF as it was, although creation replaces an existing file.
ExportHkResult writeExportHk(WorkArea& ucto, int period, const QString& folder, bool dos)
{
    ExportHkResult out;
    // Same order as the first seven fields of exportHkFields, because the position in this list
    // becomes the target field number.
    const QStringList names{"DAT", "OBDOBI", "UCET", "STR", "MD", "DAL", "POZN"};
    std::vector<int> from;
    for (const QString& n : names) {
        from.push_back(ucto.fieldIndex(n));
        if (from.back() < 0) {
            out.error = QStringLiteral("UCTO: chybí pole %1").arg(n);
            return out;
        }
    }
    const int obdobi = ucto.fieldIndex(UctoF::obdobi);
    std::vector<FieldValues> rows;
    const QString order = ucto.order();
    ucto.setOrder(QString());
    for (bool on = ucto.goTop() && !ucto.eof(); on && !ucto.eof(); on = ucto.skip()) {
        const auto p = ucto.value(obdobi);
        if (!p || p->number() != Decimal(period))
            continue;
        FieldValues v;
        for (int i = 0; i < int(from.size()); ++i) {
            const auto value = ucto.value(from[std::size_t(i)]);
            if (!value) {
                // The error text is taken before the table is touched again, and the order is
                // restored on this exit too.
                out.error = ucto.lastError();
                ucto.setOrder(order);
                return out;
            }
            v.push_back({i, *value});
        }
        // EXPORT is written as false in each row; its value in UCTO is not copied.
        v.push_back({7, Value(false)});
        rows.push_back(std::move(v));
    }
    ucto.setOrder(order);
    // Told apart from an error so that exportTo can report an empty period with its own message.
    if (rows.empty()) {
        out.kind = ExportHkResult::NoRows;
        return out;
    }
    const auto target = paths::resolveForCreate(folder + QStringLiteral("EXPORTHK.DBF"));
    if (!target) {
        out.error = QStringLiteral("Složka %1 neexistuje.").arg(folder);
        return out;
    }
    CreateOptions o;
    // Format and code page change together: dBASE III with code page 852 for DOS, otherwise the
    // Visual format with Windows-1250.
    o.format = dos ? DbfFormat::DBase3 : DbfFormat::Visual;
    o.codePage = dos ? CodePage::Cp852 : CodePage::Windows1250;
    o.replace = true;
    QString error;
    auto file = DbfFile::create(*target, exportHkFields(), o, &error);
    if (!file) {
        out.error = error;
        return out;
    }
    for (const FieldValues& v : rows) {
        if (!file->append(v)) {
            out.error = file->lastError();
            return out;
        }
    }
    // The close is checked like the appends, and success is reported after it, so Written means
    // that the file was also closed without error.
    if (!file->close()) {
        out.error = file->lastError();
        return out;
    }
    out.kind = ExportHkResult::Written;
    out.file = *target;
    out.rows = int(rows.size());
    return out;
}

bool fmexport_logic::usefiles()
{
    if (!openTable(app_, QStringLiteral("DOD"), {.inCompanyFolder = true})
        || !openTable(app_, QStringLiteral("UCTO"), {.inCompanyFolder = true})) {
        app_.vq->closeReported(app_.vq->session(), QStringLiteral("DOD"), QStringLiteral("FMEXPORT"));
        app_.vq->closeReported(app_.vq->session(), QStringLiteral("UCTO"), QStringLiteral("FMEXPORT"));
        return false;
    }
    WorkArea* ucto = app_.vq->session().area(QStringLiteral("UCTO"));
    // The EXPORT flag of the last row decides: if it is set, the user is told there is nothing
    // new, the tables are closed and the window does not open. An empty table has no last row to
    // test and passes.
    if (ucto->goBottom() && !ucto->eof()) {
        const auto exported = ucto->value(UctoF::export_);
        if (exported && exported->logical()) {
            app_.vq->zprava(info(QStringLiteral("Od posledního exportu neproběhly žádné pohyby"), QStringLiteral("Informace")));
            app_.vq->closeReported(app_.vq->session(), QStringLiteral("DOD"), QStringLiteral("FMEXPORT"));
            app_.vq->closeReported(app_.vq->session(), QStringLiteral("UCTO"), QStringLiteral("FMEXPORT"));
            return false;
        }
    }
    // Undoes the move to the last row made for the test.
    ucto->goTop();
    return true;
}

void fmexport_logic::Init()
{
    obdobi = maxObdobi = ledgerLastPeriod(app_.obdobi.toInt());
    dos = false;
}

QString fmexport_logic::floppyFolder() const
{
    // The closing slash matters because writeExportHk joins the folder and the file name without
    // adding one.
    return withSlash(exportFolder(app_));
}

QString fmexport_logic::dataFolder() const
{
    return withSlash(localFolder(app_, app_.ccfcis.trimmed()));
}

bool fmexport_logic::exportToDrive()
{
    // The message comes first so that the disk is in place before the folder is created on it.
    app_.vq->zprava(info(QStringLiteral("Založte disketu pro export a stiskněte OK !"), app_.msgcap));
    QDir().mkpath(floppyFolder());
    return exportTo(floppyFolder());
}

// A blank folder returns false without a message.
bool fmexport_logic::exportTo(const QString& chosen)
{
    if (chosen.trimmed().isEmpty())
        return false;
    QString folder = chosen.trimmed();
    // Brings typed paths to one form: A:\EXP becomes A:/EXP/, ready for the file name to be added.
    folder.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (!folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    WorkArea* ucto = app_.vq->session().area(QStringLiteral("UCTO"));
    app_.vq->wait(QStringLiteral("Probíhá export dat ..."));
    // If UCTO is not open, r keeps its initial state and should end in the failure branch below,
    // where the empty error text skips the first message.
    ExportHkResult r;
    if (ucto)
        r = writeExportHk(*ucto, obdobi, folder, dos);
    app_.vq->wait(QString());
    if (r.kind == ExportHkResult::NoRows) {
        app_.vq->zprava(info(QStringLiteral("Za zvolené období nejsou žádné pohyby."), app_.msgcap));
        return false;
    }
    // Besides the reported kind, the file has to exist on disk. The exact error, if there is one,
    // is shown before the general message.
    if (r.kind != ExportHkResult::Written || !QFileInfo::exists(r.file)) {
        if (!r.error.isEmpty())
            app_.vq->chyba(0, r.error, QStringLiteral("FMEXPORT.EXPORT"));
        app_.vq->zprava({QStringLiteral("Chyba při exportu, export nebyl uskutečněn !"), app_.msgcap,
                         ui::Icon::Exclamation, ui::Buttons::Ok, ui::Answer::Ok});
        return false;
    }
    // Cuts the four characters of the extension, and the message adds .DBF again, so the extension
    // is shown in capitals whatever its case in the path.
    const QString stem = r.file.left(r.file.size() - 4);
    app_.vq->zprava(info(QStringLiteral("Export byl proveden do souboru ") + stem + QStringLiteral(".DBF !"), app_.msgcap));
    return true;
}

}  // namespace dufo
