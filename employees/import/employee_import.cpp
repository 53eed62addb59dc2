/*
 * Downloads worker files over FTP, turns each staging row into a note plus a list of PRAC field
 * values, and stores them only when the card callback accepts. importWorkers drives the run:
 * settings, listing, download and disconnect, then row by row through newWorker or changedWorker,
 * the callback and storeImportedWorker, and last a second connection that deletes the finished
 * files. PRAC's work area is shared state: findEmployee drops its filter and leaves it on the row
 * found, and both the comparison in changedWorker and the later replace depend on that position.
 * What the values do not carry goes into the note.
 */
#include "employees/import/employee_import.h"

#include "platform/ftp/ftp_client.h"
#include "platform/table/engine/session.h"
#include "platform/table/engine/workarea.h"
#include "platform/ui/dialogs.h"
#include "records/prac.h"
#include "settings/company_settings.h"
#include "settings/secrets.h"
#include "vq_class/app_state.h"
#include "vq_class/vq_proc.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace dufo::employees {

using PracF = rec::PRAC::F;

namespace {

const QString kRemoteFolder = QStringLiteral("worker");
const QString kMask = QStringLiteral("*.json");
const QString kFtpCaption = QStringLiteral("Upozornění ...");
const QString kImportCaption = QStringLiteral("Aktualizace.");

// An invalid date gives an empty text, so the note of a change shows the bare label when the file
// has no date but PRAC does.
QString dateText(const QDate& d) { return d.isValid() ? d.toString(QStringLiteral("dd.MM.yyyy")) : QString(); }

// STR(n, width, places) with a decimal comma.
QString numberText(const Decimal& n, int width, int places)
{
    // Rounding comes first, then the padding on the left: 37.5 with width 6 and 2 places gives one
    // blank and "37,50". Width 0 means no padding, and a longer text is not cut.
    return n.round(places).toString(places).replace(QLatin1Char('.'), QLatin1Char(',')).rightJustified(width);
}

void add(QList<CardValue>& values, const char* field, const Value& v)
{
    // Dropping empty values here keeps a blank in the file from overwriting a stored field; in a
    // change the blank shows only in the note.
    if (!v.isEmpty())
        values.append({QString::fromLatin1(field), v});
}

// The items that are not taken over, with the labels of a new worker or of a change.
QString information(const DochRow& r, bool change, const QString& storedAccount)
{
    QString out;
    // Each part ends in a blank and an empty value drops its label too, so the parts can be joined
    // without separators: "Brno" under "Středisko: " adds "Středisko: Brno ".
    auto item = [&](const QString& label, const QString& value) {
        if (!value.trimmed().isEmpty())
            out += label + value.trimmed() + QLatin1Char(' ');
    };
    item(change ? QStringLiteral("Místo naroz.: ") : QStringLiteral("Místo narození: "), r.cnarm);
    if (r.sleva)
        out += QStringLiteral("Sleva na dani: Ano ");
    item({}, r.duchod);
    item({}, r.vzdelani);
    item(QStringLiteral("ZP: "), r.cpoj);
    item(change ? QStringLiteral("Pozice: ") : QStringLiteral("P. pozice: "), r.pozice);
    item({}, r.pozicep);
    // A differing account number is only reported in the note; changedWorker puts no CUCT into the
    // values, so the stored account stays unless the card changes it.
    if (change && !r.cuct.isEmpty() && r.cuct != storedAccount.trimmed())
        out += QStringLiteral(" Č.U.:") + r.cuct;
    item(QStringLiteral("Středisko: "), r.stred);
    item(QStringLiteral("Smlouva: "), r.smlouva);
    item(QStringLiteral("Info: "), r.ostatni);
    if (!r.hodm.isZero())
        item(QStringLiteral("H.mzda: "), numberText(r.hodm, 0, 2));
    return out;
}

// 0 stands for "do not cut": only character fields have a width that limits a text.
int fieldWidth(WorkArea& area, int index)
{
    const FieldDef& f = area.fields().at(index);
    return f.type == 'C' ? f.width : 0;
}

// The stored values of a saved card, texts cut to their fields.
std::optional<FieldValues> rowValues(AppState& app, WorkArea& prac, const ImportedWorker& w)
{
    FieldValues out;
    // Works on field positions, as append and replace take them. A name PRAC lacks returns false,
    // which makes the whole result nullopt, so a card is never stored in part.
    auto put = [&](const QString& name, const Value& v) {
        const int i = prac.fieldIndex(name);
        if (i < 0)
            return false;
        const int width = fieldWidth(prac, i);
        out.emplace_back(i, width > 0 ? Value(v.text().left(width)) : v);
        return true;
    };
    for (const CardValue& v : w.values)
        if (!put(v.field, v.value))
            return std::nullopt;
    // The note and the two stamps come after the card's values and are set on every store, for new
    // and changed rows alike.
    if (!put(QStringLiteral("TXT_DOCH"), Value(w.note)) || !put(QStringLiteral("DATAKT"), Value(QDateTime::currentDateTime()))
        || !put(QStringLiteral("UZIVAKT"), Value(Decimal(app.uz_cislo))))
        return std::nullopt;
    return out;
}

// Walks the table from the top and compares CCIS. On success the area stands on the employee,
// which callers use as the current row; the filter is cleared first so that a hidden employee is
// found too, and it is not put back here.
bool findEmployee(WorkArea& prac, qint64 number)
{
    prac.clearFilter();
    const int ccis = prac.fieldIndex(PracF::ccis);
    for (bool more = prac.goTop(); more && !prac.eof(); more = prac.skip(1))
        if (prac.value(ccis)->integer() == number)
            return true;
    return false;
}

bool commit(WorkArea& prac)
{
    // Without buffering there is no pending row to write. With it, a refused write is reverted so
    // that the rejected values do not stay in the buffer for the next row.
    if (prac.buffering() == Buffering::None)
        return true;
    const CommitResult r = prac.write();
    if (!r.ok())
        prac.revert();
    return r.ok();
}

}  // namespace

QString newWorkerNote(const DochRow& row)
{
    // The stored account may be empty here because information looks at it only for a change.
    return QStringLiteral("Nezařazeno docházka: ") + information(row, false, {});
}

ImportedWorker newWorker(const DochRow& r)
{
    ImportedWorker w;
    w.number = r.ccis;
    w.isNew = true;
    w.note = newWorkerNote(r);
    QList<CardValue>& v = w.values;
    v.append({QStringLiteral("CCIS"), Value(Decimal(r.ccis))});
    add(v, "CJME", r.cjme);
    add(v, "CPRI", r.cpri);
    add(v, "CTEL", r.ctel);
    add(v, "CNAR", r.cnar);
    add(v, "EMAIL", r.email);
    add(v, "CRODC", r.crodc);
    // CVYU is set only together with an account number; without one both fields are left out.
    if (!r.cuct.isEmpty()) {
        add(v, "CUCT", r.cuct);
        add(v, "CVYU", true);
    }
    add(v, "CULI", r.culi);
    add(v, "CULIC", r.culic);
    add(v, "CPSC", Decimal(r.cpsc));
    add(v, "COBE", r.cobe);
    add(v, "CDATZ", r.cdatz);
    add(v, "CDATK", r.cdatk);
    if (r.agency) {
        add(v, "CPOM", Decimal(9));
        add(v, "AGENTURA", true);
    }
    // Set for each new worker whatever the file says; only CHODT comes from the file.
    add(v, "CHODD", Decimal(8));
    add(v, "CHODT", r.fond);
    return w;
}

// Compares the row with the stored values field by field through `current`. A difference adds its
// label and new value to the note and the value to the list; equal fields leave no trace, so the
// card shows just what changed.
ImportedWorker changedWorker(const DochRow& r, const std::function<Value(const char*)>& current)
{
    ImportedWorker w;
    w.number = r.ccis;
    QString note = QStringLiteral("Z docházky změna: ");
    auto text = [&](const char* field, const QString& label, const QString& value) {
        // Both sides are trimmed, so blanks that pad a stored text do not count as a change.
        if (value.trimmed() == current(field).text().trimmed())
            return;
        note += label + value.trimmed();
        add(w.values, field, value.trimmed());
    };
    auto date = [&](const char* field, const QString& label, const QDate& value) {
        // Two missing dates count as equal, even if they should not compare equal as values.
        if (value == current(field).date() || (!value.isValid() && !current(field).date().isValid()))
            return;
        note += label + dateText(value);
        add(w.values, field, value);
    };
    text("CJME", QStringLiteral(" Jméno:"), r.cjme);
    text("CPRI", QStringLiteral(" Příjmení:"), r.cpri);
    date("CNAR", QStringLiteral(" D.narození:"), r.cnar);
    text("EMAIL", QStringLiteral(" Mail:"), r.email);
    text("CRODC", QStringLiteral(" RČ:"), r.crodc);
    date("CDATK", QStringLiteral(" D.ukončení:"), r.cdatk);
    text("CULI", QStringLiteral(" Ulice:"), r.culi);
    text("CULIC", QStringLiteral(" Č.p.:"), r.culic);
    text("COBE", QStringLiteral(" Obec:"), r.cobe);
    if (Decimal(r.cpsc) != current("CPSC").number()) {
        note += QStringLiteral(" PSČ:") + QString::number(r.cpsc).rightJustified(5);
        add(w.values, "CPSC", Decimal(r.cpsc));
    }
    // Unlike the fields above, the hours are not compared with PRAC: any non-zero value is noted
    // and taken. 37.5 gives " Fond: 37,50".
    if (!r.fond.isZero()) {
        note += QStringLiteral(" Fond:") + numberText(r.fond, 6, 2);
        add(w.values, "CHODT", r.fond);
    }
    note += QStringLiteral("\nNEKONTROLOVANO: ") + information(r, true, current("CUCT").text());
    w.note = note;
    return w;
}

QString workerImportFolder(const AppState& app)
{
    return QDir(app.startFolder).filePath(QStringLiteral("DOCH_PRAC"));
}

bool storeImportedWorker(AppState& app, DataSession& session, const ImportedWorker& w)
{
    WorkArea* prac = session.area(QStringLiteral("PRAC"));
    if (!prac)
        return false;
    // Searches again although importWorkers has already done so: the card was open in between and
    // may have moved PRAC, and replace writes to the current row. It also catches a number that
    // was added meanwhile.
    const bool exists = findEmployee(*prac, w.number);
    if (w.isNew && exists) {
        app.vq->warning(QStringLiteral("Číslo pracovníka") + QString::number(w.number).rightJustified(10)
                            + QStringLiteral(" již existuje!"));
        return false;
    }
    if (!w.isNew && !exists)
        return false;
    const auto values = rowValues(app, *prac, w);
    // The order matters: no write is tried when a field is missing, and commit runs only after the
    // append or replace was accepted.
    bool ok = values && (w.isNew ? prac->append(*values) : prac->replace(*values)) && commit(*prac);
    if (!ok)
        app.vq->stop(QStringLiteral("Pracovníka %1 se nepodařilo uložit.").arg(w.number));
    return ok;
}

bool importWorkers(AppState& app, DataSession& session, const OpenWorkerCard& openCard,
                   const ImportOptions& options, ImportSummary* summary)
{
    // Stands in when the caller wants no summary, so the code below can count without null checks.
    ImportSummary local;
    ImportSummary& sum = summary ? *summary : local;
    WorkArea* dod = session.area(QStringLiteral("DOD"));
    WorkArea* prac = session.area(QStringLiteral("PRAC"));
    if (!dod || !prac)
        return false;
    dod->goTop();
    const CompanySettings settings = CompanySettings::read(*dod);
    if (settings.dftp_s.trimmed().isEmpty()) {
        app.vq->stop(QStringLiteral("Nemáte nastaven ftp server !"));
        return false;
    }
    if (settings.dftp_u.trimmed().isEmpty()) {
        app.vq->stop(QStringLiteral("Nemáte nastaveno uživatelské jméno na ftp server !"));
        return false;
    }
    const std::optional<QString> password = settings.secret(CompanySecret::FtpPassword, app);
    if (!password || password->isEmpty()) {
        app.vq->stop(QStringLiteral("Nemáte nastaveno heslo na ftp server !"));
        return false;
    }

    // A folder of its own: the attendance import empties PRAC.
    const QString folder = workerImportFolder(app);
    QDir dir(folder);
    if (!dir.mkpath(QStringLiteral("."))) {
        app.vq->stop(QStringLiteral("Nelze vytvořit složku ") + folder);
        return false;
    }
    // Files left from an earlier run are removed first, so the folder holds only what this run
    // downloads.
    for (const QString& old : dir.entryList({kMask}, QDir::Files))
        dir.remove(old);

    ftp::FtpSettings fs;
    fs.host = settings.dftp_s.trimmed();
    fs.port = options.port;
    fs.user = settings.dftp_u.trimmed();
    fs.password = *password;
    fs.timeoutSeconds = options.timeoutSeconds;
    fs.maxFileBytes = options.maxFileBytes;
    fs.allowPlain = settings.dftp_nesif;
    ftp::FtpClient client(fs);
    app.vq->wait(QStringLiteral("Navazuji spojení s FTP serverem ... "));
    const ftp::FtpResult opened = client.open();
    app.vq->wait(QString());
    if (!opened) {
        app.vq->stop(QStringLiteral("Nepodařilo se provést spojení s FTP serverem !!!"), kFtpCaption);
        app.vq->stop(QString::number(opened.code) + QLatin1Char(' ') + opened.error, kFtpCaption);
        return false;
    }
    const QString noFile = QStringLiteral("Na FTP serveru nebyl nalezen žádný soubor s pracovníky.");
    ftp::FtpResult listed;
    const std::optional<QStringList> names = client.list(kRemoteFolder, &listed);
    if (!names) {
        app.vq->stop(QStringLiteral("Adresář ") + kRemoteFolder + QStringLiteral(" nebyl na FTP serveru nalezen. Data nebudou stažena!"),
                     kFtpCaption);
        app.vq->stop(noFile, kImportCaption);
        return false;
    }
    QStringList wanted;
    for (const QString& listedName : *names) {
        // The server may list names with a path, so the mask is tested on the last part:
        // "worker/a.json" is tested as "a.json". Entries that fail the mask are passed over
        // silently and never reach the refused list.
        const QString base = listedName.section(QLatin1Char('/'), -1).section(QLatin1Char('\\'), -1);
        if (listedName == QLatin1String(".") || listedName == QLatin1String("..") || !ftp::matchesMask(base, kMask))
            continue;
        if (const auto safe = ftp::listedFileName(listedName, kRemoteFolder)) {
            // Two listed names can lead to the same file name; taking it once keeps its workers
            // from being offered twice.
            if (!wanted.contains(*safe))
                wanted << *safe;
        } else {
            sum.refused << listedName;
        }
    }
    if (!sum.refused.isEmpty())
        app.vq->warning(QStringLiteral("Tyto názvy souborů na FTP serveru nejsou platné a nebudou staženy:\n")
                            + sum.refused.join(QLatin1Char('\n')), kFtpCaption);
    if (wanted.isEmpty()) {
        app.vq->stop(QStringLiteral("Nepodařilo se načíst adresář ") + kRemoteFolder
                         + QStringLiteral(" z FTP serveru, nebo je adresář prázdný. Data nebudou stažena!"),
                     kFtpCaption);
        app.vq->stop(noFile, kImportCaption);
        return false;
    }

    // Download all, then work offline: the cards may stay open long.
    QStringList lines, downloaded;
    // One failed download does not end the run. It is counted, its line goes into the closing
    // warning, and the file is in neither downloaded nor done, so it is not deleted on the server.
    int failures = 0;
    app.vq->progressStart(QStringLiteral("Odeslání dat na FTP / Stažení dat z FTP"));
    for (int i = 0; i < wanted.size(); ++i) {
        const QString& name = wanted[i];
        // Percent of the files already handled: with three files 0, 33 and 66.
        app.vq->progress(i * 100 / wanted.size(), QStringLiteral("Stahování souboru ") + name + QStringLiteral(" ..."));
        if (client.download(kRemoteFolder, name, dir.filePath(name))) {
            downloaded << name;
            lines << QStringLiteral("Soubor ") + name + QStringLiteral(" byl stažen z FTP serveru ...");
        } else {
            ++failures;
            lines << QStringLiteral("Soubor ") + name + QStringLiteral(" se nepodařilo z FTP serveru stáhnout ...");
        }
    }
    app.vq->progressEnd();
    client.close();
    if (failures > 0)
        app.vq->warning(lines.join(QLatin1Char('\n')) + QStringLiteral("\nBěhem stahování došlo k %1 chybám.").arg(failures),
                        QStringLiteral("Odeslání dat na FTP / Stažení dat z FTP"));

    // Kept because findEmployee clears the filter for each row; it is set again after the last
    // file.
    const QString filter = prac->filterText();
    // Files whose rows were all gone through, a subset of downloaded. Only these are deleted on
    // the server.
    QStringList done;
    for (const QString& name : downloaded) {
        QFile f(dir.filePath(name));
        QString why;
        std::optional<P_DOCH> rows;
        if (f.open(QIODevice::ReadOnly))
            rows = readWorkerFile(f.readAll(), &why);
        f.close();
        if (!rows) {
            sum.broken << name;
            app.vq->stop(QStringLiteral("Soubor ") + name + QStringLiteral(" nelze načíst (") + why
                             + QStringLiteral("). Zůstává na FTP serveru."), kImportCaption);
            continue;
        }
        for (const DochRow& row : *rows) {
            // readWorkerFile gives 0 for a missing or out-of-range number, and such a row cannot
            // be matched to an employee.
            if (row.ccis == 0)
                continue;
            const bool exists = findEmployee(*prac, row.ccis);
            ImportedWorker w;
            if (row.novy == 1) {
                if (exists) {
                    app.vq->warning(QStringLiteral("Číslo pracovníka") + QString::number(row.ccis).rightJustified(10)
                                        + QStringLiteral(" již existuje!"));
                    continue;
                }
                w = newWorker(row);
            } else {
                // A change for an unknown number is skipped without a message, while a new worker
                // whose number is taken gets a warning.
                if (!exists)
                    continue;
                // Reads from the row findEmployee has just reached, so nothing may move PRAC
                // between the search and this call. An unreadable field counts as empty.
                w = changedWorker(row, [&](const char* field) {
                    return prac->value(QString::fromLatin1(field)).value_or(Value());
                });
            }
            // Evaluated left to right: the card first, then a store only if the card did not store
            // the row itself, which would otherwise write it twice. The card may have altered w,
            // so the corrected values are the ones stored.
            if (openCard && openCard(w) && (w.storedByCard || storeImportedWorker(app, session, w)))
                ++sum.saved;
        }
        // Reached however the cards ended: a file with cancelled or skipped workers counts as done
        // as well.
        done << name;
    }
    if (filter.isEmpty())
        prac->clearFilter();
    else
        prac->setFilter(filter);
    prac->goTop();

    // Deleted on the server only once imported.
    if (!done.isEmpty()) {
        // The connection was closed before the cards opened, so deleting needs a new one. If it
        // fails, imported stays empty and the warning below appears; the files remain on the
        // server and the next run lists them again.
        if (client.open()) {
            for (const QString& name : done)
                if (client.remove(kRemoteFolder, name))
                    sum.imported << name;
            client.close();
        }
        if (sum.imported.size() != done.size())
            app.vq->warning(QStringLiteral("Některé načtené soubory se nepodařilo smazat na FTP serveru."),
                            kFtpCaption);
    }
    // Judged by the files gone through, not by the deletions: true even when the server kept them,
    // false when each downloaded file was unreadable.
    return !done.isEmpty();
}

}  // namespace dufo::employees
