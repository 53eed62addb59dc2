// The query of a view with a filter, and the work lists of the two editors.

#include "filters_fixture.h"

#include "platform/table/engine/session.h"
#include "platform/table/engine/workarea.h"
#include "vq_class/filters/editors.h"
#include "vq_class/filters/view_query.h"

using namespace dufo;
using namespace dufo::filters;
using namespace dufo::test;

namespace {

// Employees 1 and 3 belong to CSTR 2 and employee 2 to CSTR 1. MESDATA holds two rows for employee
// 1 (1000 and 500) and one each for the others, so a filter on CSTR 2 keeps three of its four
// rows, and a join to PRAC repeats Novák.
struct Views : ::testing::Test, FilterCompany {
    void SetUp() override
    {
        makeWithUsers();
        append("PRAC", {{"CCIS", num(1)}, {"CPRI", Value(QStringLiteral("Novák"))}, {"CSTR", num(2)}});
        append("PRAC", {{"CCIS", num(2)}, {"CPRI", Value(QStringLiteral("Dvořák"))}, {"CSTR", num(1)}});
        append("PRAC", {{"CCIS", num(3)}, {"CPRI", Value(QStringLiteral("Čermák"))}, {"CSTR", num(2)}});
        append("MESDATA", {{"DPRAC", num(1)}, {"DCASTKA", num(1000)}});
        append("MESDATA", {{"DPRAC", num(2)}, {"DCASTKA", num(2000)}});
        append("MESDATA", {{"DPRAC", num(3)}, {"DCASTKA", num(3000)}});
        append("MESDATA", {{"DPRAC", num(1)}, {"DCASTKA", num(500)}});
    }
    // A null filter runs the view alone. The lambda is how runView gets at its tables: it appends
    // the table name straight to ccfcis, so ccfcis has to end with its separator.
    ViewResult run(const Saved& view, const Saved* filter = nullptr)
    {
        DataSession& s = app.vq->session();
        return runView(s, [&](const QString& t) { return vquse(app, t, app.ccfcis + t); }, view, filter);
    }
    // Each result row as its values joined by "|".
    QStringList rows(WorkArea* x)
    {
        QStringList out;
        // A null area or an empty result gives an empty list, so the loop never touches an area
        // that has no row to stand on.
        for (bool more = x && x->goTop(); more && !x->eof(); more = x->skip()) {
            QStringList cells;
            // A row whose values cannot be read becomes an empty text. It still counts as a row,
            // so the comparison fails instead of passing with a row too few.
            const std::vector<Value> values = x->values().value_or(std::vector<Value>());
            for (const Value& v : values)
                cells << v.toText().trimmed();
            out << cells.join(u'|');
        }
        return out;
    }
};

// Both column lists are names of the form TABLE.FIELD, each ended by "\r". An empty vyber stands
// for the whole table, an empty tridit for no sort columns.
Saved view(const char* table, const QString& vyber, const QString& tridit = {})
{
    Saved v;
    v.tabulka = QString::fromLatin1(table);
    v.vyber = vyber;
    v.tridit = tridit;
    return v;
}

TEST_F(Views, AViewWithoutColumnsShowsEveryColumnOfItsTable)
{
    // SetUp appends nothing to STR, so the five rows expected below are those of the shared
    // company.
    const ViewResult r = run(view("STR", {}));
    ASSERT_TRUE(r.xdata) << r.error.toStdString();
    QStringList names;
    for (const ResultColumn& c : r.columns)
        names << c.table + u'.' + c.field;
    EXPECT_EQ(names, (QStringList{QStringLiteral("STR.SCIS"), QStringLiteral("STR.SNAZ")}));
    EXPECT_EQ(r.rows, 5);
}

TEST_F(Views, ColumnsAndFilterOfRelatedTablesJoinThemAndTheOrderFollowsTheSortColumns)
{
    // Only the view's own table: no join.
    EXPECT_TRUE(sloz_from(QStringLiteral("MESDATA"), {QStringLiteral("MESDATA.DCASTKA")},
                          {{QString(), {}, QStringLiteral("MESDATA.DPRAC"), 1, QStringLiteral("1"), {}, {}}})
                    .isEmpty());
    // A filter field alone is enough to bring in its table: the chosen column is still one of
    // MESDATA, yet PRAC.CSTR calls for one relation.
    const QList<container::Relation> used = sloz_from(QStringLiteral("MESDATA"), {QStringLiteral("MESDATA.DCASTKA")},
                                                      {{QString(), {}, QStringLiteral("PRAC.CSTR"), 1, QStringLiteral("2"), {}, {}}});
    ASSERT_EQ(used.size(), 1);
    EXPECT_EQ(used[0].relatedTable, QStringLiteral("PRAC"));

    Saved filter;
    filter.filtr = writeLines({{QString(), {}, QStringLiteral("PRAC.CSTR"), 1, QStringLiteral("2"), {}, {}}});
    const ViewResult r = run(view("MESDATA", QStringLiteral("PRAC.CPRI\rMESDATA.DCASTKA\r"),
                                  QStringLiteral("PRAC.CPRI\rMESDATA.DCASTKA\r")),
                             &filter);
    ASSERT_TRUE(r.xdata) << r.error.toStdString();
    // The filter drops Dvořák with 2000. The rest sort by name first, with Č ahead of N, then by
    // amount as a number: 500 comes before 1000, which a comparison as text would reverse.
    EXPECT_EQ(rows(r.xdata), (QStringList{QStringLiteral("Čermák|3000.00"), QStringLiteral("Novák|500.00"),
                                          QStringLiteral("Novák|1000.00")}));
}

TEST_F(Views, NamesThatAreNoFieldsOfTheViewOrItsRelatedTablesAreRefused)
{
    // Three ways to be refused: a table that MESDATA is not joined to, even beside a valid column;
    // an unknown field; and a sort column that is a real field of MESDATA but is not among the
    // chosen columns.
    const struct {
        QString vyber, tridit;
        const char* named;
    } cases[] = {
        {QStringLiteral("MESDATA.DCASTKA\rSTR.SNAZ\r"), {}, "STR.SNAZ"},
        {QStringLiteral("MESDATA.NIC\r"), {}, "MESDATA.NIC"},
        {QStringLiteral("MESDATA.DCASTKA\r"), QStringLiteral("MESDATA.DPRAC\r"), "MESDATA.DPRAC"},
    };
    for (const auto& c : cases) {
        const ViewResult r = run(view("MESDATA", c.vyber, c.tridit));
        EXPECT_FALSE(r.xdata);
        // The message has to name the offending field, so that the user can tell which entry of
        // the list is meant.
        EXPECT_TRUE(r.error.contains(QString::fromLatin1(c.named))) << r.error.toStdString();
    }
}

TEST(ViewEditor, ChosenAndSortColumnsFollowTheirRules)
{
    const QList<FieldChoice> fields = fieldList(QStringLiteral("MESDATA"));
    // The related tables' fields follow, without the record stamps and ID.
    EXPECT_EQ(fields.first().qualified, QStringLiteral("MESDATA.DPRAC"));
    const auto has = [&](const char* q) {
        return std::any_of(fields.begin(), fields.end(), [&](const FieldChoice& f) { return f.qualified == QLatin1String(q); });
    };
    EXPECT_TRUE(has("PRAC.CPRI"));
    EXPECT_TRUE(has("SLM.LNAZ"));
    EXPECT_FALSE(has("PRAC.DATAKT"));
    EXPECT_FALSE(has("STR.SNAZ"));

    ViewLists v;
    // Loading trims the names and drops those not in the field list: " PRAC.CPRI " is kept without
    // its blanks, PRAC.NIC and STR.SNAZ disappear, and two columns remain.
    v.load(fields, QStringLiteral("MESDATA.DPRAC\r PRAC.CPRI \rPRAC.NIC\rSTR.SNAZ\r"), QStringLiteral("PRAC.CPRI\r"));
    EXPECT_EQ(v.chosen(), (QStringList{QStringLiteral("MESDATA.DPRAC"), QStringLiteral("PRAC.CPRI")}));
    EXPECT_EQ(v.sort(), QStringList{QStringLiteral("PRAC.CPRI")});

    // Adding a chosen field again only selects it.
    EXPECT_EQ(v.addChosen(QStringLiteral("MESDATA.DPRAC")), ViewLists::Refusal::None);
    EXPECT_EQ(v.chosen().size(), 2);
    EXPECT_EQ(v.chosenRow(), 0);
    // Nothing moves past either end.
    v.moveChosen(-1);
    EXPECT_EQ(v.chosen().first(), QStringLiteral("MESDATA.DPRAC"));
    v.selectChosen(1);
    v.moveChosen(1);
    EXPECT_EQ(v.chosen().last(), QStringLiteral("PRAC.CPRI"));
    // The selection travels with the moved column: PRAC.CPRI goes from row 1 to row 0 and stays
    // selected. The removal below has no argument and so acts on it.
    v.moveChosen(-1);
    EXPECT_EQ(v.chosen().first(), QStringLiteral("PRAC.CPRI"));
    EXPECT_EQ(v.chosenRow(), 0);
    // A sort column cannot be removed from the chosen ones until it is no sort column.
    EXPECT_EQ(v.removeChosen(), ViewLists::Refusal::SortColumn);
    EXPECT_EQ(v.chosen().size(), 2);
    // removeSort takes out the selected sort column, so one has to be selected first.
    v.selectSort(0);
    v.removeSort();
    EXPECT_EQ(v.removeChosen(), ViewLists::Refusal::None);
    EXPECT_EQ(v.vyberMemo(), QStringLiteral("MESDATA.DPRAC\r"));
    // addSort takes the selected chosen column. With PRAC.CPRI gone, that is MESDATA.DPRAC.
    EXPECT_EQ(v.addSort(), ViewLists::Refusal::None);
    EXPECT_EQ(v.triditMemo(), QStringLiteral("MESDATA.DPRAC\r"));
    // Fifty columns at most.
    for (const FieldChoice& f : fields)
        v.addChosen(f.qualified);
    // Fields already chosen add nothing, so the field list must offer at least kMax different
    // names for this to hold.
    EXPECT_EQ(v.chosen().size(), ViewLists::kMax);
}

TEST(FilterEditor, RowsKeepOneFirstRowWithoutConnector)
{
    const QList<FieldChoice> fields = fieldList(QStringLiteral("PRAC"));
    FilterRows rows;
    // The stored lines break two rules. The first row carries a connector, which loading drops,
    // and its relation 9 is replaced by 1, shown as JE ROVNO. The unknown PRAC.NIC is kept as a
    // row with a blank type, unlike in the view's lists, where such a name is dropped.
    rows.load(QStringLiteral("OR \t \tPRAC.CCIS\t9\t1\t\t \rAND\t \tPRAC.NIC\t3\tx\t\t \r"), fields);
    ASSERT_EQ(rows.count(), 2);
    EXPECT_TRUE(rows.rows()[0].prvni);
    EXPECT_EQ(rows.rows()[0].spojka, QString());
    EXPECT_EQ(rows.rows()[0].relace, 1);
    EXPECT_EQ(rows.rows()[0].rel_text, QStringLiteral("JE ROVNO"));
    EXPECT_EQ(rows.rows()[1].nazev, QStringLiteral("PRAC.NIC"));
    EXPECT_EQ(rows.rows()[1].typ, ' ');

    // A row added behind others gets AND as its connector.
    rows.add(fields[2]);
    EXPECT_EQ(rows.rows()[2].spojka, QStringLiteral("AND"));
    // Connectors belong to the position and not to the row: PRAC.NIC loses its AND on becoming
    // first, and the former first row gains one.
    rows.swapUp(1);
    EXPECT_EQ(rows.rows()[0].pole, QStringLiteral("PRAC.NIC"));
    EXPECT_EQ(rows.rows()[0].spojka, QString());
    EXPECT_EQ(rows.rows()[1].spojka, QStringLiteral("AND"));
    // Moving the first row up or the last one down changes nothing, so the added field is still in
    // row 2.
    rows.swapUp(0);
    rows.swapDown(2);
    EXPECT_EQ(rows.rows()[2].pole, fields[2].qualified);
    // The row that moves up into first place takes over the first-row mark and gives up its
    // connector.
    rows.remove(0);
    EXPECT_TRUE(rows.rows()[0].prvni);
    EXPECT_EQ(rows.rows()[0].spojka, QString());
    // The relation is set by its shown text, and its number follows: JE MEZI is 7.
    rows.setRelation(0, QStringLiteral("JE MEZI"));
    EXPECT_EQ(rows.rows()[0].relace, 7);
    EXPECT_EQ(readLines(writeLines(rows.lines())), rows.lines());
}

}  // namespace
