// Query helpers over a small fixture: each case a query and the result rows it must give.
#include "platform/table/engine/record_io.h"
#include "platform/table/engine/session.h"
#include "platform/table/engine/table.h"
#include "platform/table/query/query.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include <functional>
#include <string>
#include <vector>

namespace dufo {
namespace {

using namespace dufo::query;

// Amounts are parsed from text so that 0.10 is exact and never passes through a double. The text
// must be a valid decimal, because the parse result is dereferenced directly.
Value num(const char* text)
{
    return Value(*Decimal::parse(QString::fromLatin1(text)));
}

FieldDef field(const char* name, char type, int width, int decimals = 0)
{
    FieldDef f;
    f.name = QString::fromLatin1(name);
    f.type = type;
    f.width = width;
    f.decimals = decimals;
    return f;
}

// Sets just the name and the key expression; the other members of the tag keep their defaults.
TagDef tag(const char* name, const char* key)
{
    TagDef t;
    t.name = QString::fromLatin1(name);
    t.keyExpr = QString::fromLatin1(key);
    return t;
}

// Null gets its own spelling so that it cannot be mistaken for empty text, which shows as "".
std::string show(const Value& v)
{
    if (v.isNull())
        return ".NULL.";
    QString t = v.toText();
    // Character values may carry blanks up to the field width, so the right end is cut. Blanks
    // inside stay, as in "202502         2" from the KLIC expression.
    while (t.endsWith(u' '))
        t.chop(1);
    return t.toStdString();
}

// Columns are joined with a bar: 111 and Šťastná give "111|Šťastná", and an empty last column
// leaves the bar at the end, as in "9|".
std::vector<std::string> show(const std::vector<std::vector<Value>>& rows)
{
    std::vector<std::string> out;
    for (const auto& r : rows) {
        std::string line;
        for (size_t i = 0; i < r.size(); ++i)
            line += (i ? "|" : "") + show(r[i]);
        out.push_back(line);
    }
    return out;
}

// Members are destroyed in reverse order, so the sessions go while the folder still exists and the
// folder is removed after them. Keep dir declared first.
struct Fixture {
    QTemporaryDir dir;
    DataSessions sessions;
    // Points at the default session inside sessions and does not own it.
    DataSession* s = nullptr;

    // Writes a table, closes it and opens it in the session. Numbers in deleted count records from
    // 1, so 8 in PRAC is Novák. A failed ASSERT leaves this method only; the constructor goes on
    // to its next table.
    void create(const QString& name, const QList<FieldDef>& fields, std::vector<TagDef> tags,
                const std::vector<std::vector<Value>>& rows, const std::vector<int>& deleted = {})
    {
        TableCreateOptions o;
        o.tags = std::move(tags);
        QString err;
        auto t = Table::create(dir.filePath(name), fields, o, &err);
        ASSERT_TRUE(t) << err.toStdString();
        for (const auto& r : rows) {
            FieldValues fv;
            for (size_t i = 0; i < r.size(); ++i)
                fv.emplace_back(int(i), r[i]);
            ASSERT_TRUE(t->append(fv)) << t->lastError().toStdString();
        }
        for (int d : deleted)
            ASSERT_TRUE(t->setDeleted(std::uint32_t(d), true));
        // Closed first, so that this handle no longer holds the file when the session opens it.
        ASSERT_TRUE(t->close());
        UseOptions u;
        // The queries name their sources by this alias: "prac" becomes PRAC.
        u.alias = name.toUpper();
        ASSERT_TRUE(s->use(dir.filePath(name), u)) << s->lastError().toStdString();
    }

    Fixture()
    {
        // The settings are in place before the first create() opens a table in this session.
        s = &sessions.defaultSession();
        SessionSettings set = SessionSettings::window();
        set.buffering = Buffering::None;
        s->setSettings(set);
        create("poj", {field("CPOJ", 'C', 3), field("NAZEV", 'C', 20)}, {tag("CPOJ", "CPOJ")},
               {{"111", "VZP"}, {"201", "VoZP"}, {"211", "ZPMV"}});
        // PPOJ 999 and the empty one have no row in POJ, which the join cases rely on. The names
        // hold pairs that Czech order and byte order treat differently, such as Hrubý and Chalupa.
        // The deleted Novák has PPOJ 111, so reading him by mistake would change several results.
        create("prac", {field("CPRI", 'N', 6), field("PRIJMENI", 'C', 20), field("PPOJ", 'C', 3)},
               {tag("CPRI", "CPRI")},
               {{1, "Dvořák", "111"},
                {2, "Čech", "211"},
                {3, "Cech", "111"},
                {4, "Chalupa", "201"},
                {5, "Hrubý", "999"},
                {6, "Šťastná", "111"},
                {7, "Sýkora", "211"},
                {8, "Novák", "111"},
                {9, "Adam", ""}},
               {8});
        // The deleted record 10 lies inside the periods the cases ask for. If it were read, the
        // sums would gain a group 3|100 and the total for DSLM 100 would be 4131.51 instead of
        // 4008.06.
        create("rokdata",
               {field("DOBD", 'N', 6), field("DPRAC", 'N', 10), field("DSLM", 'N', 3),
                field("DCASTKA", 'N', 12, 2)},
               {tag("DOBD", "DOBD"), tag("DPRAC", "DPRAC"), tag("KLIC", "str(DOBD,6)+str(DPRAC,10)")},
               {{202501, 1, 100, num("1000.10")},
                {202501, 1, 200, num("0.10")},
                {202501, 2, 100, num("500.00")},
                {202502, 1, 100, num("1000.20")},
                {202502, 1, 200, num("0.20")},
                {202502, 2, 100, num("500")},
                {202503, 1, 100, num("999.99")},
                {202503, 1, 300, num("-0.01")},
                {202504, 1, 100, num("7.77")},
                {202502, 3, 100, num("123.45")}},
               {10});
    }
};

// The wanted rows are compared in order, so a case without orderBy() also fixes the order the
// query gives by itself.
struct Case {
    const char* name;
    std::function<Query(DataSession&)> make;
    std::vector<std::string> want;
};

// The test framework makes a new object for each test, so the tables are written afresh and one
// test's result sets do not reach another.
class QueryTest : public ::testing::Test {
protected:
    Fixture f;
};

TEST_F(QueryTest, ResultRows)
{
    // Static storage lets the lambda without captures name it, and keeps it alive when the query
    // runs after that lambda has returned.
    static expr::Variables vars;
    // Set as OD and read as m.od in the expression, so the lookup must ignore case.
    vars.set(QStringLiteral("OD"), Value(Decimal(202502)));
    const std::vector<Case> cases = {
        {"Czech order, deleted rows hidden",
         [](DataSession& s) {
             // Ch is a letter of its own after H, so Chalupa follows Hrubý; Č follows C and Š
             // follows S.
             return Query::from(s, "PRAC").select({col("PRIJMENI")}).orderBy({asc("PRIJMENI")});
         },
         {"Adam", "Cech", "Čech", "Dvořák", "Hrubý", "Chalupa", "Sýkora", "Šťastná"}},
        {"descending, second key",
         [](DataSession& s) {
             // The condition drops Adam, whose PPOJ is empty. The second key runs downwards only
             // among equal PPOJ values.
             return Query::from(s, "PRAC")
                 .select({col("PPOJ"), col("PRIJMENI")})
                 .where(ne("PPOJ", ""))
                 .orderBy({asc("PPOJ"), desc("PRIJMENI")});
         },
         {"111|Šťastná", "111|Dvořák", "111|Cech", "201|Chalupa", "211|Sýkora", "211|Čech",
          "999|Hrubý"}},
        {"rows of one employee ordered by component, then period descending",
         [](DataSession& s) {
             return Query::from(s, "ROKDATA")
                 .where(eq("DPRAC", 1))
                 .select({col("DSLM"), col("DOBD"), col("DCASTKA")})
                 .orderBy({asc("DSLM"), desc("DOBD")});
         },
         {"100|202504|7.77", "100|202503|999.99", "100|202502|1000.20", "100|202501|1000.10",
          "200|202502|0.20", "200|202501|0.10", "300|202503|-0.01"}},
        {"sums by employee and component between two periods, exact",
         [](DataSession& s) {
             // Both ends of between() count. DOBD is neither grouped nor aggregated, so it comes
             // from the last row of the group: 202503 for 1|100, but 202502 for 1|200, which has
             // no later row. The average has six decimals: 3000.29 / 3 gives 1000.096667.
             return Query::from(s, "ROKDATA")
                 .where(between("DOBD", 202501, 202503))
                 .select({col("DPRAC"), col("DSLM"), sum("DCASTKA").as("CASTKA"), count(),
                          min("DCASTKA"), max("DCASTKA"), avg("DCASTKA"), col("DOBD")})
                 .groupBy({"DPRAC", "DSLM"});
         },
         {"1|100|3000.29|3|999.99|1000.20|1000.096667|202503",
          "1|200|0.30|2|0.10|0.20|0.150000|202502",
          "1|300|-0.01|1|-0.01|-0.01|-0.010000|202503",
          "2|100|1000.00|2|500.00|500.00|500.000000|202502"}},
        {"group on a field not in the result; having",
         [](DataSession& s) {
             // The groups 100, 200 and 300 sum to 4008.06, 0.30 and -0.01, and having() drops the
             // last. It reads the sum by its result name, not by the field's.
             return Query::from(s, "ROKDATA")
                 .select({sum("DCASTKA").as("CASTKA")})
                 .groupBy({"DSLM"})
                 .having([](const Row& r) { return r.number(u"CASTKA") > Decimal(0); });
         },
         {"4008.06", "0.30"}},
        {"aggregates over no rows",
         [](DataSession& s) {
             // Without groupBy() an empty input still gives one row, where the count is 0 and the
             // sum is null rather than 0.
             return Query::from(s, "ROKDATA").where(eq("DPRAC", 77)).select({count(), sum("DCASTKA")});
         },
         {"0|.NULL."}},
        {"left join with missing partner",
         [](DataSession& s) {
             return Query::from(s, "PRAC")
                 .leftJoin(Source(s, "POJ"), on("PPOJ", "CPOJ"))
                 .select({col("PRIJMENI"), col("POJ.NAZEV")})
                 .orderBy({asc("PRIJMENI")});
         },
         {"Adam|.NULL.", "Cech|VZP", "Čech|ZPMV", "Dvořák|VZP", "Hrubý|.NULL.", "Chalupa|VoZP",
          "Sýkora|ZPMV", "Šťastná|VZP"}},
        {"left join through the partner's tag, rows without partner",
         [](DataSession& s) {
             // The condition on POJ is applied to the joined row, so it keeps the rows whose
             // partner is missing: 999 and the empty key.
             return Query::from(s, "PRAC")
                 .leftJoin(Source(s, "POJ"), onTag("PPOJ", "CPOJ"))
                 .where(isNull("POJ.CPOJ"))
                 .select({col("CPRI"), col("PPOJ")});
         },
         {"5|999", "9|"}},
        {"inner join, condition on the partner",
         [](DataSession& s) {
             // NAZEV needs no prefix in select() because only POJ has such a field. Rows 2 and 7
             // fall to the condition, rows 5 and 9 to the join.
             return Query::from(s, "PRAC")
                 .join(Source(s, "POJ"), on("PPOJ", "CPOJ"))
                 .where(startsWith("POJ.NAZEV", "V"))
                 .select({col("CPRI"), col("NAZEV")});
         },
         {"1|VZP", "3|VZP", "4|VoZP", "6|VZP"}},
        {"distinct, ascending without order",
         [](DataSession& s) { return Query::from(s, "PRAC").select({col("PPOJ")}).distinct(); },
         {"", "111", "201", "211", "999"}},
        {"distinct over a join, Czech order",
         [](DataSession& s) {
             // Czech order compares o with z before case matters, so VoZP precedes VZP; byte order
             // would put the capital Z first.
             return Query::from(s, "PRAC")
                 .join(Source(s, "POJ"), on("PPOJ", "CPOJ"))
                 .select({col("POJ.NAZEV")})
                 .distinct();
         },
         {"VoZP", "VZP", "ZPMV"}},
        {"computed columns, expression and callable conditions, variables",
         [](DataSession& s) {
             // Both where() calls must hold. The expression leaves 1000.20, 500.00, 999.99 and
             // 7.77, the callable drops 1000.20, and DVOJ doubles the rest.
             return Query::from(s, "ROKDATA")
                 .where(expression("DOBD >= m.od AND DSLM = 100"))
                 .where(test([](const Row& r) { return r.number(u"DCASTKA") < Decimal(1000); }))
                 .select({computed("KLIC", 'C', 16, 0, "str(DOBD,6)+str(DPRAC,10)"),
                          computed("DVOJ", 'N', 14, 2,
                                   [](const Row& r) { return Value(r.number(u"DCASTKA") * Decimal(2)); })})
                 .variables(&vars);
         },
         {"202502         2|1000.00", "202503         1|1999.98", "202504         1|15.54"}},
        {"in() on a tagged field, machine order of text",
         [](DataSession& s) {
             return Query::from(s, "PRAC")
                 .where(in("CPRI", {2, 3, 6}))
                 .select({col("PRIJMENI")})
                 .orderBy({asc("PRIJMENI")})
                 .textOrder(TextOrder::Machine);
         },
         {"Cech", "Čech", "Šťastná"}},
    };
    for (const Case& c : cases) {
        // Each case runs once with tags allowed and once by scanning. Both must give the same rows
        // in the same order, so a tag may never alter a result.
        for (bool scanOnly : {false, true}) {
            QString err;
            const auto rows = c.make(*f.s).scanOnly(scanOnly).rows(&err);
            ASSERT_TRUE(rows) << c.name << ": " << err.toStdString();
            EXPECT_EQ(show(*rows), c.want) << c.name << (scanOnly ? " (scan)" : " (tags)");
        }
    }
}

TEST_F(QueryTest, ManyGroupsAndLastRow)
{
    // more groups than the group table starts with, rows of a group far apart
    QString err;
    auto t = Table::createTemporary(f.dir.path(), {field("G", 'N', 6), field("A", 'N', 10, 2), field("R", 'N', 6)},
                                    QStringLiteral("MANY"), &err);
    ASSERT_TRUE(t) << err.toStdString();
    const int groups = 3000;
    // The three rows of a group lie 3000 records apart: group 5 is in records 6, 3006 and 6006.
    for (int round = 0; round < 3; ++round) {
        for (int g = 0; g < groups; ++g) {
            // R numbers the rows from 0 to 8999, so its value tells which row of a group was
            // taken.
            FieldValues fv{{0, Value(g)}, {1, num("0.01")}, {2, Value(round * groups + g)}};
            ASSERT_TRUE(t->append(fv)) << t->lastError().toStdString();
        }
    }
    auto rows = Query::from(Source(*t))
                    .select({col("G"), sum("A"), count(), col("R")})
                    .groupBy({"G"})
                    .rows(&err);
    ASSERT_TRUE(rows) << err.toStdString();
    ASSERT_EQ(rows->size(), size_t(groups));
    // A group's number serves as its row index, which holds because groups come out ascending
    // without orderBy().
    for (int g : {0, 1, 1234, groups - 1}) {
        const auto& r = (*rows)[size_t(g)];
        EXPECT_EQ(r[0].number(), Decimal(g));
        EXPECT_EQ(show(r[1]), "0.03");
        EXPECT_EQ(r[2].number(), Decimal(3));
        // R is not aggregated, so the last row supplies it: 6000 + 1234 = 7234 for group 1234.
        EXPECT_EQ(r[3].number(), Decimal(2 * groups + g)) << "the group's last row";
    }
}

TEST_F(QueryTest, IntoSessionReplacesResultSet)
{
    DataSession& s = *f.s;
    QString err;
    WorkArea* a = Query::from(s, "PRAC").where(eq("PPOJ", "111")).into("C_PRAC", &err);
    ASSERT_TRUE(a) << err.toStdString();
    EXPECT_TRUE(a->isCursor());
    EXPECT_EQ(s.current(), a);
    // Rows 1, 3 and 6; the deleted row 8 also has PPOJ 111 but is left out.
    EXPECT_EQ(a->recordCount(), 3u);
    EXPECT_EQ(a->value(u"PRIJMENI")->text().trimmed(), "Dvořák");  // on the first row
    // Without select() the result has the fields of its source, with the same definitions.
    EXPECT_EQ(a->fields(), s.area("PRAC")->fields());

    // again under the same name, reading the result set it replaces
    a = Query::from(s, "C_PRAC").where(gt("CPRI", 1)).orderBy({desc("CPRI")}).into("C_PRAC", &err);
    ASSERT_TRUE(a) << err.toStdString();
    // No order is asked for here, so 6 before 3 shows that the records were stored in the order of
    // the query.
    auto rows = Query::from(s, "C_PRAC").select({col("CPRI")}).rows(&err);
    ASSERT_TRUE(rows) << err.toStdString();
    EXPECT_EQ(show(*rows), (std::vector<std::string>{"6", "3"}));
}

TEST_F(QueryTest, Errors)
{
    DataSession& s = *f.s;
    // Building a faulty query raises nothing; the error comes when it is run. In the last entry
    // the first row gives 100010, too wide for three places. Keep that entry last, as the check
    // after the loop uses it.
    const std::vector<std::pair<const char*, Query>> bad = {
        {"unknown field", Query::from(s, "PRAC").where(eq("NOSUCH", 1))},
        {"text compared with a number", Query::from(s, "PRAC").where(eq("PRIJMENI", 5))},
        {"unknown source", Query::from(s, "NOSUCH")},
        {"duplicate result name", Query::from(s, "PRAC").select({col("CPRI"), col("PRAC.CPRI")})},
        {"order by a column not in the result", Query::from(s, "PRAC").select({col("CPRI")}).orderBy({asc("PPOJ")})},
        {"bad expression", Query::from(s, "PRAC").where(expression("CPRI = = 1"))},
        {"value too wide for its column",
         Query::from(s, "ROKDATA").select({computed("X", 'N', 3, 0, "DCASTKA * 100")})},
    };
    for (const auto& [name, q] : bad) {
        QString err;
        EXPECT_FALSE(q.rows(&err)) << name;
        EXPECT_FALSE(err.isEmpty()) << name;
    }
    // a failed query leaves no half-made result set behind
    QString err;
    // This fault shows only once values are computed, when a result set could already have been
    // started.
    EXPECT_FALSE(bad.back().second.into(s, "C_BAD", &err));
    EXPECT_EQ(s.area("C_BAD"), nullptr);
}

// The result records give the columns by their place in select(), as rows() gives them; false
// from the visit stops.
TEST_F(QueryTest, ResultRecordsByPlace)
{
    // One const query is run three times here, so a run must not use it up.
    const Query q = Query::from(*f.s, "ROKDATA")
                        .where(between("DOBD", 202502, 202503))
                        .select({col("DCASTKA"), col("DPRAC"), col("DOBD")});
    std::vector<std::vector<Value>> read;
    ASSERT_TRUE(q.forEachRecord([&](const RecordView& r) {
        // Place 0 is DCASTKA, the first in select() though the last field of the table.
        read.push_back({Value(r.num(0)), Value(Decimal(r.integer(1))), Value(Decimal(r.integer(2)))});
        return true;
    }));
    const auto rows = q.rows();
    ASSERT_TRUE(rows);
    EXPECT_EQ(show(read), show(*rows));
    EXPECT_EQ(show(read), (std::vector<std::string>{"1000.20|1|202502", "0.20|1|202502", "500.00|2|202502",
                                                    "999.99|1|202503", "-0.01|1|202503"}));
    int visits = 0;
    // Five rows match, but the second visit returns false. Stopping early is not a failure, so the
    // call still returns true.
    EXPECT_TRUE(q.forEachRecord([&](const RecordView&) { return ++visits < 2; }));
    EXPECT_EQ(visits, 2);
}

}  // namespace
}  // namespace dufo
