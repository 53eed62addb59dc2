// The two attendance sources on files: the portal's JSON text and a DBF file written by
// shapelib's dbfcreate and dbfadd (an independent writer), mapped to working rows or refused
// whole, naming the record and the field.
#include "attendance_fixture.h"

#include "monthly/attendance/dbf_source.h"
#include "monthly/attendance/portal_source.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>

namespace dufo::test {
namespace {

using namespace attendance;

// --- portal JSON

QJsonObject portalObject(qint64 id)
{
    // A valid record with every value 0, so that a test changes only the key it is about. The keys
    // come from the reader's own rules, and a key added there appears here by itself. The
    // employee's number goes in last, because an insert replaces an earlier value of the same key.
    QJsonObject o;
    for (const FieldRule& r : portalKeyRules())
        o.insert(r.name.toLower(), 0);
    o.insert(QStringLiteral("personalid"), double(id));
    return o;
}

QByteArray json(const QJsonArray& a) { return QJsonDocument(a).toJson(); }

TEST(AttendancePortalJson, KeysInAnyCaseNullsAndBareNumberedKeys)
{
    QJsonObject o = portalObject(5);
    // The usual form is taken out first, so the value can only come from the bare number. It is
    // still read back under _5.
    o.remove(QStringLiteral("_5"));
    o.insert(QStringLiteral("5"), 2.5);  // the bare number form
    // QJsonObject tells upper from lower case, so without the removal the object would hold the
    // key twice, which the reader refuses.
    o.remove(QStringLiteral("overtime"));
    o.insert(QStringLiteral("OverTime"), 3);
    o.insert(QStringLiteral("food"), QJsonValue::Null);
    o.insert(QStringLiteral("vacationdays"), 1.2345);
    const PortalRead read = readPortalJson(json({o}), 1 << 20);
    ASSERT_TRUE(read.ok) << sourceErrorText(read.error).toStdString();
    ASSERT_EQ(read.records.size(), 1);
    const SourceRecord& r = read.records[0];
    EXPECT_EQ(r.get(QStringLiteral("_5")), Decimal::fromMantissa(250, 2));
    EXPECT_EQ(r.get(QStringLiteral("OVERTIME")), Decimal(3));
    EXPECT_EQ(r.get(QStringLiteral("FOOD")), Decimal(0));
    // The fourth decimal is rounded and not cut off: 1.2345 becomes 1.235.
    EXPECT_EQ(r.get(QStringLiteral("VACATIONDAYS")), Decimal::fromMantissa(1235, 3));  // three decimals
    // An empty array is a valid answer with no records, not an error.
    EXPECT_TRUE(readPortalJson("[]", 10).ok);
}

TEST(AttendancePortalJson, RefusesWhatIsNotTheFormat)
{
    // The text is a function, so each JSON is built only when its case runs. The element counts
    // from 1, and 0 means the text as a whole; the key is "-" where the error belongs to no single
    // field.
    struct Case {
        const char* name;
        std::function<QByteArray()> text;
        int element;
        const char* key;
        const char* reason;  // part of the reason
    };
    // Puts the faulty object second, behind a valid employee 9, so the expected element is 2 and a
    // reader that named the first record would fail. The inner lambda keeps its own copy of the
    // value, because the argument is gone by the time the case runs.
    const auto with = [](const char* key, const QJsonValue& v) {
        return [key, v] {
            QJsonObject o = portalObject(1);
            o.insert(QString::fromLatin1(key), v);
            return json({portalObject(9), o});
        };
    };
    // The limits are tested just above their edge, 745 hours and 32 days. In "key twice" the added
    // Total stands beside the total already there, and the error names the key in lower case
    // whichever spelling was met.
    const Case cases[] = {
        {"duplicate employee", [] { return json({portalObject(4), portalObject(5), portalObject(4)}); }, 3, "personalid", "podruhé"},
        {"missing key", [] { QJsonObject o = portalObject(1); o.remove(QStringLiteral("travel")); return json({o}); }, 1, "travel", "chybí"},
        {"text value", with("total", QStringLiteral("160")), 2, "total", "není číslo"},
        {"negative", with("vacation", -8), 2, "vacation", "záporná"},
        {"hours over 744", with("overtime", 745), 2, "overtime", "744"},
        {"days over 31", with("vacationdays", 32), 2, "vacationdays", "31"},
        {"key twice", with("Total", 8), 2, "total", "vícekrát"},
        {"too wide", with("reward", 123456789.5), 2, "reward", "příliš velká"},
        {"huge", with("food", 1e300), 2, "food", "příliš velká"},
        {"fractional employee", with("personalid", 3.5), 2, "personalid", "není celé"},
        {"not an array", [] { return QJsonDocument(portalObject(1)).toJson(); }, 0, "-", "pole záznamů"},
        {"element not an object", [] { return QByteArray("[1, 2]"); }, 1, "-", "není objekt"},
        {"not JSON", [] { return QByteArray("[{\"personalid\": 1,"); }, 0, "-", "JSON"},
        {"too large", [] { return QByteArray(200, ' ') + "[]"; }, 0, "-", "větší než 100 bajtů"},
    };
    for (const Case& c : cases) {
        // The shift binds tighter than the conditional, so the limit is 100 bytes for "too large"
        // and 100 + 1048576 for the rest. The text of that case has 202 bytes.
        const PortalRead read = readPortalJson(c.text(), 100 + (QByteArray(c.name) == "too large" ? 0 : 1 << 20));
        EXPECT_FALSE(read.ok) << c.name;
        // The valid employee 9 in front of a faulty object must not come through either.
        EXPECT_TRUE(read.records.isEmpty()) << c.name;
        EXPECT_EQ(read.error.record, c.element) << c.name;
        EXPECT_EQ(read.error.field, QString::fromLatin1(c.key)) << c.name;
        EXPECT_TRUE(read.error.reason.contains(QString::fromUtf8(c.reason))) << c.name << ": " << read.error.reason.toStdString();
    }
}

// --- DBF written by shapelib

const char* const kNumeric[] = {"PLACENO", "D_ODPRAC", "D_DOVOL", "D_SVATEK", "HM_SVATEK2", "P_ODPOL", "P_NOCNI",
                                "P_SOBOTA", "P_NEDELE", "P_SVATEK", "HM_PPRESC", "HM_JNAHR", "STRAV_POC", "STRAV_ZAM",
                                "STRAV_FIR", "STRAV_POC1", "STRAV_ZAM1", "STRAV_FIR1", "OBED_KC"};

// The tests fill this by position in braces, so the order of the members matters: omitted, extra,
// text field, records.
struct DbfSpec {
    QStringList omit;                      // required fields left out
    QStringList extra;                     // further numeric fields (PRE_201 ...)
    QString textField;                     // a field made as text instead
    QList<QMap<QString, QString>> records;  // CCIS and values; others 0
};

// Needs the two shapelib programs on the search path. A failed assertion leaves only this helper
// and the test goes on, so a broken file shows up again in the checks of the caller.
void makeDbf(const QString& path, const DbfSpec& spec)
{
    QStringList fields{QStringLiteral("CCIS")};
    for (const char* f : kNumeric)
        if (!spec.omit.contains(QString::fromLatin1(f)))
            fields << QString::fromLatin1(f);
    fields << spec.extra;
    QStringList args{path};
    // Numeric fields are 12 wide with 2 decimals, the one text field 10 wide.
    for (const QString& f : fields) {
        if (f == spec.textField)
            args << QStringLiteral("-s") << f << QStringLiteral("10");
        else
            args << QStringLiteral("-n") << f << QStringLiteral("12") << QStringLiteral("2");
    }
    ASSERT_EQ(QProcess::execute(QStringLiteral("dbfcreate"), args), 0);
    for (const auto& rec : spec.records) {
        // The values are given by position, so they must follow the same field list that created
        // the file. A field the record does not name gets 0, the employee's number included.
        QStringList values{path};
        for (const QString& f : fields)
            values << rec.value(f, QStringLiteral("0"));
        ASSERT_EQ(QProcess::execute(QStringLiteral("dbfadd"), values), 0);
    }
}

// Employee 1 is hourly at 200 with days of 8 hours and an average of 200, 2 is monthly at 30000,
// and 4 has no type. The path is only prepared here: a test that wants the file has to make it.
struct DbfSource : ::testing::Test, AttendanceCompany {
    QString file;
    void SetUp() override
    {
        makeAttendance();
        employee(1, "H", "200", 102, 103, "8", "200");
        employee(2, "M", "30000", 101, 150);
        employee(4, "", "100", 102, 0);
        file = dir.filePath(QStringLiteral("dochazka.dbf"));
    }
};

TEST_F(DbfSource, PaidTimeSplitsAtTheFundAndSupplementsFollowTheirComponents)
{
    // The time fields come in different units. PLACENO is in minutes: 11400 is 190 hours and 11040
    // is 184. The supplements are hours and minutes written together: 730 is 7:30, or 7.5 hours,
    // and 400 is 4 hours. PRE_201 already holds decimal hours. The records of employees 3 and 4
    // produce no rows: 4 has no type, and 3 is not set up by this fixture.
    makeDbf(file, {{}, {QStringLiteral("PRE_201")}, {},
                   {{{"CCIS", "1"}, {"PLACENO", "11400"}, {"D_ODPRAC", "23"}, {"D_DOVOL", "1"}, {"P_SOBOTA", "730"},
                     {"HM_PPRESC", "400"}, {"P_SVATEK", "152"}, {"PRE_201", "2.5"}, {"HM_JNAHR", "100"}},
                    {{"CCIS", "2"}, {"PLACENO", "11040"}, {"D_ODPRAC", "23"}},
                    {{"CCIS", "3"}, {"PLACENO", "9000"}},
                    {{"CCIS", "4"}, {"PLACENO", "9000"}}}});
    const ImportContext ctx = context();
    const auto bytes = [&] {
        QFile f(file);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    const QByteArray before = bytes();
    const auto rows = importDbfFile(app, file, ctx);
    ASSERT_TRUE(rows) << dialogs.lastText().toStdString();
    // Read only: the file as it was, and no index or journal made beside it.
    EXPECT_EQ(bytes(), before);
    EXPECT_EQ(QDir(dir.path()).entryList({QStringLiteral("dochazka*")}, QDir::Files), QStringList{QStringLiteral("dochazka.dbf")});
    // Each text reads component, days, hours, rate, amount, percent. The amount is hours times
    // rate, in whole crowns: 7.5 x 25 = 187.5 becomes 188. With a percent it is that share: 4 x
    // 200 x 25 % = 200. The monthly 101 is the exception, with the full 30000 whatever the hours.
    EXPECT_EQ(rowTexts(*rows), (QStringList{
                                   "102/23/184/200/36800/0",  // up to the fund of 23 x 8 hours
                                   "103/0/6/200/1200/0",      // 190 paid hours: 6 above it
                                   "210/1/8/200/1600/0",      // leave without H_DOVOL: days x CHODD
                                   "211/0/0/200/0/0",         // public holidays: none
                                   "302/0/7.5/25/188/0",      // Saturday at the hourly rate of the component
                                   "303/0/1.75/200/350/0",    // holiday supplement at the average (1:52 is 1.75 h)
                                   "304/0/4/200/200/25",      // overtime supplement of 25 %
                                   "201/0/2.5/200/500/0",     // doctor from PRE_201
                                   "101/23/184/30000/30000/0",  // paid exactly the fund: no above-fund row
                                   "210/0/0/0/0/0", "211/0/0/0/0/0", "302/0/0/25/0/0", "303/0/0/0/0/0", "304/0/0/0/0/25",
                                   "201/0/0/0/0/0"}));
    // Only the two rows of paid time are marked, up to the fund and above it; the leave row after
    // them is not.
    EXPECT_TRUE(rows->at(0).prvni && rows->at(1).prvni && !rows->at(2).prvni);
    EXPECT_EQ(rows->at(0).source, 1);
    // Employee 1 produces the rows 0 to 7, so row 8 is the first of employee 2.
    EXPECT_EQ(rows->at(8).source, 2);
}

TEST_F(DbfSource, DuplicateEmployeeOrNegativeValueRefusesTheFile)
{
    // A row is stored first, so that the comparison at the end has content that a stray write
    // would change.
    monthly(1, 102, "500");
    const QByteArray before = mesdataBytes();
    struct Case {
        const char* name;
        DbfSpec spec;
        const char* message;
    };
    // Records count from 1. P_NOCNI 760 would be 7 hours and 60 minutes, and PLACENO 44700 is 745
    // hours, one above the limit. 123456789 with its two decimals just fills the 12 places of the
    // field, so it reaches the file whole and the refusal comes from the import. A field missing
    // from the whole file is reported at the first record.
    const Case cases[] = {
        {"duplicate", {{}, {}, {}, {{{"CCIS", "1"}, {"PLACENO", "600"}}, {{"CCIS", "2"}}, {{"CCIS", "1"}, {"PLACENO", "700"}}}},
         "záznam 3, pole CCIS: pracovník 1 je v souboru podruhé (poprvé v záznamu 1)"},
        {"negative", {{}, {}, {}, {{{"CCIS", "1"}}, {{"CCIS", "2"}, {"D_DOVOL", "-2"}}}}, "záznam 2, pole D_DOVOL: hodnota -2 je záporná"},
        {"minutes of 60", {{}, {}, {}, {{{"CCIS", "1"}, {"P_NOCNI", "760"}}}}, "záznam 1, pole P_NOCNI: minuty hodnoty 760"},
        {"hours over 744", {{}, {}, {}, {{{"CCIS", "1"}, {"PLACENO", "44700"}}}}, "záznam 1, pole PLACENO: více než 744 hodin"},
        {"days over 31", {{}, {}, {}, {{{"CCIS", "2"}, {"D_ODPRAC", "31.5"}}}}, "záznam 1, pole D_ODPRAC: více než 31 dní"},
        {"too wide", {{}, {}, {}, {{{"CCIS", "2"}, {"OBED_KC", "123456789"}}}}, "záznam 1, pole OBED_KC: hodnota 123456789 je příliš velká"},
        {"missing field", {{QStringLiteral("D_SVATEK")}, {}, {}, {{{"CCIS", "2"}}}}, "záznam 1, pole D_SVATEK: pole v souboru chybí"},
        {"text value", {{}, {}, QStringLiteral("P_SVATEK"), {{{"CCIS", "2"}, {"P_SVATEK", "osm"}}}}, "záznam 1, pole P_SVATEK: hodnota není číslo"},
    };
    const ImportContext ctx = context();
    for (const Case& c : cases) {
        // The cases share one path, so the table of the previous case is removed before the next
        // is made.
        QFile::remove(file);
        makeDbf(file, c.spec);
        dialogs.clear();
        EXPECT_FALSE(importDbfFile(app, file, ctx)) << c.name;
        EXPECT_TRUE(dialogs.lastText().contains(QString::fromUtf8(c.message))) << c.name << ": " << dialogs.lastText().toStdString();
    }
    EXPECT_EQ(mesdataBytes(), before);
}

TEST_F(DbfSource, MissingOrUnreadableFile)
{
    const ImportContext ctx = context();
    // Nothing has created the file yet, so this is the message for a missing one; the second half
    // puts a file there that is not a table and expects the other message.
    EXPECT_FALSE(importDbfFile(app, file, ctx));
    EXPECT_EQ(dialogs.lastText(), QStringLiteral("Soubor ") + file + QStringLiteral(" nebyl nalezen."));
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("not a table");
    // Closed before the import, so that the text is on disk and not still in the buffer of this
    // QFile.
    f.close();
    EXPECT_FALSE(importDbfFile(app, file, ctx));
    EXPECT_EQ(dialogs.lastText(), QStringLiteral("Soubor ") + file + QStringLiteral(" se nepodařilo otevřít."));
}

}  // namespace
}  // namespace dufo::test
