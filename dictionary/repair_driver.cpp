// The driver over a set of tables, the two questions and the menu programs of the repair.

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

#include "dictionary/repair.h"
#include "dictionary/repair_data.h"
#include "platform/table/engine/session.h"
#include "platform/table/engine/table.h"
#include "platform/table/file/paths.h"
#include "records/poj.h"
#include "records/prac.h"
#include "routines/texts.h"
#include "settings/secrets.h"
#include "vq_class/app_state.h"
#include "vq_class/vq_proc.h"

namespace dufo {

using PojF = rec::POJ::F;
using PracF = rec::PRAC::F;
namespace {

// Runs the repair over the settings or the company tables and finishes the data afterwards. The
// menu entries opravas and opravai guard against open windows, switch the toolbar and call
// vseoprav, which asks the user, sets opravtyp and starts oprsoub. That driver hands each key to
// oprstruResult, which reads the mode from opravtyp, and writes a version stamp right after the
// table it belongs to. A company pass then protects stored secrets (structure mode only) and
// refreshes the texts in PRAC. These later steps open tables shared and close them again, because
// the repair itself needs them exclusively.
const QString kAsk = QStringLiteral("#S datovými soubory nesmí nikdo pracovat.");

Value toValue(const QVariant& v)
{
    // A bool variant can also be converted to int, so it has to be tested first; otherwise K_VERZI
    // true would arrive as the number 1.
    if (v.typeId() == QMetaType::Bool)
        return Value(v.toBool());
    if (v.canConvert<int>())
        return Value(Decimal(v.toInt()));
    return Value(v.toString());
}

// Opens the table of `key` shared; null when its file is missing or use refused it.
WorkArea* openShared(vq_proc& vq, const QString& key)
{
    // Overwrites the f_ properties, so a later reindex with an empty key would work on this table.
    souboryVq(vq, key);
    const QString path = vq.f_path;
    // The path is empty for a key without a layout. Testing for the file here means use is not
    // called for a missing table.
    if (path.isEmpty() || !paths::resolveExisting(path, vq.app().startFolder, QStringLiteral("dbf")))
        return nullptr;
    if (!vq.use(vq.f_alias, path))
        return nullptr;
    return vq.session().area(vq.f_alias);
}

// Replaces a field of the current row when it holds another value (or the table lacks it:
// nothing).
// Closes every table of the session; a row that could not be written is reported.
bool closeTables(vq_proc& vq)
{
    if (vq.session().closeAll())
        return true;
    vq.chyba(1105, vq.session().lastError(), QStringLiteral("OPRSOUB"));
    return false;
}

// Writes only a real change, so a repeated pass leaves a row that is already right untouched. A
// field the table lacks is passed over, which lets callers set fields without checking the
// structure first.
void setField(WorkArea& a, const QString& field, const Value& v)
{
    const int i = a.fieldIndex(field);
    if (i < 0)
        return;
    const FieldDef& f = a.fields().at(i);
    Value put = v;
    // Text is cut to the field width before the comparison; compared uncut, a longer text would
    // differ from its stored form every time and be written again on each pass.
    if (f.type == 'C')
        put = Value(v.text().left(f.width));
    // A value that cannot be read counts as different and is replaced.
    const std::optional<Value> now = a.value(i);
    if (now && Value::compare(*now, put, true) == 0 && now->type() == put.type())
        return;
    a.replace(i, put);
}

void stampPrgNast(vq_proc& vq)
{
    WorkArea* a = openShared(vq, QStringLiteral("PRG_NAST"));
    if (!a)
        return;
    a->goTop();
    // At the end right after goTop means there is no row to stamp, so one is appended with the
    // defaults. An existing row keeps its settings and gets only the stamp below.
    if (a->eof()) {
        a->appendBlank();
        for (const FieldValue& fv : prgNastDefaultRow())
            setField(*a, fv.field, toValue(fv.value));
        setField(*a, QString::fromLatin1(PRG_NAST_SUPPORT_FIELD), Value(vq.app().nast_eml_prg));
    }
    const VersionStamp stamp = settingsVersionStamp();
    setField(*a, stamp.field, Value(Decimal(stamp.version)));
    // The alias is copied first because the message needs it after the area has been closed.
    if (const QString alias = a->alias(); !vq.session().close(alias))
        vq.chyba(1105, vq.session().lastError(), QStringLiteral("OPRSOUB/") + alias);
}

// Stamps the first row only. Unlike PRG_NAST, an empty DOD gets no row of its own and stays
// without a stamp.
void stampDod(vq_proc& vq)
{
    WorkArea* a = openShared(vq, QStringLiteral("DOD"));
    if (!a)
        return;
    a->goTop();
    const VersionStamp stamp = companyVersionStamp();
    if (!a->eof())
        setField(*a, stamp.field, Value(Decimal(stamp.version)));
    if (const QString alias = a->alias(); !vq.session().close(alias))
        vq.chyba(1105, vq.session().lastError(), QStringLiteral("OPRSOUB/") + alias);
}

// The text copies of the employment type, the tax declaration and the insurer in PRAC.
void refreshPracTexts(vq_proc& vq)
{
    DataSession& s = vq.session();
    WorkArea* poj = openShared(vq, QStringLiteral("POJ"));
    // PRAC is opened only once POJ is there, since the insurer names come from it. If either is
    // missing, the one that did open is closed and the texts stay as they were.
    WorkArea* prac = poj ? openShared(vq, QStringLiteral("PRAC")) : nullptr;
    if (!poj || !prac) {
        closeTables(vq);
        return;
    }
    const bool hideDeleted = s.settings().deletedHidden;

    // The insurers by number; the first row of a number, as a seek in the tag JCIS finds it.
    QList<std::pair<Value, QString>> insurers;
    {
        Table& t = poj->table();
        const int jcis = t.fieldIndex(PojF::jcis);
        const int jnaz = t.fieldIndex(PojF::jnaz);
        if (jcis >= 0 && jnaz >= 0) {
            t.scan(1, 0, [&](std::uint32_t, QByteArrayView rec) {
                if (hideDeleted && DbfFile::isDeleted(rec))
                    return true;
                const std::optional<Value> n = t.value(rec, jcis);
                const std::optional<Value> name = t.value(rec, jnaz);
                if (!n || !name)
                    return true;
                // A number already in the list keeps its first name: rows 111 "A" and 111 "B"
                // leave only 111 "A". Returning true goes on to the next row.
                for (const auto& [have, text] : insurers) {
                    if (Value::compare(have, *n) == 0)
                        return true;
                }
                insurers.append({*n, name->text()});
                return true;
            });
        }
    }

    Table& t = prac->table();
    const int cpom = t.fieldIndex(PracF::cpom);
    const int czdan = t.fieldIndex(PracF::czdan);
    const int cpoj = t.fieldIndex(PracF::cpoj);
    const int cpomTx = t.fieldIndex(PracF::cpom_tx);
    const int czdanTx = t.fieldIndex(PracF::czdan_tx);
    const int cpojTx = t.fieldIndex(PracF::cpoj_tx);
    const std::uint32_t count = t.recordCount();
    QByteArray rec;
    for (std::uint32_t recno = 1; recno <= count; ++recno) {
        if (!t.readRecord(recno, rec))
            break;
        if (hideDeleted && DbfFile::isDeleted(rec))
            continue;
        // Changes are gathered per row and written with a single replace, so a row whose three
        // texts are already right is not written at all.
        FieldValues changes;
        auto put = [&](int field, const QString& text) {
            if (field < 0)
                return;
            const std::optional<Value> now = t.value(rec, field);
            // Fitting comes before comparing: with a width of 5, "ABCDEFG" becomes "ABCDE", which
            // matches what an earlier pass stored, so nothing is added to the changes.
            const QString fitted = text.left(t.fields().at(field).width);
            if (now && now->text().trimmed() == fitted.trimmed())
                return;
            changes.emplace_back(field, Value(fitted));
        };
        if (cpom >= 0 && cpomTx >= 0)
            put(cpomTx, dpom(int(t.value(rec, cpom).value_or(Value()).number().toInt64())));
        if (czdan >= 0 && czdanTx >= 0)
            put(czdanTx, ddan(int(t.value(rec, czdan).value_or(Value()).number().toInt64())));
        if (cpoj >= 0 && cpojTx >= 0) {
            const Value n = t.value(rec, cpoj).value_or(Value());
            // Stays in place when no insurer has the number of this row.
            QString name = QString::fromLatin1(MISSING_INSURER_TEXT);
            for (const auto& [have, text] : insurers) {
                if (Value::compare(have, n) == 0) {
                    name = text;
                    break;
                }
            }
            put(cpojTx, name);
        }
        // A failed write is reported and the loop goes on with the next row.
        if (!changes.empty() && !t.replace(recno, changes))
            vq.chyba(1105, t.lastError(), QStringLiteral("OPRSOUB/PRAC"));
    }
    closeTables(vq);
}

// The secrets that an older program kept in the clear (the payslip passwords of PRAC and OPRAC,
// the PDF and FTP passwords of DOD) written back protected, now that the fields are wide enough.
void protectStoredSecrets(vq_proc& vq)
{
    for (const QString& key : companyPassKeys()) {
        // The dictionary's layout decides, so tables without a secret field are not even opened.
        const QList<FieldDef> layout = tableFields(key);
        if (std::none_of(layout.begin(), layout.end(), [](const FieldDef& f) { return isSecretField(f.name); }))
            continue;
        WorkArea* a = openShared(vq, key);
        if (!a)
            continue;
        int unprotected = 0;
        QString error;
        // Two different outcomes are logged: the conversion failed as a whole, or it succeeded but
        // left some values in plain form, whose count is given.
        if (!protectPlainSecrets(vq.app(), a->table(), &unprotected, &error))
            vq.chyba(1105, error, QStringLiteral("OPRSOUB/") + key);
        else if (unprotected > 0)
            vq.chyba(1105,
                     QStringLiteral("%1: %2 hesel zůstalo nechráněných (delší než %3 znaků nebo se znaky mimo "
                                    "windows-1250).")
                         .arg(key)
                         .arg(unprotected)
                         .arg(kSecretTextLength),
                     QStringLiteral("OPRSOUB/") + key, false);
        if (!vq.session().close(a->alias()))
            vq.chyba(1105, vq.session().lastError(), QStringLiteral("OPRSOUB/") + key);
    }
}

// Deletes the stand-alone .idx files directly in the company folder, whatever the case of the
// extension; subfolders are not entered. An unset or unresolvable folder ends it quietly.
void removeIndexFiles(const AppState& app)
{
    if (app.ccfcis.isEmpty())
        return;
    const std::optional<QString> folder = paths::resolveExisting(app.ccfcis, app.startFolder);
    if (!folder || !QFileInfo(*folder).isDir())
        return;
    const QDir dir(*folder);
    for (const QString& name : dir.entryList(QDir::Files)) {
        if (name.endsWith(QStringLiteral(".idx"), Qt::CaseInsensitive))
            QFile::remove(dir.filePath(name));
    }
}

// Callbacks left empty in the shell are skipped, and the refresh runs only when the controls are
// switched on.
void setToolbar(const RepairShell& shell, bool on)
{
    if (shell.enableToolbar)
        shell.enableToolbar(on);
    if (on && shell.refreshToolbar)
        shell.refreshToolbar();
}

// With STR and POJ failed, the result is the done text, a line break, and the given phrase
// followed by "STR, POJ".
QString closingText(const QString& done, const QStringList& failed, const QString& what)
{
    if (failed.isEmpty())
        return done;
    return done + QStringLiteral("\n") + what + failed.join(QStringLiteral(", "));
}

}  // namespace

RepairReport oprsoub(vq_proc& vq, int lnoprava_struktur, const RepairShell& shell)
{
    AppState& app = vq.app();
    RepairReport report;
    // The outcome is recorded whatever it is, so one failed table does not stop the pass.
    auto run = [&](const QString& key) { report.tables.append({key, oprstruResult(vq, key)}); };

    // The repair takes an area already open under the alias as it is, even a shared one, so
    // nothing may be left open here. If closing fails, the report stays empty and no table is
    // touched.
    if (!closeTables(vq))
        return report;
    removeIndexFiles(app);
    removeStaleScratch(app);

    if (lnoprava_struktur == SETTINGS_TABLES) {
        const QStringList keys = settingsPassKeys();  // UZIVATEL, PRG_NAST, FIRMY
        for (const QString& key : keys) {
            run(key);
            if (key == settingsVersionStamp().key)
                stampPrgNast(vq);
        }
        // The settings pass ends here and leaves the toolbar to its caller.
        return report;
    }

    const QStringList keys = companyPassKeys();  // DOD first
    for (const QString& key : keys) {
        run(key);
        if (key == companyVersionStamp().key)
            stampDod(vq);
    }
    vq.wait(QString());
    if (!closeTables(vq)) {
        setToolbar(shell, true);
        return report;
    }
    // Only the structure pass can have widened the fields that take the protected form, so a
    // reindex pass skips this.
    if (vq.opravtyp == 0)
        protectStoredSecrets(vq);
    refreshPracTexts(vq);
    closeTables(vq);
    setToolbar(shell, true);
    return report;
}

RepairReport vseoprav(vq_proc& vq, bool reindex, int lnoprava_struktur, const RepairShell& shell)
{
    RepairReport report;
    if (reindex) {
        vq.opravtyp = 1;
        if (vq.jistota(QStringLiteral("Přejete si provést reindexaci souborů ?") + kAsk))
            report = oprsoub(vq, lnoprava_struktur, shell);
        // The mode lives on the service object and outlasts this call; it goes back to 0 so that a
        // later oprstru checks structures again, also after the user said No.
        vq.opravtyp = 0;
    } else {
        vq.opravtyp = 0;
        if (vq.jistota(QStringLiteral("Přejete si opravit struktury datových souborů ?") + kAsk))
            report = oprsoub(vq, lnoprava_struktur, shell);
    }
    return report;
}

RepairReport opravas(AppState& app, int kind, const RepairShell& shell)
{
    vq_proc& vq = *app.vq;
    RepairReport report;
    // Tested before the toolbar is switched off, so this exit has nothing to restore. Without a
    // posledni callback no window counts as open.
    if (shell.posledni && shell.posledni() > 0) {
        app.vq->info(QStringLiteral("Nejprve uzavřete všechny okna aplikace !"));
        return report;
    }
    setToolbar(shell, false);
    const ui::MessageBox ask{QStringLiteral("Před opravou struktur si uložte data na diskety!\n\n"
                                            "Přejete si pokračovat v opravě struktur (máte vytvořené zálohy)?"),
                             QStringLiteral(" P O Z O R oprava struktur"), ui::Icon::Exclamation,
                             ui::Buttons::YesNo, ui::Answer::No};
    if (vq.zprava(ask) != ui::Answer::Yes) {
        setToolbar(shell, true);
        return report;
    }
    // A kind other than SETTINGS_TABLES selects the company tables.
    const int set = kind == SETTINGS_TABLES ? SETTINGS_TABLES : COMPANY_TABLES;
    if (!closeTables(vq)) {
        setToolbar(shell, true);
        return report;
    }
    vq.datses = 1;

    report.merge(vseoprav(vq, false, set, shell));
    // The reindex pass follows only if everything closed. After both passes a table can appear
    // twice in the report: failed() still names it once, and resultOf gives the outcome of the
    // structure pass, which was merged first.
    if (closeTables(vq))
        report.merge(vseoprav(vq, true, set, shell));
    closeTables(vq);

    setToolbar(shell, true);
    app.vq->info(closingText(QStringLiteral("Oprava struktur byla provedena"), report.failed(),
                             QStringLiteral("Nepodařilo se opravit soubory: ")));
    return report;
}

RepairReport opravai(AppState& app, const RepairShell& shell)
{
    vq_proc& vq = *app.vq;
    RepairReport report;
    if (shell.posledni && shell.posledni() > 0) {
        app.vq->info(QStringLiteral("Nejprve uzavřete všechny okna aplikace !"));
        return report;
    }
    setToolbar(shell, false);
    if (!closeTables(vq)) {
        setToolbar(shell, true);
        return report;
    }
    vq.datses = 1;
    // The only question asked on this path is the one in vseoprav.
    report = vseoprav(vq, true, COMPANY_TABLES, shell);
    closeTables(vq);
    setToolbar(shell, true);
    app.vq->info(closingText(QStringLiteral("Reindexace byla provedena"), report.failed(),
                             QStringLiteral("Nepodařilo se reindexovat soubory: ")));
    return report;
}

}  // namespace dufo
