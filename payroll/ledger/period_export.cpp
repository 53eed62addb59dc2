/*
 * Exports one period's ROKDATA rows through a private work copy. Init proposes the period and the
 * target, which zmenitCil can replace, and exportuj then uses both. The rows are filtered into
 * xrd.dbf, changed there and copied to the target, so the company's own table is never altered.
 * The tables opened by usefiles must be open in the service object's session before exportuj runs,
 * and xrd is closed again on the paths that opened it.
 */
#include "payroll/ledger/period_export.h"

#include "payroll/ledger/ledger_files.h"
#include "platform/table/engine/session.h"
#include "platform/table/engine/workarea.h"
#include "platform/table/file/dbf.h"
#include "platform/table/file/paths.h"
#include "platform/ui/dialogs.h"
#include "platform/value/dates.h"
#include "records/rokdata.h"
#include "vq_class/app_state.h"
#include "vq_class/folders.h"
#include "vq_class/vq_proc.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace dufo {

using RokF = rec::ROKDATA::F;

namespace {

// One alias for opening and closing the work copy; the two must agree, or a leftover copy would
// not be found.
const QString kXrd = QStringLiteral("xrd");

ui::MessageBox box(const QString& text, ui::Icon icon)
{
    return {text, QStringLiteral("Informace"), icon, ui::Buttons::Ok, ui::Answer::Ok};
}

// A target as the user typed it ("\" or "/", relative to the start folder).
QString targetPath(const AppState& app, const QString& typed)
{
    // With the start folder /app, the input "out\rows" becomes out/rows, then /app/out/rows, then
    // /app/out/rows.dbf. An extension the user typed is kept, and when resolving gives no path the
    // one built here is used.
    QString t = typed.trimmed();
    t.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (!QDir::isAbsolutePath(t) && !app.startFolder.isEmpty())
        t = QDir(app.startFolder).filePath(t);
    if (QFileInfo(t).suffix().isEmpty())
        t += QStringLiteral(".dbf");
    return paths::resolveForCreate(t).value_or(t);
}

// Whether an existing target can be written: opened for reading and writing, and not held by
// another opening of the table.
bool targetFree(const QString& path)
{
    // A target that does not exist yet has nobody holding it.
    if (!QFileInfo::exists(path))
        return true;
    QFile f(path);
    if (!f.open(QIODevice::ReadWrite))
        return false;
    // This handle must go before the exclusive opening below, which it could otherwise disturb.
    f.close();
    OpenMode m;
    m.share = ShareMode::Exclusive;
    DbfError kind = DbfError::None;
    auto t = DbfFile::open(path, m, nullptr, &kind);
    // Only a table in use blocks the export. A file that fails to open for another reason, such as
    // not being a table, may still be overwritten.
    return t || kind != DbfError::InUse;
}

}  // namespace

bool fmexpobd_logic::usefiles()
{
    // The second table is not tried when the first fails, yet both aliases are closed, so a
    // refusal leaves neither open.
    if (!openTable(app_, QStringLiteral("DOD"), {.inCompanyFolder = true})
        || !openTable(app_, QStringLiteral("ROKDATA"), {.inCompanyFolder = true})) {
        app_.vq->closeReported(app_.vq->session(), QStringLiteral("DOD"), QStringLiteral("FMEXPOBD"));
        app_.vq->closeReported(app_.vq->session(), QStringLiteral("ROKDATA"), QStringLiteral("FMEXPOBD"));
        return false;
    }
    return true;
}

void fmexpobd_logic::Init()
{
    soubor = defaultTarget();
    obd = app_.obdobi.previous().toInt();
}

QString fmexpobd_logic::defaultTarget() const
{
    return QDir::toNativeSeparators(withSlash(exportFolder(app_)) + QStringLiteral("rokdata.dbf"));
}

void fmexpobd_logic::zmenitCil(const QString& folder)
{
    // A cancelled dialog gives an empty folder and the earlier target stays.
    if (folder.trimmed().isEmpty())
        return;
    QString f = folder.trimmed();
    // Either slash counts as an ending, so no separator is doubled.
    if (!f.endsWith(QLatin1Char('/')) && !f.endsWith(QLatin1Char('\\')))
        f += QDir::separator();
    soubor = f + QStringLiteral("rokdata.dbf");
}

bool fmexpobd_logic::exportuj()
{
    vq_proc& vq = *app_.vq;
    DataSession& session = vq.session();
    vq.wait(QStringLiteral("Připravuji data ..."));
    WorkArea* rokdata = session.area(QStringLiteral("ROKDATA"));
    const QString work = workFolder(app_, WorkFolder::SearchPath);
    QDir().mkpath(work);
    const QString xrdPath = QDir(work).filePath(QStringLiteral("xrd.dbf"));
    // A copy still open from an earlier run must be closed before its file is written over.
    if (!vq.closeReported(session, kXrd, QStringLiteral("FMEXPOBD"))) {
        vq.wait(QString());
        return false;
    }
    bool copied = false;
    if (rokdata) {
        DbfFile& file = rokdata->table().file();
        const int dobd = file.fieldIndex(RokF::dobd);
        const bool hideDeleted = session.settings().deletedHidden;
        CopyOptions o;
        o.durable = false;
        o.filter = [&](std::uint32_t, QByteArrayView rec) {
            if (hideDeleted && DbfFile::isDeleted(rec))
                return false;
            // A row whose period cannot be read is left out, like one of another period.
            const auto v = file.value(rec, dobd);
            return v && v->number() == Decimal(obd);
        };
        // The flush comes before the copy because copyTo works on the file beneath the table,
        // where pending changes must already be. A missing DOBD field stops the chain before
        // either runs.
        copied = dobd >= 0 && rokdata->table().flush() && file.copyTo(xrdPath, o);
    }
    UseOptions uo;
    uo.alias = kXrd;
    uo.share = ShareMode::Exclusive;
    WorkArea* xrd = copied ? session.use(xrdPath, uo) : nullptr;
    if (!xrd) {
        vq.wait(QString());
        vq.zprava(box(QStringLiteral("Export nebyl proveden - neotevřel pomocný soubor xrd"), ui::Icon::Exclamation));
        return false;
    }
    const int dnakl = xrd->fieldIndex(RokF::dnakl);
    const int dstr = xrd->fieldIndex(RokF::dstr);
    bool ok = dnakl >= 0 && dstr >= 0;
    // Record numbers start at 1. The first failed read or write ends the loop, and ok then keeps
    // the half-changed copy from reaching the target.
    for (std::uint32_t r = 1; ok && r <= xrd->table().recordCount(); ++r) {
        const auto v = xrd->table().value(r, dstr);
        ok = v && xrd->table().replace(r, {{dnakl, *v}});
    }
    ok = ok && xrd->table().flush();
    vq.wait(QString());
    const QString target = targetPath(app_, soubor);
    // Checked before copying, so a target held elsewhere gives its own message instead of a
    // general copy error.
    if (!targetFree(target)) {
        vq.closeReported(session, kXrd, QStringLiteral("FMEXPOBD"));
        vq.zprava(box(QStringLiteral("Soubor je již otevřen v jiném programu!"), ui::Icon::Exclamation));
        return false;
    }
    if (ok) {
        CopyOptions o;
        o.replace = true;
        ok = xrd->table().file().copyTo(target, o);
        if (!ok)
            vq.chyba(0, xrd->table().file().lastError(), QStringLiteral("FMEXPOBD.EXPORT"));
    }
    // The close stands left of && so that it runs even after a failure; a failed close also makes
    // the export fail.
    ok = vq.closeReported(session, kXrd, QStringLiteral("FMEXPOBD")) && ok;
    if (ok && QFileInfo::exists(target)) {
        vq.zprava(box(QStringLiteral("Export byl ukončen"), ui::Icon::Information));
        return true;
    }
    vq.zprava(box(QStringLiteral("Export nebyl proveden."), ui::Icon::Exclamation));
    return false;
}

}  // namespace dufo
