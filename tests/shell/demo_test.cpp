// The demo installation: settings tables with an administrator without a password, a company
// list whose one row names the generated company, made once and never half-way; the company
// opens without a question, holds the year's legal values and calendar, and its first payroll
// run pays everybody.

#include "shell/demo/demo.h"

#include "payroll/run/payroll_run.h"
#include "platform/table/engine/session.h"
#include "platform/table/engine/table.h"
#include "platform/table/engine/workarea.h"
#include "platform/table/file/paths.h"
#include "platform/ui/dialogs.h"
#include "routines/calendar.h"
#include "settings/year/year_values.h"
#include "shell/demo/sample_company.h"
#include "shell/installation.h"
#include "settings/companies/company.h"
#include "forms/folders.h"
#include "vq_class/app_state.h"
#include "vq_class/vq_proc.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <map>
#include <set>

using namespace dufo;

namespace {

std::unique_ptr<Table> openTable(const QString& folder, const QString& name)
{
    const auto path = paths::resolveExisting(folder + u'/' + name, {}, QStringLiteral("dbf"));
    return path ? Table::open(*path) : nullptr;
}

Value field(Table& t, std::uint32_t recno, const char* name)
{
    const auto v = t.value(recno, t.fieldIndex(QString::fromLatin1(name)));
    return v ? *v : Value();
}

// The rows of a table as an independent dBase reader sees them (texts trimmed, logicals as
// booleans, numbers as numbers).
QJsonArray peerRows(const QString& folder, const QString& name)
{
    const char* script = R"PY(
import json, sys, dbfread
t = dbfread.DBF(sys.argv[1], encoding='cp1250', char_decode_errors='strict', ignorecase=True)
rows = [{k: (v.strip() if isinstance(v, str) else v) for k, v in r.items() if not isinstance(v, bytes)}
        for r in t]
print(json.dumps(rows, default=str))
)PY";
    const auto path = paths::resolveExisting(folder + u'/' + name, {}, QStringLiteral("dbf"));
    EXPECT_TRUE(path) << name.toStdString();
    if (!path)
        return {};
    QProcess p;
    p.start(QStringLiteral("/usr/bin/python3"), {QStringLiteral("-c"), QString::fromUtf8(script), *path});
    EXPECT_TRUE(p.waitForFinished(60000));
    EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    return QJsonDocument::fromJson(p.readAllStandardOutput()).array();
}

// Every file of a tree with its size and content digest, so that any write shows.
QStringList treeState(const QString& root)
{
    QStringList out;
    QDirIterator it(root, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString p = it.next();
        QFile f(p);
        f.open(QIODevice::ReadOnly);
        out << QDir(root).relativeFilePath(p) + u' '
                + QString::fromLatin1(QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha1).toHex());
    }
    out.sort();
    return out;
}

demo::DemoOptions small()
{
    demo::DemoOptions o;
    o.version = QStringLiteral("9.25.10");
    o.employees = 20;
    return o;
}

}  // namespace

TEST(Demo, MakesSettingsAndACompanyOnceOnly)
{
    QTemporaryDir tmp;
    const QString root = tmp.path() + QStringLiteral("/demo");
    QString error;
    ASSERT_TRUE(demo::ensureDemo(root, small(), &error)) << error.toStdString();
    const Installation inst{root};

    // The settings tables as another dBase reader sees them.
    const QJsonArray users = peerRows(inst.settingsFolder(), QStringLiteral("UZIVATEL"));
    ASSERT_EQ(users.size(), 1);
    const QJsonObject admin = users[0].toObject();
    EXPECT_EQ(admin[QStringLiteral("JM_CISLO")].toInt(), demo::ADMIN_NUMBER);
    EXPECT_EQ(admin[QStringLiteral("JM_UZIV")].toString(), QStringLiteral("Správce"));
    EXPECT_EQ(admin[QStringLiteral("ADMIN")], QJsonValue(true));
    EXPECT_NE(admin[QStringLiteral("JM_ZRUSEN")], QJsonValue(true));
    EXPECT_EQ(admin[QStringLiteral("JM_HASH")].toString(), QString());
    EXPECT_EQ(admin[QStringLiteral("JM_HESLO")].toString(), QString());

    const QJsonArray prg = peerRows(inst.settingsFolder(), QStringLiteral("PRG_NAST"));
    ASSERT_EQ(prg.size(), 1);
    EXPECT_EQ(prg[0][QStringLiteral("VERZE")].toString(), QStringLiteral("9.25.10"));
    EXPECT_GE(prg[0][QStringLiteral("STRU_NAST")].toInt(), 1);

    // The company list's row names a plain folder below the settings folder's parent that
    // holds the company, at a period this version accepts.
    const QJsonArray firmy = peerRows(inst.settingsFolder(), QStringLiteral("FIRMY"));
    ASSERT_EQ(firmy.size(), 1);
    const QString cesta = firmy[0][QStringLiteral("CESTA")].toString();
    const QString nazev = firmy[0][QStringLiteral("NAZEV")].toString();
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^[0-9A-Z_]+$")).match(cesta).hasMatch()) << cesta.toStdString();
    EXPECT_FALSE(nazev.isEmpty());
    const int obdobi = firmy[0][QStringLiteral("OBDOBI")].toInt();
    EXPECT_GE(obdobi, 202413);
    EXPECT_LE(obdobi, 202513);
    const QString company = root + u'/' + cesta;
    auto dod = openTable(company, QStringLiteral("DOD"));
    ASSERT_TRUE(dod);
    EXPECT_EQ(field(*dod, 1, "DOBDZ").integer(), obdobi);
    EXPECT_EQ(field(*dod, 1, "DNA1").text().trimmed(), nazev);

    for (const char* key : {"PRAC", "MESDATA", "DETI", "TRVDATA", "NEMDATA", "SLM"}) {
        auto t = openTable(company, QString::fromLatin1(key));
        ASSERT_TRUE(t) << key;
        EXPECT_GT(t->recordCount(), 0u) << key;
    }
    dod.reset();

    // Nothing lies beside the demo once it is made, and a second call writes nothing.
    EXPECT_EQ(QDir(tmp.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList{QStringLiteral("demo")});
    const QStringList before = treeState(root);
    ASSERT_TRUE(demo::ensureDemo(root, small(), &error)) << error.toStdString();
    EXPECT_EQ(treeState(root), before);
}

TEST(Demo, TheStartFolderItLandsIn)
{
    struct Case {
        const char* what;
        QStringList files;   // made under the start folder beforehand ("/" ending: a folder)
        bool made;
    } const cases[] = {
        {"empty folders give way", {QStringLiteral("DATA_NAST/"), QStringLiteral("PRAC/")}, true},
        {"another's files are kept", {QStringLiteral("DATA/mine.txt")}, false},
    };
    for (const Case& c : cases) {
        QTemporaryDir tmp;
        const QString root = tmp.path() + QStringLiteral("/demo");
        for (const QString& f : c.files) {
            QDir(root).mkpath(f.endsWith(u'/') ? f : QFileInfo(f).path());
            if (!f.endsWith(u'/')) {
                QFile file(root + u'/' + f);
                ASSERT_TRUE(file.open(QIODevice::WriteOnly));
                file.write("x");
            }
        }
        QString error;
        EXPECT_EQ(demo::ensureDemo(root, small(), &error), c.made) << c.what;
        EXPECT_EQ(demo::demoExists(root), c.made) << c.what;
        EXPECT_EQ(error.isEmpty(), c.made) << c.what;
        if (!c.made) {
            const QString x = QString::fromLatin1(QCryptographicHash::hash("x", QCryptographicHash::Sha1).toHex());
            EXPECT_EQ(treeState(root), QStringList{QStringLiteral("DATA/mine.txt ") + x}) << c.what;
        }
        // No build folder is left beside it either way.
        EXPECT_EQ(QDir(tmp.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                  QStringList{QStringLiteral("demo")})
            << c.what;
    }
}

namespace {

// A demo made in a temporary folder and opened as the program opens its company.
struct OpenedDemo : ::testing::Test {
    QTemporaryDir tmp;
    ui::ScriptedDialogs dialogs;
    AppState app;

    void SetUp() override
    {
        const QString root = tmp.path() + QStringLiteral("/demo");
        demo::DemoOptions o = small();
        o.employees = 60;
        QString error;
        ASSERT_TRUE(demo::ensureDemo(root, o, &error)) << error.toStdString();
        app.startFolder = root;
        app.dialogs = &dialogs;
        app.vq_verze = o.version;
        setFolderDefaults(app);
        deriveFolders(app);
        app.ccfcis = root + u'/' + demo::companyFolderName() + u'/';
        app.searchPath = {root + QStringLiteral("/PRAC"), app.ccfcis};
    }
    void TearDown() override { EXPECT_TRUE(app.vq->session().closeAll()); }

    WorkArea& area(const char* alias) { return *app.vq->session().area(QString::fromLatin1(alias)); }
    static Value at(WorkArea& a, const char* name) { return a.value(QString::fromLatin1(name)).value_or(Value()); }
};

}  // namespace

TEST_F(OpenedDemo, OpensWithoutAQuestionOnTheYearsValuesAndCalendar)
{
    ASSERT_TRUE(nastav_firmu(app));
    EXPECT_TRUE(dialogs.messages().isEmpty()) << dialogs.lastText().toStdString();
    // November 2025: twenty weekdays, 17 November among them a public holiday.
    EXPECT_EQ(app.obdobi.toInt(), 202511);
    EXPECT_EQ(app.dnu, 19);
    EXPECT_EQ(app.tdnu, QStringLiteral(" 19 pracovních dnů + 1 svátek"));

    QString error;
    ASSERT_TRUE(sample::openCompany(app, &error)) << error.toStdString();
    WorkArea& dod = area("DOD");
    const YearValues y = *yearValues(2025);
    const std::pair<const char*, Decimal> legal[] = {
        {"DMZDA", y.dmzda},   {"DMZDAB", y.dmzdab}, {"DMZDAH", y.dmzdah}, {"DMZDAR", y.dmzdar},
        {"MAX_VZ", y.max_vz}, {"REDHR1", y.redhr1}, {"REDHR2", y.redhr2}, {"REDHR3", y.redhr3},
        {"EX_ZM", y.ex_zm},   {"EX_NNB", y.ex_nnb}, {"PRUM_MZDA", *y.prum_mzda},
        {"DZV_DITE1", *y.dzv_dite1}, {"DZV_DITE2", *y.dzv_dite2}, {"DZV_DITE3", *y.dzv_dite3},
        {"DMZAR1", y.guaranteed[0].monthly}, {"DMZARH1", y.guaranteed[0].hourly}};
    for (const auto& [name, value] : legal)
        EXPECT_EQ(at(dod, name).number(), value) << name;
    EXPECT_EQ(at(dod, "EX_NNB").number(), Decimal(14680));
    EXPECT_EQ(at(dod, "DMZDAH").number(), Decimal::fromMantissa(12440, 2));
    EXPECT_FALSE(at(dod, "REDHR1").number().isZero());
    EXPECT_EQ(at(dod, "DNASTAV").integer(), 2025);

    // The days of the period and the holidays of the year as the calendar counts them: the
    // company's list agrees with the built-in holidays on every day of the year.
    const QDate first(2025, 11, 1), last(2025, 11, 30);
    const Holidays holidays = Holidays::fromSettings(202511, at(dod, "DSVAT").text());
    EXPECT_EQ(at(dod, "DNUM").integer(), pracdnu(202511));
    EXPECT_EQ(at(dod, "DNUS").integer(), pdnu(first, last, kHolidayDay, &holidays));
    EXPECT_EQ(pdnu(first, last, kWorkingDay, &holidays), 19);
    for (QDate d(2025, 1, 1); d.year() == 2025; d = d.addDays(1))
        EXPECT_EQ(holidays.listed(d), isBuiltInHoliday(d)) << d.toString(Qt::ISODate).toStdString();
}

TEST_F(OpenedDemo, EveryEmployeeIsPaidByTheFirstRun)
{
    ASSERT_TRUE(nastav_firmu(app));
    QString error;
    ASSERT_TRUE(sample::openCompany(app, &error)) << error.toStdString();
    ASSERT_TRUE(app.vq->use(QStringLiteral("ZALDATA"), app.ccfcis + QStringLiteral("ZALDATA")));
    auto rowsBy = [&](const char* alias) {
        std::map<qint64, int> out;
        WorkArea& a = area(alias);
        for (bool more = a.goTop(); more && !a.eof(); more = a.skip(1))
            ++out[at(a, "DPRAC").integer()];
        return out;
    };
    const std::map<qint64, int> standing = rowsBy("ZALDATA"), month = rowsBy("MESDATA");

    dialogs.clear();
    ASSERT_TRUE(vyplaty(app, app.vq->session(), app.obdobi));
    EXPECT_TRUE(dialogs.messages().isEmpty()) << dialogs.lastText().toStdString();
    std::map<qint64, std::map<int, Decimal>> paid;
    WorkArea& v = area("VYPLATY");
    for (bool more = v.goTop(); more && !v.eof(); more = v.skip(1))
        paid[at(v, "DPRAC").integer()][static_cast<int>(at(v, "DSLM").integer())] += at(v, "DCASTKA").number();

    // Everybody in employment in the period is computed with a gross pay and no negative pay;
    // only the registered-only employees, who have no pay, and the one who left before the
    // period have no wage rows.
    int employed = 0;
    std::set<int> types;
    WorkArea& prac = area("PRAC");
    for (bool more = prac.goTop(); more && !prac.eof(); more = prac.skip(1)) {
        const qint64 ccis = at(prac, "CCIS").integer();
        SCOPED_TRACE(ccis);
        const EmployeeDates e{static_cast<int>(at(prac, "CPOM").integer()), at(prac, "CVYR").logical(),
                              at(prac, "CDATZ").date(), at(prac, "CDATK").date()};
        if (!podminka(e, QDate(2025, 11, 1), QDate(2025, 11, 30))) {
            EXPECT_FALSE(paid.contains(ccis));
            continue;
        }
        types.insert(e.cpom);
        ASSERT_TRUE(paid.contains(ccis));
        EXPECT_GE(paid[ccis][900], Decimal(0)) << "K výplatě";
        if (e.cpom == 9)
            continue;
        ++employed;
        EXPECT_TRUE(QStringList({QStringLiteral("M"), QStringLiteral("H")}).contains(at(prac, "DOCH_TYPM").text()));
        EXPECT_GT(standing.count(ccis), 0u);
        EXPECT_GT(month.count(ccis), 0u);
        EXPECT_GT(paid[ccis][400], Decimal(0)) << "hrubá mzda";
    }
    EXPECT_EQ(employed, 56);
    EXPECT_EQ(types, (std::set<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
}
