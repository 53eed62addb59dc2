/*
 * Checks how a company's settings are read from its DOD table, the rules worked out from them, the
 * cash denominations of DODM and the protected storage of passwords. The tests on CompanyFolder
 * write tables into a temporary folder and read them back through app.vq, so the readers find them
 * by the search path. The rule tests fill a CompanySettings by hand and need no table. Messages
 * end up in scripted dialogs, where a test can count them. The test of the passwords is one
 * sequence in which each step works on the state left by the one before.
 */
#include "settings/company_settings.h"

#include "dictionary/repair.h"
#include "dictionary/soubory.h"
#include "platform/codepage/codepage.h"
#include "platform/table/engine/session.h"
#include "platform/table/file/dbf.h"
#include "vq_class/app_state.h"
#include "vq_class/vq_proc.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <initializer_list>

#include <sys/stat.h>

using namespace dufo;

namespace {

// Takes the layout from the program's dictionary, so the test tables follow when a field is added
// or widened there.
QList<FieldDef> dictionaryFields(const char* key)
{
    return tableFields(QString::fromLatin1(key));
}

// The order of the members matters: app is destroyed first, while the dialogs it points to and the
// folder with its open tables still exist.
struct CompanyFolder : ::testing::Test {
    QTemporaryDir dir;
    ui::ScriptedDialogs dialogs;
    AppState app;

    void SetUp() override
    {
        QDir(dir.path()).mkpath(QStringLiteral("DATA"));
        QDir(dir.path()).mkpath(QStringLiteral("PRAC"));
        app.startFolder = dir.path();
        // Tables are opened by bare name, so DOD is found as DATA/dod.dbf through the second
        // entry.
        app.searchPath = {dir.path() + QStringLiteral("/PRAC"), dir.path() + QStringLiteral("/DATA")};
        app.dialogs = &dialogs;
    }
    void makeTable(const char* file, const QList<FieldDef>& fields)
    {
        ASSERT_TRUE(DbfFile::create(QDir(dir.path()).filePath(QString::fromLatin1(file)), fields));
    }
    // Opens the table through use and appends one row with the values given by field name.
    void appendRow(const char* alias, std::initializer_list<std::pair<const char*, Value>> values)
    {
        // The alias serves as the file name too. The table stays open under it after the append,
        // and a test that reads it next works with that same area.
        ASSERT_TRUE(app.vq->use(QString::fromLatin1(alias), QString::fromLatin1(alias)));
        WorkArea* a = app.vq->session().area(QString::fromLatin1(alias));
        FieldValues row;
        for (const auto& [name, v] : values) {
            const int f = a->fieldIndex(QString::fromLatin1(name));
            // Stops at a field name that is not in the layout, before a negative index gets into
            // the row. Fields that are not given stay empty.
            ASSERT_GE(f, 0) << name;
            row.emplace_back(f, v);
        }
        ASSERT_TRUE(a->append(row)) << a->lastError().toStdString();
    }
};

}  // namespace

TEST_F(CompanyFolder, ReadsTheRowOfTheDictionaryLayoutByName)
{
    makeTable("DATA/dod.dbf", dictionaryFields("DOD"));
    appendRow("DOD", {
        {"DNA1", "  Stavby Novák"}, {"DNA2", "s.r.o."}, {"DDIC", "CZ12345678"},
        {"DOBDZ", 202505}, {"DNUM", 22}, {"DNUS", 2},
        {"DSVAT", "0101,1804,2104,0105,0805,0507,0607,2809,2810,1711,2412,2512,2612"},
        {"DDOV", 210}, {"DNAHO", " 220, 230 "}, {"DPRES", "310,320"},
        {"DMZDAH", Decimal::fromMantissa(12640, 2)}, {"DZV_DITE2", 2320}, {"ODB_PROC", Decimal::fromMantissa(150, 2)},
        {"DVARS", qint64(9876543210)}, {"DVYPL_VST", 2}, {"DVYPL_VSP", 77},
        {"XZAST_DAT", QDate(1970, 1, 2)}, {"A_TRIDIT", true}, {"DFTP_TOLBE", true},
        {"DMZAR8", 20800}, {"DSOCV4", "Praha 1"}, {"D_HMVYK", 199}, {"B_ANT100", 301},
        {"TX_ZL", "Potvrzení o zaměstnání\r\nřádek 2"},
    });
    // another table selected: reading DOD keeps it selected
    makeTable("DATA/slm.dbf", dictionaryFields("SLM"));
    ASSERT_TRUE(app.vq->use(QStringLiteral("SLM"), QStringLiteral("SLM")));
    // Remembers the slot of SLM. Code that reads the settings in the middle of its own work relies
    // on its table still being selected afterwards.
    const int selected = app.vq->session().currentSlot();

    const auto s = readCompanySettings(*app.vq);
    ASSERT_TRUE(s);
    EXPECT_EQ(app.vq->session().currentSlot(), selected);
    EXPECT_EQ(s->dna1, QStringLiteral("  Stavby Novák"));   // padding gone, leading blanks kept
    // firma() also drops the leading blanks that dna1 keeps, and fullName() joins DNA1 and DNA2
    // with one blank.
    EXPECT_EQ(s->firma(), QStringLiteral("Stavby Novák"));
    EXPECT_EQ(s->fullName(), QStringLiteral("Stavby Novák s.r.o."));
    // The country letters are removed: "CZ12345678" gives "12345678".
    EXPECT_EQ(s->taxNumber(), QStringLiteral("12345678"));
    EXPECT_EQ(s->dobdz, 202505);
    EXPECT_EQ(s->dnum - s->dnus, 20);
    // DSVAT has no year, so it comes from the period: DOBDZ 202505 gives 2025, and the entry 0805
    // becomes 8 May 2025.
    EXPECT_EQ(s->holidays().year, 2025);
    EXPECT_TRUE(s->holidays().listed(QDate(2025, 5, 8)));
    EXPECT_EQ(s->dnaho.numbers(), (QList<int>{220, 230}));
    EXPECT_TRUE(s->isOvertime(320));
    EXPECT_EQ(s->dmzdah, Decimal::fromMantissa(12640, 2));
    EXPECT_EQ(s->dzv_dite2, Decimal(2320));
    // The two decimals of the field are kept, 1.50 and not 1.5.
    EXPECT_EQ(s->odb_proc.toString(), QStringLiteral("1.50"));
    // Larger than a 32-bit integer can hold, so it would be damaged by any step that narrows it.
    EXPECT_EQ(s->dvars, qint64(9876543210));
    // Prefix 77 followed by the last four digits of the period: 77 * 10000 + 2505 = 772505. The
    // employee's 111 is not used, because DVYPL_VST is 2.
    EXPECT_EQ(s->netPayVariableSymbol(202505, 111), 772505);
    EXPECT_EQ(s->xzast_dat, QDate(1970, 1, 2));
    EXPECT_TRUE(s->a_tridit);
    // A DBF field name has at most 10 characters, so the column is DFTP_TOLBE while the member has
    // the longer name.
    EXPECT_TRUE(s->dftp_tolben);
    // Numbered fields start at 1 and the arrays at 0: DMZAR8 is dmzar[7] and DSOCV4 is dsocv[3].
    EXPECT_EQ(s->dmzar[7], Decimal(20800));
    EXPECT_EQ(s->dsocv[3], QStringLiteral("Praha 1"));
    EXPECT_EQ(s->d_hmvyk, 199);
    EXPECT_EQ(s->b_ant100, 301);
    EXPECT_EQ(s->tx_zl, QStringLiteral("Potvrzení o zaměstnání\r\nřádek 2"));
    EXPECT_TRUE(s->heslo_pdf.isEmpty());
}

TEST(CompanySettingsFields, EveryNameReadIsInTheLayoutAndOnlyUnusedFieldsAreLeft)
{
    // Compares in both directions: each name read must exist in the layout, and a layout field
    // that is not read must be in the list at the end. A field newly added to DOD fails here until
    // it is read or listed.
    QStringList layout;
    for (const FieldSpec& f : soubory(u"DOD")->fields)
        layout << f.name;
    const QStringList read = CompanySettings::fieldNames();
    for (const QString& name : read)
        EXPECT_TRUE(layout.contains(name)) << name.toStdString();
    // A set drops repeated names, so equal sizes mean that no field is read twice.
    EXPECT_EQ(read.size(), QSet<QString>(read.begin(), read.end()).size());

    QStringList left;
    for (const QString& name : layout)
        if (!read.contains(name))
            left << name;
    // fields that nothing in the system reads
    EXPECT_EQ(left, (QStringList{QStringLiteral("DCIS"), QStringLiteral("DSPE"), QStringLiteral("DSVAA"), QStringLiteral("DZAH"), QStringLiteral("DPRAC"), QStringLiteral("DVOLN"),
                                 QStringLiteral("DZPSTAT"), QStringLiteral("DCHYBY"), QStringLiteral("OPR09"), QStringLiteral("VER_PRG"), QStringLiteral("HESLO_ANO")}));
}

TEST_F(CompanyFolder, AnOlderTableAndAMissingRowReadAsEmptyValues)
{
    // an old company: no HESLO_PDF, no DZV_DITE*, no row yet
    makeTable("DATA/dod.dbf", {{QStringLiteral("DNA1"), 'C', 30, 0}, {QStringLiteral("DOBDZ"), 'N', 6, 0}, {QStringLiteral("DNAHO"), 'C', 40, 0}});
    // A table with three fields and no row still gives a result. Both the missing fields and the
    // missing row read as empty or 0, without a message, and callers can tell this from a table
    // that does not open.
    const auto s = readCompanySettings(*app.vq);
    ASSERT_TRUE(s);
    EXPECT_EQ(s->dobdz, 0);
    EXPECT_TRUE(s->dna1.isEmpty());
    EXPECT_TRUE(s->dnaho.isEmpty());
    EXPECT_TRUE(s->dzv_dite1.isZero());
    EXPECT_TRUE(s->holidays().dayKeys.isEmpty());
    // With neither a name of its own nor DICO the fixed name is used. The invalid time does no
    // harm, as no time is to be added.
    EXPECT_EQ(s->backupFileName(QDateTime()), QStringLiteral("ZAL_DUFO"));
    EXPECT_TRUE(dialogs.messages().isEmpty());
}

TEST_F(CompanyFolder, ATableThatCannotBeOpenedIsReportedByUse)
{
    // No table exists, so both readers return nothing and each leaves one message, which makes the
    // two counted below.
    EXPECT_FALSE(readCompanySettings(*app.vq));
    EXPECT_FALSE(readDenominations(*app.vq));
    ASSERT_EQ(dialogs.messages().size(), 2);
    EXPECT_TRUE(dialogs.messages()[0].box.text.startsWith(QStringLiteral("VQ.USE: Nepodařilo se otevřít soubor  DOD")));
}

TEST(ComponentList, ParsesWholeNumbersAndSkipsTheRest)
{
    struct Case { const char* text; QList<int> numbers; };
    // An entry counts only if it consists of digits once the blanks around it are gone; the others
    // are dropped one by one. So "3 1" is not joined to 31, and signs and fractions fall out.
    // 1234567890 is dropped although it would fit a 32-bit integer, while 999999999 is kept.
    const Case cases[] = {
        {"", {}},
        {"   ", {}},
        {"310, 320,330", {310, 320, 330}},
        {" 5 ", {5}},
        {"1,,2,", {1, 2}},
        {"12a,3 1,+5,-4,1.5,7", {7}},
        {"1234567890,999999999", {999999999}},
        {"100+200", {}},              // never evaluated
        {"310;320", {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ComponentList::parse(QString::fromUtf8(c.text)).numbers(), c.numbers) << c.text;
}

TEST(CompanySettingsRules, PaidAbsenceRoles)
{
    CompanySettings s;
    // Three sources name a paid absence here: ddov, dsva and the list dnaho. 230 is in none of
    // them.
    s.ddov = 210;
    s.dsva = 220;
    s.dnaho = ComponentList::parse(QStringLiteral("250, 260"));
    EXPECT_TRUE(s.isPaidAbsence(210));
    EXPECT_TRUE(s.isPaidAbsence(220));
    EXPECT_TRUE(s.isPaidAbsence(260));
    EXPECT_FALSE(s.isPaidAbsence(230));
    EXPECT_FALSE(s.isPaidAbsence(0));   // DDOVP and DPREN at 0 name nothing
}

TEST(CompanySettingsRules, TradeUnionPercent)
{
    struct Case { int odbSlm; const char* odbProc; int component; bool percent; };
    const Case cases[] = {
        {750, "1.00", 750, true},
        {750, "0", 750, false},     // no percent: the amount as entered
        {0, "1.00", 0, false},      // ODB_SLM 0 switches it off whatever ODB_PROC holds
        {750, "1.00", 751, false},
    };
    for (const Case& c : cases) {
        CompanySettings s;
        s.odb_slm = c.odbSlm;
        s.odb_proc = *Decimal::parse(QString::fromLatin1(c.odbProc));
        // Three conditions have to hold together: ODB_SLM is not 0, the component is that number,
        // and ODB_PROC is not 0. Each of the false cases breaks one of them.
        EXPECT_EQ(s.isUnionPercent(c.component), c.percent) << c.odbSlm << " " << c.odbProc;
    }
}

TEST(CompanySettingsRules, VariableSymbolOfNetPay)
{
    struct Case { int vst; qint64 prefix; int period; qint64 expected; };
    // With type 2 the symbol is prefix * 10000 + the last four digits of the period: 123 and
    // 202503 give 1232503. Prefix 999999 leads to 9999999912, past 32 bits, hence the qint64. The
    // other types tried return the employee's 4711.
    const Case cases[] = {
        {2, 123, 202503, 1232503},
        {2, 0, 202503, 2503},          // an empty prefix: the period's last four digits
        {2, 999999, 209912, 9999999912},
        {1, 123, 202503, 4711},        // the employee's own symbol
        {0, 123, 202503, 4711},
    };
    for (const Case& c : cases) {
        CompanySettings s;
        s.dvypl_vst = c.vst;
        s.dvypl_vsp = c.prefix;
        EXPECT_EQ(s.netPayVariableSymbol(c.period, 4711), c.expected) << c.vst << " " << c.prefix;
    }
}

TEST(CompanySettingsRules, BackupName)
{
    // 59 seconds, to show that the time is cut to minutes and not rounded: 0905, not 0906.
    const QDateTime at(QDate(2025, 3, 14), QTime(9, 5, 59));
    struct Case { const char* zalsoub; const char* dico; bool withTime; const char* expected; };
    // DZALSOUB goes before DICO, and the fixed name is used when both are empty. Separators and
    // other characters that a file name cannot hold become underscores. The dots in "..\..\X" may
    // stay once the separators are gone, but a bare ".." would still mean the parent folder and so
    // becomes "__".
    const Case cases[] = {
        {"", "", false, "ZAL_DUFO"},
        {"", "", true, "ZAL_DUFO_20250314_0905"},
        {"", " 12345678", false, "12345678"},
        {" MZDY ", "12345678", true, "MZDY_20250314_0905"},
        {"..\\..\\X", "", false, ".._.._X"},   // never a path out of the backup folder
        {"A/B:C*", "", false, "A_B_C_"},
        {"..", "", false, "__"},
    };
    for (const Case& c : cases) {
        CompanySettings s;
        s.dzalsoub = QString::fromUtf8(c.zalsoub);
        s.dico = QString::fromUtf8(c.dico);
        s.dzalcas = c.withTime;
        EXPECT_EQ(s.backupFileName(at), QString::fromUtf8(c.expected)) << c.zalsoub;
    }
    CompanySettings s;
    // An empty DZALDATA means the folder ZAL. Otherwise the text is taken without its outer
    // blanks, the backslash at the end included.
    EXPECT_EQ(s.backupFolder(), QStringLiteral("ZAL"));
    s.dzaldata = QStringLiteral(" ZALOHY\\ ");
    EXPECT_EQ(s.backupFolder(), QStringLiteral("ZALOHY\\"));
}

TEST_F(CompanyFolder, DenominationsAndTheCashBreakdown)
{
    makeTable("DATA/dodm.dbf", dictionaryFields("DODM"));
    // The slots keep the positions of the fields, zeros included: DMINC03 is slot[2].
    appendRow("DODM", {{"DMINC01", 100}, {"DMINC02", 0}, {"DMINC03", 20}, {"DMINC04", Decimal::fromMantissa(50, 2)}});
    const auto d = readDenominations(*app.vq);
    ASSERT_TRUE(d);
    EXPECT_EQ(d->slot[2], Decimal(20));

    // the 0 in the middle is skipped
    Decimal rest;
    // 260.75 takes 2 x 100, leaving 60.75, then 3 x 20, leaving 0.75, then 1 x 0.50. The remaining
    // 0.25 is smaller than the last denomination and is handed back in rest.
    const auto parts = d->breakdown(Decimal::fromMantissa(26075, 2), &rest);
    ASSERT_EQ(parts.size(), 3);
    EXPECT_EQ(parts[0].value, Decimal(100));
    EXPECT_EQ(parts[0].count, 2);
    EXPECT_EQ(parts[1].count, 3);
    EXPECT_EQ(parts[2].value, Decimal::fromMantissa(50, 2));
    EXPECT_EQ(parts[2].count, 1);
    EXPECT_EQ(rest, Decimal::fromMantissa(25, 2));

    // the yearly program clears a denomination that is not whole, and fills an empty list
    const Denominations cleaned = d->yearlyCleanup();
    // 0.50 is set to 0 in its place, so the other slots do not move.
    EXPECT_TRUE(cleaned.slot[3].isZero());
    EXPECT_EQ(cleaned.slot[0], Decimal(100));
    const Denominations filled = Denominations().yearlyCleanup();
    // The defaults fill the first twelve slots from 5000 down to 1, and the slots after them stay
    // 0.
    EXPECT_EQ(filled.slot[0], Decimal(5000));
    EXPECT_EQ(filled.slot[11], Decimal(1));
    EXPECT_TRUE(filled.slot[12].isZero());

    // 8768 = 5000 + 2000 + 1000 + 500 + 200 + 50 + 10 + 5 + 2 + 1. The result has ten parts from
    // twelve slots: a denomination that is not needed is left out and not listed with a count of
    // 0.
    const auto change = filled.breakdown(Decimal(8768));
    QList<qint64> counts;
    for (const auto& p : change)
        counts << p.value.toInt64() << p.count;
    EXPECT_EQ(counts, (QList<qint64>{5000, 1, 2000, 1, 1000, 1, 500, 1, 200, 1, 50, 1, 10, 1, 5, 1, 2, 1, 1, 1}));
    // A negative amount gives no parts at all.
    EXPECT_TRUE(filled.breakdown(Decimal(-5)).isEmpty());
}

// The yearly program fills the defaults only into a table without a row: a row whose
// denominations are all 0 is the company's own choice and stays.
TEST_F(CompanyFolder, YearlyCleanupFillsDefaultsOnlyWithoutARow)
{
    makeTable("DATA/dodm.dbf", dictionaryFields("DODM"));
    const auto none = readDenominations(*app.vq);
    ASSERT_TRUE(none);
    // hasRow is what separates the two cases, since the slots are all 0 in both.
    EXPECT_FALSE(none->hasRow);
    EXPECT_EQ(none->yearlyCleanup().slot[0], Decimal(5000));

    appendRow("DODM", {});
    // The area is still open from the first read, when the table was empty, so it is placed on the
    // new row before the second read.
    app.vq->session().area(QStringLiteral("DODM"))->goTop();
    const auto zeros = readDenominations(*app.vq);
    ASSERT_TRUE(zeros);
    EXPECT_TRUE(zeros->hasRow);
    const Denominations kept = zeros->yearlyCleanup();
    EXPECT_TRUE(kept.isEmpty());
    EXPECT_TRUE(kept.breakdown(Decimal(100)).isEmpty());
}

namespace {

// Reads the first record from the file itself, past the settings reader, to see the form in which
// a password is stored and not its opened value.
QString storedText(const QString& table, const char* field)
{
    auto t = DbfFile::open(table);
    return t ? t->value(1, t->fieldIndex(QString::fromLatin1(field)))->text().trimmed() : QString();
}

// A file that cannot be opened gives empty bytes.
QByteArray fileBytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

}  // namespace

// HESLO_PDF and DFTP_H of an older company, stored plain in fields of 20 characters: read as they
// are until the repair widens the fields, then written back protected at the next read. Every
// workstation of the installation reads them; the table copied into another installation does
// not give them away, and nothing of them reaches the log.
TEST_F(CompanyFolder, SecretsAreStoredProtectedAndReadOnlyInTheirInstallation)
{
    ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("DATA_NAST")));
    app.ccfcis = dir.path() + QStringLiteral("/DATA/");
    const QString dodFile = dir.path() + QStringLiteral("/DATA/dod.dbf");
    const QString pdf = QStringLiteral("Žluťoučký kůň 1");
    const QString ftp = QStringLiteral("ftp-heslo-1");

    QList<FieldDef> older = dictionaryFields("DOD");
    // With 20 characters the fields hold the plain passwords but not their protected form.
    for (FieldDef& f : older)
        if (f.name == u"HESLO_PDF" || f.name == u"DFTP_H")
            f.width = 20;
    makeTable("DATA/dod.dbf", older);
    appendRow("DOD", {{"DNA1", "Stavby Novák"}, {"HESLO_PDF", pdf}, {"DFTP_H", ftp}});
    app.vq->session().area(QStringLiteral("DOD"))->goTop();

    auto s = readCompanySettings(*app.vq);
    ASSERT_TRUE(s);
    EXPECT_EQ(s->secret(CompanySecret::PdfPassword, app), pdf);
    EXPECT_EQ(storedText(dodFile, "HESLO_PDF"), pdf);  // no room for the protected form yet

    // The areas are closed first, because the repair changes the structure of the table they have
    // open.
    EXPECT_TRUE(app.vq->session().closeAll());
    ASSERT_EQ(oprstruResult(*app.vq, QStringLiteral("DOD")), RepairResult::Repaired);
    // This read does more than read: it finds the plain passwords in fields that are now wide
    // enough and writes them back protected. The caller still gets the plain text.
    s = readCompanySettings(*app.vq);
    ASSERT_TRUE(s);
    EXPECT_EQ(s->secret(CompanySecret::PdfPassword, app), pdf);
    EXPECT_EQ(s->secret(CompanySecret::FtpPassword, app), ftp);
    // Closed before the file is examined directly, so that the check sees what was written to
    // disk.
    EXPECT_TRUE(app.vq->session().closeAll());

    for (const char* field : {"HESLO_PDF", "DFTP_H"})
        EXPECT_TRUE(isProtectedSecret(storedText(dodFile, field))) << field;
    // The whole file is searched, not just the two fields, so a plain copy left elsewhere in the
    // table would be found too. The first password has Czech letters and is looked for in the
    // table's code page; the second is plain ASCII.
    const QByteArray bytes = fileBytes(dodFile);
    EXPECT_FALSE(bytes.contains(encode(pdf, CodePage::Windows1250)));
    EXPECT_FALSE(bytes.contains(ftp.toLatin1()));
    struct stat st {};
    ASSERT_EQ(::stat(QFile::encodeName(secretKeyPath(app)).constData(), &st), 0);
    // The key file may be read and written by its owner and by nobody else.
    EXPECT_EQ(st.st_mode & 0777, 0600u);

    // another workstation of the installation
    {
        // A second program state that shares nothing with the first but the folders. It has to
        // find the key through startFolder.
        AppState other;
        other.startFolder = app.startFolder;
        other.searchPath = app.searchPath;
        const auto o = readCompanySettings(*other.vq);
        ASSERT_TRUE(o);
        EXPECT_EQ(o->secret(CompanySecret::PdfPassword, other), pdf);
        EXPECT_EQ(o->secret(CompanySecret::FtpPassword, other), ftp);
    }
    // the company table alone in another installation
    {
        QTemporaryDir elsewhere;
        QDir(elsewhere.path()).mkpath(QStringLiteral("DATA_NAST"));
        QDir(elsewhere.path()).mkpath(QStringLiteral("DATA"));
        // Takes the table with any companion file of the same name, but not the key.
        for (const QString& name : QDir(dir.path() + QStringLiteral("/DATA")).entryList({QStringLiteral("dod.*")}))
            ASSERT_TRUE(QFile::copy(dir.path() + QStringLiteral("/DATA/") + name,
                                    elsewhere.path() + QStringLiteral("/DATA/") + name));
        AppState thief;
        thief.startFolder = elsewhere.path();
        thief.searchPath = {elsewhere.path() + QStringLiteral("/DATA")};
        const auto t = readCompanySettings(*thief.vq);
        ASSERT_TRUE(t);
        // The settings themselves can be read there; only the passwords cannot. nullopt says that
        // a value is present but does not open, which is different from an empty password.
        EXPECT_EQ(t->secret(CompanySecret::PdfPassword, thief), std::nullopt);
        EXPECT_EQ(t->secret(CompanySecret::FtpPassword, thief), std::nullopt);
    }

    // a new password, and one the field cannot take
    ASSERT_TRUE(app.vq->use(QStringLiteral("DOD"), QStringLiteral("DOD")));
    // The reference remains on the company's row, into which storeCompanySecret writes; the checks
    // below read the fields straight from it.
    WorkArea& dod = *app.vq->session().area(QStringLiteral("DOD"));
    EXPECT_TRUE(storeCompanySecret(app, dod, CompanySecret::FtpPassword, QStringLiteral("nové heslo")));
    EXPECT_EQ(revealSecret(app, dod.value(u"DFTP_H")->text()), QStringLiteral("nové heslo"));
    dialogs.clear();
    // 21 characters.
    const QString tooLong = QStringLiteral("abcdefghijklmnopqrstu");
    // The refusal has three parts: the result is false, one message appears that does not repeat
    // the password, and the field keeps the earlier one.
    EXPECT_FALSE(storeCompanySecret(app, dod, CompanySecret::PdfPassword, tooLong));
    ASSERT_EQ(dialogs.messages().size(), 1);
    EXPECT_FALSE(dialogs.lastText().contains(tooLong));
    EXPECT_EQ(revealSecret(app, dod.value(u"HESLO_PDF")->text()), pdf);

    // a damaged protected value opens to nothing
    QString damaged = dod.value(u"HESLO_PDF")->text().trimmed();
    // a character inside the nonce (the last ones may carry only padding bits)
    damaged[8] = damaged[8] == QLatin1Char('A') ? QLatin1Char('B') : QLatin1Char('A');
    // The swap picks B if the character was already A, so the text is sure to differ from the
    // stored one. One changed character must make the value fail as a whole and not open to a
    // wrong password.
    EXPECT_EQ(revealSecret(app, damaged), std::nullopt);

    const QByteArray log = fileBytes(dir.path() + QStringLiteral("/chyby.!!!"));
    // The refused password is included, since a failure is where an input could easily be written
    // to the log. Each is looked for in Windows-1250, in which Czech letters have other bytes than
    // in UTF-8.
    for (const QString& secret : {pdf, ftp, QStringLiteral("nové heslo"), tooLong})
        EXPECT_FALSE(log.contains(encode(secret, CodePage::Windows1250))) << secret.toStdString();
}
