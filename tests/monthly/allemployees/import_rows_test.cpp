/*
 * Checks how an imported sheet becomes pairs of employee number and amount: a cell is turned into
 * a number, rows into pairs with warnings, and pairs into a cursor where they can be corrected and
 * read back. The sheets are built in memory, with rows and columns counted from 1. Doubtful cells
 * are expected to give a value or a warning without stopping the reading, whereas a number too
 * wide for the cursor is refused.
 */
#include "monthly/allemployees/import_rows.h"
#include "platform/table/engine/session.h"
#include "platform/table/engine/workarea.h"

#include <gtest/gtest.h>

using namespace dufo;
using namespace dufo::allemployees;
using sheet::Cell;

namespace {

Cell number(const char* v) { return {Cell::Type::Number, *Decimal::parse(QString::fromLatin1(v)), {}}; }
Cell text(const char* v) { return {Cell::Type::Text, {}, QString::fromUtf8(v)}; }
// Dereferences the parse result, so the literal must be a valid number with a decimal point.
Decimal dec(const char* v) { return *Decimal::parse(QString::fromLatin1(v)); }

}  // namespace

TEST(ImportRows, CellValues)
{
    struct Case { Cell cell; const char* want; bool unreadable; };
    // Words without a number give 0 and raise the flag, while an empty cell, blanks and an error
    // cell give 0 quietly. A dot before a decimal comma counts as a thousands separator:
    // "12.345,60" is 12345.60.
    const Case cases[] = {
        {Cell{}, "0", false},
        {number("12"), "12", false},
        {number("1234.567"), "1234.567", false},
        {text("1 234,50"), "1234.50", false},      // the Czech number, not 1
        {text("1\u00a0234,50"), "1234.50", false},
        {text(" 2500 Kč "), "2500", false},
        {text("-15,5"), "-15.5", false},
        {text("12.345,60"), "12345.60", false},
        {text("Částka"), "0", true},
        {text("   "), "0", false},
        {Cell{Cell::Type::Error, {}, QStringLiteral("#N/A")}, "0", false},
    };
    for (const auto& c : cases) {
        bool unreadable = false;
        EXPECT_EQ(cellValue(c.cell, &unreadable), dec(c.want)) << c.want;
        EXPECT_EQ(unreadable, c.unreadable) << c.want;
    }
}

// Rows 1-3 hold employees, 4-9 are empty, row 10 holds one: the reading stops at row 9, which is
// not kept; the five empty rows before it are.
TEST(ImportRows, SixEmptyRowsEndTheReading)
{
    sheet::Sheet s;
    s.set(1, 1, number("11"));  s.set(1, 3, text("1 234,50"));
    s.set(2, 1, text("12"));    s.set(2, 3, number("99.5"));
    s.set(3, 1, number("13"));  s.set(3, 3, text("nevím"));
    s.set(5, 3, number("7"));   // an amount without a number is an empty row
    s.set(10, 1, number("14")); s.set(10, 3, number("100"));
    const ImportRows r = readImportRows(s, 1, 3);
    // Rows 1 to 8 are kept, so pairs[i] is row i + 1. pairs[4] is row 5, which has no number but
    // still carries its amount 7.
    ASSERT_EQ(r.pairs.size(), 8u);
    EXPECT_EQ(r.pairs[0].amount, dec("1234.50"));
    EXPECT_EQ(r.pairs[1].number, Decimal(12));
    EXPECT_EQ(r.pairs[4].number, Decimal(0));
    EXPECT_EQ(r.pairs[4].amount, Decimal(7));
    EXPECT_EQ(r.pairs.back().row, 8);
    EXPECT_EQ(r.warnings, QStringList{QStringLiteral("Řádek 3: částku \"nevím\" nelze přečíst jako číslo, bere se 0.")});
}

TEST(ImportRows, RowsPastTheLimitAreNamed)
{
    // The limit from both sides: exactly 300 rows give no warning, while 301 and 420 give the same
    // one, which names the first unread row and not the last.
    for (const int last : {300, 301, 420}) {
        sheet::Sheet s;
        for (int row = 1; row <= last; ++row) {
            s.set(row, 2, Cell{Cell::Type::Number, Decimal(row), {}});
            s.set(row, 4, Cell{Cell::Type::Number, Decimal(100), {}});
        }
        const ImportRows r = readImportRows(s, 2, 4);
        EXPECT_EQ(r.pairs.size(), 300u) << last;
        const QStringList want = last == 300
            ? QStringList{}
            : QStringList{QStringLiteral("Načteno je jen prvních 300 řádků listu, řádek 301 a další nebyly načteny.")};
        EXPECT_EQ(r.warnings, want) << last;
    }
}

TEST(ImportRows, DuplicateNumbersAreNamed)
{
    // A pair is row, number, amount. Number 0 stands for a missing number, so rows 1 and 3 are not
    // reported as duplicates.
    const std::vector<ImportPair> pairs = {
        {1, 0, 5}, {2, 20, 100}, {3, 0, 6}, {4, 7, 1}, {5, 20, 200}, {6, 20, 300}, {7, 8, 2},
    };
    EXPECT_EQ(duplicateWarnings(pairs),
              QStringList{QStringLiteral("Číslo pracovníka 20 je v tabulce vícekrát (řádky 2, 5, 6), použije se první.")});
    EXPECT_TRUE(duplicateWarnings({{1, 5, 1}, {2, 6, 1}}).isEmpty());
}

TEST(ImportRows, CursorOfThePairsReadsBackCorrections)
{
    DataSessions sessions;
    DataSession& s = sessions.defaultSession();
    const std::vector<ImportPair> pairs = {{1, 12, dec("1234.50")}, {2, 0, 0}, {3, 7, dec("-3")}};
    WorkArea* c = fillImportCursor(s, pairs);
    ASSERT_NE(c, nullptr);
    ASSERT_TRUE(c->go(3));
    ASSERT_TRUE(c->replace(u"CASTKA", Value(dec("99.90"))));
    const auto back = pairsOfCursor(*c);
    // The pair with neither number nor amount survives the round trip too, so positions still
    // match the original pairs.
    ASSERT_EQ(back.size(), 3u);
    EXPECT_EQ(back[0].number, Decimal(12));
    EXPECT_EQ(back[0].amount, dec("1234.50"));
    EXPECT_EQ(back[2].amount, dec("99.90"));

    // A number too wide for DPRAC N(10) is refused, naming the row.
    QString error;
    // Twelve digits against a width of ten: no cursor is returned.
    EXPECT_EQ(fillImportCursor(s, {{5, dec("123456789012"), 1}}, &error), nullptr);
    EXPECT_TRUE(error.startsWith(QStringLiteral("Řádek 5:"))) << error.toStdString();
}
