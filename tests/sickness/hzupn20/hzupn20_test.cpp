// The end-of-incapacity report: its bytes against golden files written by hand from the report's
// line table, each value read back by xmllint, the intervals worked, the file name and the save.

#include "sickness/hzupn20/hzupn20.h"

#include "platform/ui/dialogs.h"
#include "vq_class/app_state.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace dufo;
using namespace dufo::sickness;

namespace {

QDate d(int day, int month, int year = 2025) { return QDate(year, month, day); }
// The parse result is dereferenced unchecked, so the text must be a valid decimal with a dot, as
// in "4.25".
Decimal dec(const char* t) { return *Decimal::parse(QString::fromLatin1(t)); }

QByteArray fixture(const char* name)
{
    QFile f(QStringLiteral(DUFO_FIXTURES_DIR "/sickness/") + QLatin1String(name));
    // A golden file that cannot be opened gives "<missing>", so the comparison fails and its
    // output shows the cause.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

// An employer's report of a return to work, a foreign insured person, two intervals worked.
struct Report {
    rec::NEMDATA item;
    // The blanks around the given name and the slash in the birth number are there to be removed:
    // the report must carry the name trimmed and the number as 8551011234.
    HzupnPojistenec person{QStringLiteral(" Jana "), QStringLiteral("Šťastná"), QString(), QStringLiteral("855101/1234"),
                           d(1, 1, 1985)};
    CompanySettings dod;
    Report()
    {
        item.zam_ano = 1;
        item.zahr_ano = true;
        item.dcislo = QStringLiteral("  EA1234567 ");
        item.prace_ano = true;
        item.prace_od = d(11, 4);
        // Both hour values are read back with two decimals: 4.25 stays as it is and the whole
        // number 8 becomes 8.00.
        item.posl_den = dec("4.25");
        item.smena = 8;
        // Slots 0 and 2 are filled and slot 1 stays empty. The report must skip the gap and keep
        // the order, so its second interval is slot 2, starting 2025-04-01.
        item.prace_od0 = d(24, 3);
        item.prace_do0 = d(25, 3);
        item.prace_od2 = d(1, 4);
        item.prace_do2 = d(1, 4);
        dod.ossz_dep = 150;
        dod.dsocm = QStringLiteral("OSSZ Praha-východ");
        // The employer's name comes in two halves, with a blank at the end of the first and at the
        // start of the second, yet a single blank may stand between them in the report. The
        // ampersand must be escaped, or the file would not be well-formed.
        dod.dna1 = QStringLiteral("Novák & syn ");
        dod.dna2 = QStringLiteral(" s.r.o.");
        dod.dico = QStringLiteral("12345678");
        dod.dvars = 1234567890;
    }
    // The report is built anew from the current fields at each call, so a test changes item,
    // person or dod first. The date of issue is fixed, because the golden files are compared byte
    // for byte.
    QByteArray xml() const { return hzupn20Xml(item, person, dod, d(14, 4)); }
};

// xmllint's reading of an XPath expression over the file.
QString xpath(const QString& file, const QString& expression)
{
    QProcess p;
    p.start(QStringLiteral("xmllint"), {QStringLiteral("--xpath"), expression, file});
    p.waitForFinished();
    // Trimming drops the line end that xmllint prints after a value. It would also hide blanks
    // around the value itself; only the comparison with the golden file sees those.
    return QString::fromUtf8(p.readAllStandardOutput()).trimmed();
}

bool wellFormed(const QString& file)
{
    QProcess p;
    p.start(QStringLiteral("xmllint"), {QStringLiteral("--noout"), file});
    p.waitForFinished();
    // An exit code means something only after a normal exit, so a crash of xmllint counts as not
    // well-formed.
    return p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

// The file lives in the caller's directory and goes with it, so dir must outlive each use of the
// path. QFile closes on return, which puts the bytes on disk before xmllint reads them.
QString written(QTemporaryDir& dir, const QByteArray& bytes)
{
    const QString path = dir.filePath(QStringLiteral("report.xml"));
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
    return path;
}

}  // namespace

TEST(Hzupn20, ReturnToWorkAsTheGoldenFileAndReadBackByXmllint)
{
    const QByteArray bytes = Report().xml();
    EXPECT_EQ(bytes, fixture("hzupn20_navrat.xml"));
    // No line feed occurs anywhere and the last byte is a lone carriage return. A tool that
    // converts line ends in the golden file would therefore break the comparison above.
    EXPECT_FALSE(bytes.contains('\n'));
    EXPECT_TRUE(bytes.endsWith("</PodaniHZUPN>\r"));

    QTemporaryDir dir;
    const QString file = written(dir, bytes);
    ASSERT_TRUE(wellFormed(file));
    // Matching by local-name() avoids registering the report's namespace with xmllint. string()
    // takes the first matching node in document order, so the repeated interval elements need an
    // indexed expression of their own.
    const auto at = [](const char* name) {
        return QStringLiteral("string(//*[local-name()='%1'])").arg(QLatin1String(name));
    };
    // string() gives an empty text both for an empty element and for a missing one, so count() is
    // used where the difference matters: the empty title keeps its element, while the reason for
    // the return has none here.
    const struct {
        QString expression;
        const char* value;
    } values[] = {
        {QStringLiteral("namespace-uri(/*)"), "http://schemas.cssz.cz/nem/HZUPN20"},
        {QStringLiteral("string(/*/@version)"), "1.1"},
        {QStringLiteral("string(/*/*/@poradoveCislo)"), "1"},
        {at("hlasZamest"), "A"},
        {at("hlasOsoby"), "N"},
        {at("zahranicni"), "A"},
        {at("cisloPotvrzeni"), "EA1234567"},
        {at("kodOSSZ"), "150"},
        {at("nazevOSSZ"), "OSSZ Praha-východ"},
        {at("datumVystaveni"), "2025-04-14"},
        {at("opravnePodani"), "N"},
        {at("jmeno"), "Jana"},
        {at("prijmeni"), "Šťastná"},
        {QStringLiteral("count(//*[local-name()='titul'])"), "1"},
        {at("rodCislo"), "8551011234"},
        {at("datumNar"), "1985-01-01"},
        {at("nazevZamestnavatel"), "Novák & syn s.r.o."},
        {at("ICZamestnavatel"), "12345678"},
        {at("variabilniSymbol"), "1234567890"},
        {at("navratDoPrace"), "A"},
        {at("datumNavratDoPrace"), "2025-04-11"},
        {at("pocetOdpracHodinPoslDenPD"), "4.25"},
        {at("pracovniDobaPoslDenPD"), "8.00"},
        {QStringLiteral("count(//*[local-name()='duvodNavratDoPrace'])"), "0"},
        {QStringLiteral("count(//*[local-name()='praceVeDnech']/*[local-name()='interval'])"), "2"},
        {QStringLiteral("string(//*[local-name()='interval'][2]/*[local-name()='pracovalOd'])"), "2025-04-01"},
        {QStringLiteral("string(//*[local-name()='interval'][1]/*[local-name()='pracovalDo'])"), "2025-03-25"},
    };
    for (const auto& v : values)
        EXPECT_EQ(xpath(file, v.expression), QString::fromUtf8(v.value)) << v.expression.toStdString();
}

// A voluntarily insured person who did not return: no foreign line, the reason written empty,
// empty texts and dates as empty elements, missing codes as 0, and the group of days worked for
// the second interval although the first lacks its end.
TEST(Hzupn20, NoReturnAsTheGoldenFile)
{
    Report r;
    // A fresh item drops what Report() filled in, such as the foreign flag, the decision number
    // and the intervals, so only the fields set below differ from the defaults.
    r.item = rec::NEMDATA{};
    r.item.zam_ano = 2;
    r.item.prace_od0 = d(20, 3);
    r.item.prace_od1 = d(27, 3);
    r.item.prace_do1 = d(28, 3);
    r.person = {QStringLiteral("Petr"), QStringLiteral("Dvořák"), QStringLiteral("Ing."), QStringLiteral("7001011234"),
                QDate()};
    r.dod = CompanySettings{};
    r.dod.dna1 = QStringLiteral("Dvořák");
    const QByteArray bytes = r.xml();
    EXPECT_EQ(bytes, fixture("hzupn20_bez_navratu.xml"));
    QTemporaryDir dir;
    // Equality alone would also accept a golden file that is itself malformed, so the bytes go
    // through xmllint as well.
    EXPECT_TRUE(wellFormed(written(dir, bytes)));
}

TEST(Hzupn20, DaysWorkedHoldTheIntervalsWithBothDates)
{
    const struct {
        const char* what;
        std::vector<std::pair<int, int>> filled;  // interval k: 1 start only, 2 end only, 3 both
        // A count of -1 means that the whole praceVeDnech group is missing; a positive one means
        // the group with that many intervals.
        int intervals;
    } cases[] = {
        {"none", {}, -1},
        {"a start alone", {{0, 1}}, -1},
        {"an end alone", {{3, 2}}, -1},
        {"the last one", {{5, 3}}, 1},
        {"every one", {{0, 3}, {1, 3}, {2, 3}, {3, 3}, {4, 3}, {5, 3}}, 6},
    };
    // The slot number k picks the field through these pointers. Both arrays must keep the same
    // order, since od[k] and to[k] together make interval k.
    QDate rec::NEMDATA::* const od[] = {&rec::NEMDATA::prace_od0, &rec::NEMDATA::prace_od1, &rec::NEMDATA::prace_od2,
                                        &rec::NEMDATA::prace_od3, &rec::NEMDATA::prace_od4, &rec::NEMDATA::prace_od5};
    QDate rec::NEMDATA::* const to[] = {&rec::NEMDATA::prace_do0, &rec::NEMDATA::prace_do1, &rec::NEMDATA::prace_do2,
                                        &rec::NEMDATA::prace_do3, &rec::NEMDATA::prace_do4, &rec::NEMDATA::prace_do5};
    for (const auto& c : cases) {
        Report r;
        // Report() fills slots 0 and 2; without this reset they would be counted in each case.
        r.item.prace_od0 = r.item.prace_do0 = r.item.prace_od2 = r.item.prace_do2 = QDate();
        for (const auto& [k, which] : c.filled) {
            // The value is a bit mask, 1 for the start and 2 for the end. With k = 5 and 3, both
            // are set and the interval runs from 6 to 7 March.
            if (which & 1)
                r.item.*od[k] = d(1 + k, 3);
            if (which & 2)
                r.item.*to[k] = d(2 + k, 3);
        }
        const QByteArray bytes = r.xml();
        EXPECT_EQ(bytes.contains("<praceVeDnech>"), c.intervals > 0) << c.what;
        EXPECT_EQ(int(bytes.count("<interval>")), std::max(c.intervals, 0)) << c.what;
    }
}

TEST(Hzupn20, FileNameKeepsLettersDigitsUnderscoreAndDash)
{
    // A blank zkr_fm drops out together with its underscore. Accented letters become plain ones, a
    // blank inside becomes an underscore, and dots, slashes and apostrophes vanish, so "../../x"
    // leaves just "x" and the name cannot point to another folder.
    const struct {
        const char *zkr_fm, *prijmeni, *name;
    } cases[] = {
        {"", "Šťastná", "HZUPN20_2025-04-14_Stastna.xml"},
        {"  ", "Nováková-Dvořáková", "HZUPN20_2025-04-14_Novakova-Dvorakova.xml"},
        {"DEMO_1", "O'Brien", "HZUPN20_DEMO_1_2025-04-14_OBrien.xml"},
        {"Firma a.s.", "../../x", "HZUPN20_Firma_as_2025-04-14_x.xml"},
    };
    for (const auto& c : cases) {
        CompanySettings dod;
        dod.zkr_fm = QString::fromUtf8(c.zkr_fm);
        EXPECT_EQ(hzupn20FileName(dod, QString::fromUtf8(c.prijmeni), d(14, 4)), QString::fromUtf8(c.name));
    }
}

namespace {

// The application state holds a pointer to dialogs, so dialogs is declared before app and outlives
// it.
struct Save : ::testing::Test {
    QTemporaryDir dir;
    ui::ScriptedDialogs dialogs;
    AppState app;
    Report r;
    void SetUp() override
    {
        app.startFolder = dir.path();
        app.dialogs = &dialogs;
        // The working date goes into the report as its date of issue, which is why the saved bytes
        // can equal r.xml(). The proposed file name takes the computer's current date instead.
        app.uz_datum = d(14, 4);
    }
};

}  // namespace

TEST_F(Save, AsksInTheCompanysFolderWritesAndSaysWhere)
{
    // The folder on disk is in lower case, while the setting has capitals, a backslash and a
    // trailing blank; the save must still find this one.
    ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("urady")));
    r.dod.dcesta_pl = QStringLiteral("URADY\\ ");  // the folder as stored, any case
    r.dod.zkr_fm = QStringLiteral("DEMO");
    const QString target = dir.filePath(QStringLiteral("urady/hlaseni.xml"));
    // The answer is queued before the call, because the save question comes up inside it.
    dialogs.fileNext(target);
    ASSERT_TRUE(gen_xml_hzupn20(app, r.item, r.person, r.dod));
    ASSERT_EQ(dialogs.saveQuestions().size(), 1);
    const ui::SaveQuestion& q = dialogs.saveQuestions().first();
    EXPECT_EQ(q.caption, QStringLiteral("Exportní soubor"));
    EXPECT_EQ(q.proposed, QStringLiteral("HZUPN20_DEMO_") + QDate::currentDate().toString(Qt::ISODate) + "_Stastna.xml");
    EXPECT_EQ(q.type, QStringLiteral("xml"));
    // Canonical paths are compared, since the temporary directory may be reached through a
    // symbolic link.
    EXPECT_EQ(QDir(q.folder).canonicalPath(), QDir(dir.filePath(QStringLiteral("urady"))).canonicalPath());
    QFile f(target);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), r.xml());
    EXPECT_EQ(dialogs.lastText(), QStringLiteral("Příloha byla uložena do souboru:\n") + target);
    // CSSZ is made under the start folder even though the dialog opened elsewhere.
    EXPECT_TRUE(QDir(dir.filePath(QStringLiteral("CSSZ"))).exists());
}

TEST_F(Save, CancelledWritesAndSaysNothing)
{
    // An empty path is how the scripted dialog reports a cancelled question.
    dialogs.fileNext(QString());
    EXPECT_FALSE(gen_xml_hzupn20(app, r.item, r.person, r.dod));
    ASSERT_EQ(dialogs.saveQuestions().size(), 1);
    // Without a folder for the authorities the dialog opens in CSSZ, made on the way.
    EXPECT_EQ(QDir(dialogs.saveQuestions().first().folder).canonicalPath(),
              QDir(dir.filePath(QStringLiteral("CSSZ"))).canonicalPath());
    EXPECT_TRUE(dialogs.messages().isEmpty());
    // The CSSZ folder itself stays after the cancelling, but without a file in it.
    EXPECT_EQ(QDir(dir.filePath(QStringLiteral("CSSZ"))).entryList(QDir::Files), QStringList());
}
