/*
 * Checks the form of a new company, prepares its folder and tables, and enters it in the companies
 * list; it also renames a listed company. saveNewCompany leads: name and period are tested first,
 * then valadr tests the folder and may create it, dopdata fills it when it has no DOD, and the
 * list row comes last. The returned CompanyField names the refused field. dopdata switches the
 * company globals to the new folder while it works and puts them back at its end.
 */
#include "settings/companies/new_company.h"

#include "settings/year/year_values.h"

#include "dictionary/repair.h"
#include "dictionary/soubory.h"
#include "payroll/compute/components.h"
#include "platform/table/engine/session.h"
#include "platform/table/engine/table.h"
#include "platform/table/engine/workarea.h"
#include "platform/table/file/paths.h"
#include "platform/value/dates.h"
#include "platform/value/period.h"
#include "records/dod.h"
#include "records/firmy.h"
#include "records/slm.h"
#include "routines/calendar.h"
#include "settings/companies/company.h"
#include "forms/folders.h"
#include "vq_class/app_state.h"
#include "vq_class/folders.h"
#include "vq_class/vq_proc.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>

namespace dufo {

using FirmyF = rec::FIRMY::F;
using SlmF = rec::SLM::F;
using DodF = rec::DOD::F;

namespace {

const QString kInfo = QStringLiteral("Informace");
// Gives the last folder of a path in upper case, whichever slashes it uses: "..\data_def\" loses
// its final backslash and yields "DATA_DEF". An empty path yields an empty string.
QString lastPart(QString folder)
{
    folder.replace(QLatin1Char('/'), QLatin1Char('\\'));
    while (folder.endsWith(QLatin1Char('\\')))
        folder.chop(1);
    return folder.section(QLatin1Char('\\'), -1).trimmed().toUpper();
}

// The list open under FIRMY in the service object's session, opened from the settings folder
// when it is not; null when it cannot be opened (use has said so).
WorkArea* companyList(AppState& app)
{
    // An open list is reused with its current record untouched; saveRename depends on that to know
    // which row to rename.
    if (WorkArea* a = app.vq->session().area(kCompanyListAlias))
        return a;
    if (!app.vq->use(kCompanyListAlias, companyListFile(app)))
        return nullptr;
    return app.vq->session().area(kCompanyListAlias);
}

// A missing field (negative index) and a value that cannot be read both come back as an empty
// string.
QString text(Table& t, std::uint32_t recno, int field)
{
    if (field < 0)
        return QString();
    return t.value(recno, field).value_or(Value()).text();
}

// Addresses the rows by number through the table, so the current record of the list is not moved
// by the search.
bool folderListed(WorkArea& list, const QString& folder)
{
    Table& t = list.table();
    const int cesta = t.fieldIndex(FirmyF::cesta);
    const std::uint32_t n = t.recordCount();
    for (std::uint32_t r = 1; r <= n; ++r) {
        // Deleted rows do not count, so the folder of a deleted company can be entered again.
        if (t.isDeleted(r).value_or(true))
            continue;
        if (text(t, r, cesta).trimmed().compare(folder, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

// The presence of DOD.DBF is what tells a folder with company data from one still to be filled;
// valadr and saveNewCompany both decide by it.
bool hasDod(AppState& app, const QString& folder)
{
    const auto f = paths::resolveExisting(folder + QStringLiteral("\\DOD.DBF"), app.startFolder);
    return f && QFileInfo(*f).isFile();
}

QString withBackslash(QString folder)
{
    if (!folder.endsWith(QLatin1Char('\\')) && !folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('\\');
    return folder;
}

// Leaves out a field that the table does not have, so optional fields need no test at the call.
void setIfPresent(WorkArea& a, QStringView field, const Value& v)
{
    if (a.fieldIndex(field) >= 0)
        a.replace(field, v);
}

}  // namespace

// Builds the field list in two layers: starting values first, then the legal values of the year
// over them. Without values for the year the list is empty, and dopdata then writes none of these
// fields.
QList<std::pair<QString, Value>> newCompanyValues()
{
    // the values the year opening of that year writes, with no deduction for the state-insured
    const std::optional<YearValues> y = yearValues(kLastValuesYear);
    if (!y)
        return {};
    QList<std::pair<QString, Value>> out{
        {QStringLiteral("DPRAC"), Value(QString())},
        {QStringLiteral("DVOLN"), Value(QString())},
        {QStringLiteral("DZPSTAT"), Value(Decimal(0))},
        {QStringLiteral("ZP_ODECET"), Value(Decimal(0))},
    };
    // What the year leaves empty is cleared, not kept from the defaults' folder.
    for (const char* name : {"PRUM_MZDA", "DZV_DITE1", "DZV_DITE2", "DZV_DITE3"})
        out.append({QString::fromLatin1(name), Value(Decimal())});
    // g runs from 0 to 3, which gives DMZAR1 to DMZAR4 and DMZARH1 to DMZARH4.
    for (int g = 0; g < 4; ++g) {
        out.append({QStringLiteral("DMZAR%1").arg(g + 1), Value(Decimal())});
        out.append({QStringLiteral("DMZARH%1").arg(g + 1), Value(Decimal())});
    }
    for (const auto& [name, value] : legalValueFields(*y)) {
        // A legal value for a field already in the list replaces its entry instead of adding a
        // second one, so a starting value remains only where the year supplies nothing.
        const auto at = std::find_if(out.begin(), out.end(), [&](const auto& f) { return f.first == name; });
        if (at != out.end())
            at->second = value;
        else
            out.append({name, value});
    }
    return out;
}

// The fields that dopdata takes from the DOD of the defaults' folder ccfdef; a name missing from
// either table is passed over there.
QStringList copiedDefaultFields()
{
    return {QStringLiteral("DDOV"),  QStringLiteral("DDOVP"), QStringLiteral("DSVA"),   QStringLiteral("DPREN"),
            QStringLiteral("DPRES"), QStringLiteral("DMZDA"), QStringLiteral("DMAXZ"),  QStringLiteral("DMAXZH"),
            QStringLiteral("DVYPL"), QStringLiteral("DTEL"),  QStringLiteral("DJME"),   QStringLiteral("DSVAT"),
            QStringLiteral("DBSOUB"), QStringLiteral("DUSOUB")};
}

// The names are in upper case, as valadr lets through only upper-case folder names and then
// compares exactly.
QStringList reservedFolderNames(const AppState& app)
{
    QStringList out{QStringLiteral("DATA_DEF"), QStringLiteral("DATA_NAST"), QStringLiteral("PRAC"),
                    QStringLiteral("DATA")};
    for (const QString& f : {app.ccfdef, app.ccfnas, app.ccfimp, app.ccfexp, app.ccfrep, app.ccfzal}) {
        const QString p = lastPart(f);
        // A setting of "..\" comes out as ".." and reserves nothing; a folder already in the fixed
        // part, such as DATA_DEF, is not added twice.
        if (!p.isEmpty() && p != QStringLiteral("..") && !out.contains(p))
            out << p;
    }
    return out;
}

// exceptRecno leaves one row out of the comparison: a rename passes its own row, which would
// otherwise collide with itself.
bool companyNameTaken(WorkArea& list, const QString& name, qint64 exceptRecno)
{
    // The name is cut to 40 characters as it is when stored, so two names that differ only from
    // the 41st character on count as the same. The second trim removes a blank that the cut may
    // leave at the end.
    const QString wanted = name.trimmed().left(40).trimmed();
    Table& t = list.table();
    const int nazev = t.fieldIndex(FirmyF::nazev);
    const std::uint32_t n = t.recordCount();
    for (std::uint32_t r = 1; r <= n; ++r) {
        if (qint64(r) == exceptRecno || t.isDeleted(r).value_or(true))
            continue;
        if (text(t, r, nazev).trimmed().compare(wanted, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

// The checks run from the cheapest to the one that touches the disk, so a name refused for its
// text leaves no folder behind. The folder may already have been created when this returns true.
bool valadr(AppState& app, const QString& folderName, QString* fullPath)
{
    const QString name = folderName.trimmed();
    if (name.isEmpty()) {
        app.vq->warning(QStringLiteral("Zadejte prosím adresář firmy !"), kInfo);
        return false;
    }
    // This comparison ignores case and comes before the character check, so "abc" is reported as
    // existing when ABC is listed, not as a wrong character.
    if (WorkArea* list = companyList(app); list && folderListed(*list, name)) {
        app.vq->warning(QStringLiteral("Adresář: '") + name + QStringLiteral("' již existuje !\nZvolte prosím jiný"),
                        kInfo);
        return false;
    }
    // Lower-case letters are refused too: "Firma1" stops at "i". Since backslash, slash and dot
    // are also refused, the name joined to cesta_h below is a single folder directly under it.
    for (QChar c : name) {
        const char16_t u = c.unicode();
        if (!((u >= '0' && u <= '9') || (u >= 'A' && u <= 'Z') || u == '_')) {
            app.vq->warning(QStringLiteral("Nepřípustný znak: '") + c
                                + QStringLiteral("'\n\nPole adresář firmy může obsahovat pouze znaky: \n - číslice\n"
                                                 " - písmena bez diakritiky\n - podtržítko"), kInfo);
            return false;
        }
    }
    // The template, settings and work folders must never become a live company.
    if (reservedFolderNames(app).contains(name)) {
        app.vq->warning(QStringLiteral("Adresář: '") + name + QStringLiteral("' patří programu !\nZvolte prosím jiný"),
                        kInfo);
        return false;
    }
    const QString full = app.cesta_h + name;
    // A folder with a DOD is taken over only after a Yes. saveNewCompany then finds the DOD and
    // skips dopdata, so the existing data is not refilled.
    if (hasDod(app, full)) {
        const ui::Answer a = app.vq->zprava({QStringLiteral("Adresář: '") + full
                                                 + QStringLiteral("' již existuje !\nPřejete si jej použít ?"),
                                             kInfo, ui::Icon::Question, ui::Buttons::YesNo, ui::Answer::No});
        if (a != ui::Answer::Yes)
            return false;
    } else {
        // An existing folder without a DOD is accepted without a question and filled later by
        // dopdata.
        const QString local = localFolder(app, full);
        if (!QFileInfo(local).isDir() && !QDir().mkpath(local)) {
            app.vq->warning(QStringLiteral("Adresář: '") + full + QStringLiteral("' nelze vytvořit !\nZvolte prosím jiný"),
                            kInfo);
            return false;
        }
        // Looks at the disk once more, so that success is reported only when the folder is really
        // there.
        if (!QFileInfo(local).isDir()) {
            app.vq->warning(QStringLiteral("Adresář: '") + full + QStringLiteral("' nelze vytvořit !\nZvolte prosím jiný"),
                            kInfo);
            return false;
        }
    }
    // Written only on success, and without a final backslash; dopdata adds one where it needs it.
    if (fullPath)
        *fullPath = full;
    return true;
}

// Copies the files of one table, whatever their extensions, from ccfdef to the folder and returns
// how many were copied; 0 also when either folder does not exist.
int copy_file(AppState& app, const QString& table, const QString& folder)
{
    const auto source = paths::resolveExisting(app.ccfdef, app.startFolder);
    const auto target = paths::resolveExisting(folder, app.startFolder);
    if (!source || !target || !QFileInfo(*source).isDir() || !QFileInfo(*target).isDir())
        return 0;
    const QDir from(*source);
    const QDir to(*target);
    // The dot belongs to the prefix: "DOD." matches DOD.DBF but not DODM.DBF, which is copied by
    // its own call.
    const QString prefix = table + QLatin1Char('.');
    int copied = 0;
    for (const QString& file : from.entryList(QDir::Files, QDir::Name)) {
        if (!file.startsWith(prefix, Qt::CaseInsensitive))
            continue;
        // Backup files such as DOD.BAK or DOD.TBK are not part of a new company.
        const QString upper = file.toUpper();
        if (upper.contains(QStringLiteral(".BAK")) || upper.contains(QStringLiteral(".TBK")))
            continue;
        app.vq->wait(QStringLiteral("Kopíruji soubor ") + withBackslash(app.ccfdef) + file + QStringLiteral(" do ")
                         + withBackslash(folder) + file,
                     1000);
        // never over a file of the company, whatever the case of its name
        if (paths::resolveExisting(file, to.path()))
            continue;
        // A file that fails to copy is just not counted, and the loop goes on with the next one.
        if (QFile::copy(from.filePath(file), to.filePath(file)))
            ++copied;
    }
    return copied;
}

// Updates the first live row with this number or appends one, so running it again over the same
// table adds no duplicates. A deleted row with the number is not revived; a new row is appended
// instead.
bool pridej_slm(WorkArea& slm, int lcis, const QString& lnaz, const QString& ltyp, bool lnetisk)
{
    // The number is missing from the common values because a row found by it already has it; only
    // the appended row needs it added.
    const FieldValues values{{slm.fieldIndex(SlmF::lnaz), Value(lnaz)},
                             {slm.fieldIndex(SlmF::ltyp), Value(ltyp)},
                             {slm.fieldIndex(SlmF::lnetisk), Value(lnetisk)}};
    for (slm.goTop(); !slm.eof(); slm.skip()) {
        const Value n = slm.value(SlmF::lcis).value_or(Value());
        if (n.isNumeric() && n.number() == Decimal(lcis) && !slm.isDeleted().value_or(true))
            return slm.replace(values);
    }
    FieldValues row = values;
    row.emplace_back(slm.fieldIndex(SlmF::lcis), Value(Decimal(lcis)));
    return slm.append(row);
}

// Fills the new folder in a fixed order: copy the default tables, repair them, then write the
// company's own values into DOD and the built-in components into SLM.
void dopdata(AppState& app, const CompanyForm& form, const QString& fullPath)
{
    DataSession& s = app.vq->session();
    // Leaving here is possible without restoring anything, because no global has been changed yet.
    // The companies list lives in this same session, which is why saveNewCompany fetches it again
    // after this call.
    if (!app.vq->closeAllReported(s, QStringLiteral("DOPDATA")))
        return;
    // The copies must be in place before the repair, which then works on them in the new folder.
    for (const char* t : {"DOD", "DODM", "POJ", "SLM"})
        copy_file(app, QString::fromLatin1(t), fullPath);

    // The repair works on the folder of ccfcis; the caller's company is restored afterwards.
    const QString ccfcis = app.ccfcis;
    const QStringList searchPath = app.searchPath;
    app.ccfcis = withBackslash(fullPath);
    app.searchPath = companySearchPath(app);
    // opravtyp is changed for this one call only, and the caller's value is put back straight
    // after it.
    const int opravtyp = app.vq->opravtyp;
    app.vq->opravtyp = 0;
    oprsoub(*app.vq, COMPANY_TABLES);
    app.vq->opravtyp = opravtyp;
    // Closes whatever the repair may have left open, so that DOD and SLM are opened afresh below.
    app.vq->closeAllReported(s, QStringLiteral("DOPDATA"));

    const QString dodAlias = QStringLiteral("DOD");
    if (openTable(app, QStringLiteral("DOD"), {.alias = dodAlias, .inCompanyFolder = true})) {
        WorkArea* dod = s.area(dodAlias);
        dod->goTop();
        // The writes below need a record to go to, so an empty DOD first gets a blank one.
        if (dod->eof())
            dod->appendBlank();
        // DOD takes 30 characters of the name, while the companies list takes 40.
        dod->replace(DodF::dna1, Value(form.name.trimmed().left(30)));
        const QString defAlias = QStringLiteral("DOD_DEF");
        // The default table has the same name as the company's, so it is opened under an alias of
        // its own while DOD stays open beside it.
        if (app.vq->use(defAlias, withBackslash(app.ccfdef) + QStringLiteral("DOD"), false, false, true)) {
            WorkArea* def = s.area(defAlias);
            def->goTop();
            if (!def->eof()) {
                for (const QString& f : copiedDefaultFields())
                    if (def->fieldIndex(f) >= 0)
                        setIfPresent(*dod, f, def->value(f).value_or(Value()));
            }
            app.vq->closeReported(s, defAlias, QStringLiteral("DOPDATA"));
        }
        // Makes the company's DOD the selected area again after the work with DOD_DEF.
        s.select(dodAlias);
        dod->replace(DodF::dbucis, Value(Decimal(1)));
        dod->replace(DodF::dobdz, Value(Decimal(form.period)));
        // The period is year times 100 plus month, so 202503 stores the year 2025 here.
        dod->replace(DodF::dnastav, Value(Decimal(Period(form.period).year())));
        for (const auto& [field, value] : newCompanyValues())
            setIfPresent(*dod, field, value);
        // Four is only a fallback: a number other than zero that is already in the record is kept.
        const Value weeks = dod->value(DodF::dnu_dovol).value_or(Value());
        if (!weeks.isNumeric() || weeks.number().isZero())
            setIfPresent(*dod, DodF::dnu_dovol, Value(Decimal(4)));
        setIfPresent(*dod, DodF::ver_stru, Value(Decimal(VERZE_STRUKTUR)));
        // The holidays depend on DSVAT, one of the fields copied from the defaults above, so this
        // must stay after that copy.
        const Holidays holidays = Holidays::fromSettings(form.period, rec::get(*dod, DodF::dsvat));
        const QDate first = period::firstDay(form.period);
        // The last day is the first plus the length of the month less one: 1 February 2025 plus 27
        // days is 28 February.
        const QDate last = first.addDays(first.daysInMonth() - 1);
        dod->replace(DodF::dnum, Value(Decimal(pracdnu(form.period))));
        dod->replace(DodF::dnus, Value(Decimal(pdnu(first, last, kHolidayDay, &holidays))));
        app.vq->closeReported(s, dodAlias, QStringLiteral("DOPDATA"));
    }

    const QString slmAlias = QStringLiteral("SLM");
    if (openTable(app, QStringLiteral("SLM"), {.alias = slmAlias, .inCompanyFolder = true})) {
        WorkArea* slm = s.area(slmAlias);
        slm->setOrder(QStringLiteral("LCIS"));
        // Components that came with the copied SLM are brought up to date by number, and the
        // others are added.
        for (const BuiltInComponent& c : builtInComponents(kLastValuesYear))
            pridej_slm(*slm, c.lcis, c.lnaz, QStringLiteral("S"), c.lnetisk);
        app.vq->closeReported(s, slmAlias, QStringLiteral("DOPDATA"));
    }
    app.vq->closeAllReported(s, QStringLiteral("DOPDATA"));
    // The caller's company comes back only after the tables of the new one have been closed.
    app.ccfcis = ccfcis;
    app.searchPath = searchPath;
}

// The form is taken by value because it is trimmed here; the trimmed name and folder are what the
// checks, dopdata and the list row use.
CompanyField saveNewCompany(AppState& app, CompanyForm form)
{
    form.name = form.name.trimmed();
    form.folder = form.folder.trimmed();
    if (form.name.isEmpty()) {
        app.vq->warning(QStringLiteral("Zadejte prosím název firmy !"), kInfo);
        return CompanyField::Name;
    }
    // The last company is remembered by its name: two companies of one name cannot be told apart.
    if (WorkArea* list = companyList(app); list && companyNameTaken(*list, form.name)) {
        app.vq->warning(QStringLiteral("Firma s názvem '") + form.name.left(40).trimmed()
                            + QStringLiteral("' již je v seznamu firem !\nZvolte prosím jiný název"), kInfo);
        return CompanyField::Name;
    }
    // Refuses periods that have a valid year but no calendar month: 202500 gives month 0 and
    // 202513 gives month 13.
    const int month = Period(form.period).month();
    if (month < 1 || month > 12) {
        app.vq->warning(QStringLiteral("Zadejte prosím platné počáteční období !"), kInfo);
        return CompanyField::Period;
    }
    if (const int year = Period(form.period).year(); year > kLastValuesYear) {
        app.vq->warning(QStringLiteral("Program neobsahuje zákonné hodnoty roku ") + QString::number(year)
                            + QStringLiteral(".\nPočáteční období může být nejpozději ")
                            + Period::of(kLastValuesYear, 12).format() + QLatin1Char('.'), kInfo);
        return CompanyField::Period;
    }
    QString full;
    // Comes after the checks of name and period because it can create the folder; a refusal above
    // therefore leaves the disk unchanged.
    if (!valadr(app, form.folder, &full))
        return CompanyField::Folder;
    if (!hasDod(app, full))
        dopdata(app, form, full);
    // The list is fetched anew, as dopdata closes the tables of the session; companyList opens it
    // again if needed.
    if (WorkArea* list = companyList(app)) {
        FieldValues row{{list->fieldIndex(FirmyF::cesta), Value(form.folder)},
                        {list->fieldIndex(FirmyF::nazev), Value(form.name.left(40))}};
        // A list may still lack OBDOBI, since chooseCompany adds the column only when it can; the
        // row is then stored without a period.
        if (const int obd = list->fieldIndex(FirmyF::obdobi); obd >= 0)
            row.emplace_back(obd, Value(Decimal(form.period)));
        list->append(row);
    }
    return CompanyField::None;
}

// Renames the row on which the list stands, so the caller must position it first.
CompanyField saveRename(AppState& app, const QString& name)
{
    const QString n = name.trimmed();
    if (n.isEmpty()) {
        app.vq->warning(QStringLiteral("Zadejte prosím název firmy !"), kInfo);
        return CompanyField::Name;
    }
    WorkArea* list = companyList(app);
    // Without a current row there is nothing to rename and no field to send the user back to.
    if (!list || list->eof() || list->bof())
        return CompanyField::None;
    // Leaving out the row itself allows a change of case only, such as "Alfa" to "ALFA".
    if (companyNameTaken(*list, n, list->recno())) {
        app.vq->warning(QStringLiteral("Firma s názvem '") + n.left(40).trimmed()
                            + QStringLiteral("' již je v seznamu firem !\nZvolte prosím jiný název"), kInfo);
        return CompanyField::Name;
    }
    // The old name has to be read before the replacement, because it decides whether aktiv_f
    // follows. If aktiv_f kept the old name, standOnActiveCompany would no longer find this row.
    const QString old = rec::get(*list, FirmyF::nazev).trimmed();
    if (!list->replace(FirmyF::nazev, Value(n.left(40))))
        return CompanyField::None;
    // the last company is remembered by its name
    if (!old.isEmpty() && old == app.aktiv_f.trimmed())
        app.aktiv_f = n.left(40).trimmed();
    return CompanyField::None;
}

}  // namespace dufo
