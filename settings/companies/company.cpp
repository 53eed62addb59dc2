/*
 * Brings one company's settings into AppState and keeps the periods in the company list filled in.
 * chooseCompany opens the list, looks up missing periods, runs the `choose` callback and puts the
 * chosen row's name and folder into firma and ccfcis. nastav_firmu then works on that folder: it
 * recovers unfinished actions, reads DOD, fills the shared state and enters the company's
 * presence. storePeriodInCompanyList copies the period from DOD back into the list. Tables are
 * reached by alias in one session, so an area must be fetched again after its table is closed.
 */
#include "settings/companies/company.h"

#include "dictionary/repair.h"
#include "dictionary/soubory.h"
#include "platform/table/engine/session.h"
#include "platform/table/engine/table.h"
#include "platform/table/engine/transaction.h"
#include "platform/table/engine/workarea.h"
#include "platform/table/file/paths.h"
#include "platform/value/dates.h"
#include "service/backup/folder_swap.h"
#include "service/presence/presence.h"
#include "settings/company_settings.h"
#include "forms/folders.h"
#include "vq_class/app_state.h"
#include "vq_class/folders.h"
#include "vq_class/vq_proc.h"

#include <QDir>

#include <algorithm>

namespace dufo {

namespace {

const QString kDod = QStringLiteral("DOD");

DataSession& session(AppState& app)
{
    return app.vq->session();
}

// Opens `file` (a table name with its folder, as settings store it) under `alias`, exclusive
// when asked, and returns its work area; null when it failed (use has reported it).
WorkArea* open(AppState& app, const QString& alias, const QString& file, bool exclusive = false)
{
    if (!app.vq->use(alias, file, false, exclusive))
        return nullptr;
    return session(app).area(alias);
}

bool hasField(WorkArea& a, const QString& name)
{
    return a.fieldIndex(name) >= 0;
}

// Adds the dictionary's field `name` of the table `key` to the table `file` open under the alias
// `key`: closed, reopened exclusive, altered, closed and reopened shared. Returns the shared work
// area (null when even that failed); the column may still be missing when the dictionary lacks
// it, or the exclusive opening or the change failed.
WorkArea* addColumn(AppState& app, const QString& key, const QString& file, const QString& name)
{
    const QList<FieldDef> layout = tableFields(key);
    const auto def = std::find_if(layout.begin(), layout.end(), [&](const FieldDef& f) { return f.name == name; });
    // Closing ends the caller's work area, so the caller must go on with the pointer returned
    // here.
    if (!app.vq->closeReported(session(app), key, QStringLiteral("NASTAV_FIRMU")))
        return nullptr;
    if (WorkArea* x = def == layout.end() ? nullptr : open(app, key, file, true)) {
        // The present fields come first and the new one is appended, so the existing columns keep
        // their place.
        QList<FieldDef> fields = x->fields();
        fields << *def;
        x->table().alterStructure(fields);
        if (!app.vq->closeReported(session(app), key, QStringLiteral("NASTAV_FIRMU")))
            return nullptr;
    }
    // Reached also when the dictionary lacks the field or the exclusive opening failed, so that
    // the caller still gets its table back.
    return open(app, key, file);
}

// DOBDZ of the DOD of `folder` (a company folder as settings store it), read without keeping
// the table open; nullopt when it does not exist or cannot be opened.
std::optional<int> periodOfCompany(AppState& app, const QString& folder)
{
    const QString file = folder + QStringLiteral("DOD");
    // Tested before `open`, because a failed opening is reported, while a listed company without
    // its DOD should only give no period.
    if (!paths::resolveExisting(file, app.startFolder, QStringLiteral("dbf")))
        return std::nullopt;
    // An alias of its own leaves a DOD that is open under its usual alias untouched.
    const QString alias = QStringLiteral("DOD_FIRMY");
    WorkArea* a = open(app, alias, file, false);
    if (!a)
        return std::nullopt;
    a->goTop();
    // Stays empty when the table has no row or DOBDZ is not a number.
    std::optional<int> out;
    if (!a->eof()) {
        const Value v = a->value(QStringLiteral("DOBDZ")).value_or(Value());
        if (v.isNumeric())
            out = int(v.number().toInt64());
    }
    if (!app.vq->closeReported(session(app), alias, QStringLiteral("FIRMY")))
        return std::nullopt;
    return out;
}

// Gives different spellings of a folder one form for comparison: "c:/dufo/abc" and "C:\DUFO\ABC"
// both become "C:\DUFO\ABC\".
QString normalFolder(QString s)
{
    s = s.trimmed();
    s.replace(QLatin1Char('/'), QLatin1Char('\\'));
    if (!s.endsWith(QLatin1Char('\\')))
        s += QLatin1Char('\\');
    return s.toUpper();
}

// Run on each failure of nastav_firmu, so that the former company's period, name, PDF password and
// presence do not stay in force. ccfcis, exit_x and je_to_ok are left alone; the caller sets
// whichever flag fits the failure.
void clearCompany(AppState& app)
{
    app.presence.reset();
    app.obdobi = Period();
    app.firma.clear();
    app.xxheslo_pdf.clear();
    app.dnu = 0;
    app.tdnu.clear();
    app.cfg_keru_ma = false;
    if (app.showCompanyOnBackground)
        app.showCompanyOnBackground();
    app.mainCaption = programCaption(app);
    if (app.applyMainCaption)
        app.applyMainCaption();
}

}  // namespace

// Only ASCII letters, digits and underscore pass, 1 to 20 of them after trimming. With no
// separator, dot or colon, the name added to cesta_h stays a single folder directly below it:
// "FIRMA_1" passes, "..\X" does not.
bool isCompanyFolderName(const QString& cesta)
{
    const QString t = cesta.trimmed();
    if (t.isEmpty() || t.size() > 20)
        return false;
    for (QChar c : t) {
        const char16_t u = c.unicode();
        const bool ok = (u >= '0' && u <= '9') || (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z') || u == '_';
        if (!ok)
            return false;
    }
    return true;
}

// An empty result means the name was refused; callers test for it before using the folder.
QString companyFolderOf(const AppState& app, const QString& cesta)
{
    if (!isCompanyFolderName(cesta))
        return QString();
    return app.cesta_h + cesta.trimmed() + QStringLiteral("\\");
}

QString companyListFile(const AppState& app)
{
    // A list number from 1 to 9 is added to the name, so 3 gives FIRMY3; other values give plain
    // FIRMY.
    QString name = QStringLiteral("FIRMY");
    if (app.ccfcfi >= 1 && app.ccfcfi <= 9)
        name += QString::number(app.ccfcfi);
    return settingsFile(app, name);
}

CompanyChoice chooseCompany(AppState& app, const std::function<void(AppState&)>& choose)
{
    const QString file = companyListFile(app);
    WorkArea* list = open(app, kCompanyListAlias, file);
    if (!list)
        return CompanyChoice::Skipped;
    if (!hasField(*list, QStringLiteral("OBDOBI"))) {
        list = addColumn(app, kCompanyListAlias, file, QStringLiteral("OBDOBI"));
        if (!list)
            return CompanyChoice::Skipped;
    }
    const int obdobiField = list->fieldIndex(QStringLiteral("OBDOBI"));
    bool anyRow = false;
    for (list->goTop(); !list->eof(); list->skip()) {
        anyRow = true;
        if (obdobiField < 0)
            continue;
        const Value obd = list->value(obdobiField).value_or(Value());
        // A period already stored is kept; only an empty or zero one is looked up in the company's
        // own DOD.
        if (obd.isNumeric() && !obd.number().isZero())
            continue;
        const QString folder = companyFolderOf(app, list->value(QStringLiteral("CESTA")).value_or(Value()).text());
        if (folder.isEmpty())
            continue;
        if (const std::optional<int> p = periodOfCompany(app, folder))
            list->replace(obdobiField, Value(Decimal(*p)));
        // periodOfCompany may have opened and closed another area, so the list is made current
        // again.
        session(app).select(kCompanyListAlias);
    }
    if (!anyRow) {
        app.vq->closeReported(session(app), kCompanyListAlias, QStringLiteral("FIRMY"));
        return CompanyChoice::Skipped;
    }
    list->goTop();
    // Cleared first, because a flag set after the callback means that the program is to end.
    app.ikonec = false;
    if (choose)
        choose(app);
    if (app.ikonec) {
        app.vq->closeReported(session(app), kCompanyListAlias, QStringLiteral("FIRMY"));
        return CompanyChoice::EndProgram;
    }
    CompanyChoice out = CompanyChoice::NoneChosen;
    // Fetched again, since the callback can close or reopen the list; the row it left current is
    // the choice. A deletion mark that cannot be read counts as deleted.
    list = session(app).area(kCompanyListAlias);
    if (list && !list->eof() && !list->bof() && !list->isDeleted().value_or(true)) {
        const QString folder = companyFolderOf(app, list->value(QStringLiteral("CESTA")).value_or(Value()).text());
        if (!folder.isEmpty()) {
            app.firma = list->value(QStringLiteral("NAZEV")).value_or(Value()).text().trimmed();
            app.ccfcis = folder;
            out = CompanyChoice::Chosen;
        }
    }
    if (!app.vq->closeReported(session(app), kCompanyListAlias, QStringLiteral("FIRMY")))
        return CompanyChoice::NoneChosen;
    return out;
}

QString programCaption(const AppState& app)
{
    return QStringLiteral("VQ-DUFO  verze ") + app.vq_verze;
}

// DOD is closed first, so that recovery does not meet a table this session still holds under that
// alias. Technical failures set exit_x; a No to the period question sets je_to_ok to false
// instead. exit_x is cleared only at the end, after every step that can return false.
bool nastav_firmu(AppState& app)
{
    const QString file = companyFile(app, kDod);
    if (!app.vq->closeReported(session(app), kDod, QStringLiteral("NASTAV_FIRMU"))) {
        app.exit_x = true;
        clearCompany(app);
        return false;
    }
    // A restore that did not finish is finished or undone, and a period action that did not
    // finish is rolled back, before anything reads the tables.
    if (QString error; !app.ccfcis.isEmpty()
        && (!finishFolderSwap(companyFolder(app), &error) || !Transaction::recover(app.ccfcis, &error))) {
        // A failed folder swap keeps the rollback from being tried, and either failure stops
        // before DOD is opened.
        app.vq->stop(QStringLiteral("Nedokončenou akci v datech firmy se nepodařilo vrátit:\n") + error);
        app.exit_x = true;
        clearCompany(app);
        return false;
    }
    WorkArea* dod = open(app, kDod, file);
    if (!dod) {
        app.vq->warning(QStringLiteral("Proveďte opravu struktur v nabídce SPRÁVA - Oprava struktur!"));
        app.exit_x = true;
        clearCompany(app);
        return false;
    }
    dod->goTop();
    CompanySettings s = CompanySettings::read(*dod);
    if (s.dobdz < kFirstPeriod || s.dobdz > kLastPeriod) {
        const ui::Answer a = app.vq->zprava(
            {QStringLiteral("Tato verze je určena pro mzdy roku 2025.\nAktuální období je ") + period::format(s.dobdz)
                 + QStringLiteral(" pokračovat ?"),
             QStringLiteral("Upozornění"), ui::Icon::Question, ui::Buttons::YesNo, ui::Answer::No});
        if (a != ui::Answer::Yes) {
            app.je_to_ok = false;
            app.vq->closeReported(session(app), kDod, QStringLiteral("NASTAV_FIRMU"));
            clearCompany(app);
            return false;
        }
    }
    app.obdobi = Period(s.dobdz);
    if (!hasField(*dod, QStringLiteral("HESLO_PDF"))) {
        dod = addColumn(app, kDod, file, QStringLiteral("HESLO_PDF"));
        if (!dod) {
            app.exit_x = true;
            clearCompany(app);
            return false;
        }
        // addColumn returned a reopened area, so the settings are read again from its first row,
        // now with the password column if it could be added.
        dod->goTop();
        s = CompanySettings::read(*dod);
    }
    // A password that cannot be decoded is treated like none at all.
    app.xxheslo_pdf = s.heslo_pdf.isEmpty() ? QString() : s.secret(CompanySecret::PdfPassword, app).value_or(QString());
    app.firma = s.firma();
    const WorkingDays wd{s.dnum, s.dnus};
    app.dnu = pocdnu(wd);
    app.tdnu = pocdnu_text(wd);
    if (app.showCompanyOnBackground)
        app.showCompanyOnBackground();
    app.cfg_keru_ma = s.keru_ma;
    if (s.dnastav < kPayrollYear) {
        // A company not yet set up for the payroll year gets this notice only in the first period;
        // the structure notice below is for companies already set up.
        if (s.dobdz == kFirstPeriod)
            app.vq->info(QStringLiteral("Nejprve spusťte v menu ZÁVĚRKA volbu uzavření roku.\n\nBude provedena oprava "
                                        "struktur a nastavení hodnot pro rok 2025'."));
    } else if (s.ver_stru < VERZE_STRUKTUR) {
        app.vq->info(QStringLiteral("Proveďte opravu struktur v nabídce SPRÁVA - Oprava struktur!"));
    }
    if (!app.vq->closeReported(session(app), kDod, QStringLiteral("NASTAV_FIRMU"))) {
        app.exit_x = true;
        clearCompany(app);
        return false;
    }
    app.mainCaption = QStringLiteral("DUFO: ") + app.firma + QStringLiteral("   verze: ") + app.vq_verze;
    if (app.applyMainCaption)
        app.applyMainCaption();
    // Released before the new entry is made; the assignment alone would run `enter` while the old
    // presence was still held.
    app.presence.reset();
    app.presence = CompanyPresence::enter(companyFolder(app), workstationName(), app.uz_jmeno);
    app.exit_x = false;
    return true;
}

bool storePeriodInCompanyList(AppState& app)
{
    if (!app.icfmul)
        return false;
    DataSession& s = session(app);
    WorkArea* const selected = s.current();
    // A list that was already open stays open at the end; only one opened here is closed.
    const bool listWasOpen = s.area(kCompanyListAlias) != nullptr;
    WorkArea* list = open(app, kCompanyListAlias, companyListFile(app));
    if (!list)
        return false;
    const int obdobiField = list->fieldIndex(QStringLiteral("OBDOBI"));
    // Both sides pass through normalFolder, so letter case, slash direction and a missing final
    // backslash do not matter.
    const QString mine = normalFolder(app.ccfcis);
    bool found = false;
    if (obdobiField >= 0) {
        for (list->goTop(); !list->eof(); list->skip()) {
            const QString folder = companyFolderOf(app, list->value(QStringLiteral("CESTA")).value_or(Value()).text());
            if (!folder.isEmpty() && normalFolder(folder) == mine) {
                found = true;
                break;
            }
        }
    }
    bool written = false;
    if (found) {
        std::optional<int> p;
        // An open DOD is read on its current row; otherwise the table is opened briefly from the
        // company folder.
        if (WorkArea* dod = s.area(kDod)) {
            const Value v = dod->value(QStringLiteral("DOBDZ")).value_or(Value());
            if (v.isNumeric())
                p = int(v.number().toInt64());
        } else {
            p = periodOfCompany(app, app.ccfcis);
        }
        if (p)
            written = list->replace(obdobiField, Value(Decimal(*p)));
    }
    // A failed close counts as not written, even after a successful replace.
    if (!listWasOpen && !app.vq->closeReported(s, kCompanyListAlias, QStringLiteral("FIRMY")))
        written = false;
    if (selected && s.area(selected->alias()) == selected)
        s.select(selected->alias());
    return written;
}

}  // namespace dufo
