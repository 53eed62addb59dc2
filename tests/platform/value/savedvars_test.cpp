/*
 * Checks that named variables written as text, one to a line, come back with the same type, value
 * and array shape. Reading lays the stored lines over the variables already held, so names missing
 * from the text keep their values. A line that cannot be read makes the call return false with an
 * error text, yet the good lines around it still take effect. The round trips, the mutation test
 * and the file test all build on this, with one set of awkward sample values shared by the first
 * two.
 */
#include "platform/value/savedvars.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <limits>

using namespace dufo;

namespace {

// Dereferences the parse result directly, so only text that parses may be passed.
Decimal dec(const char* s) { return *Decimal::parse(QString::fromUtf8(s)); }

// Same type, same value, and for numbers the same scale.
void expectSame(const Value& got, const Value& want)
{
    // A failed assertion leaves only this helper, not the calling test. It must come first,
    // because the checks below read the value by its type.
    ASSERT_EQ(got.type(), want.type()) << typeName(got.type()) << " vs " << typeName(want.type());
    EXPECT_TRUE(got == want) << got.toText().toStdString() << " vs " << want.toText().toStdString();
    if (want.type() == Value::Type::Number) {
        // Equality ignores scale, so 12.50 coming back as 12.5 would pass the comparison above and
        // be caught only here.
        EXPECT_EQ(got.number().scale(), want.number().scale());
    } else if (want.type() == Value::Type::Text) {
        EXPECT_EQ(got.text(), want.text());  // exact, including trailing blanks
    } else if (want.type() == Value::Type::Date) {
        // Keeps a null date apart from one that is merely invalid.
        EXPECT_EQ(got.date().isNull(), want.date().isNull());
    }
}

QList<Value> sampleValues()
{
    // A leap day with milliseconds, which the display text would not show if they were lost.
    const QDateTime dt(QDate(2024, 2, 29), QTime(23, 59, 58, 123));
    // Each sample strains one part of the format: line breaks inside text, text that looks like
    // syntax, a backslash just before the closing quote, both ends of the 64-bit range, and null
    // values of several types. A lone surrogate has no valid UTF-8 form, so it cannot simply be
    // written out as a character.
    return {
        Value(),
        Value(QString()),
        Value(QString::fromUtf8("Příliš žluťoučký kůň")),
        Value(QString::fromUtf8("  blanks kept  ")),
        Value(QString::fromUtf8("quote \" backslash \\ end\\")),
        Value(QString::fromUtf8("line1\nline2\r\nline3\ttab")),
        Value(QString::fromUtf8("= # [1] N:5 .T. \"")),
        Value(QString::fromUtf8("emoji 😀 and \x01\x1f\x7f")),
        Value(QString(QChar(0xD800)) + QChar(0x2028) + QChar(0xFEFF)),  // lone surrogate survives
        Value(dec("12.50")),
        Value(dec("-0.000001")),
        Value(dec("0")),
        Value(dec("123456789012345678901234.123456")),
        Value(qint64(0)),
        Value(std::numeric_limits<qint64>::min()),
        Value(std::numeric_limits<qint64>::max()),
        Value(QDate(2024, 1, 31)),
        Value(QDate()),
        Value(dt),
        Value(QDateTime()),
        Value(true),
        Value(false),
    };
}

}  // namespace

TEST(SavedVars, ScalarsKeepTypeAndValue)
{
    const QList<Value> values = sampleValues();
    SavedVars out;
    for (int i = 0; i < values.size(); ++i)
        out.set(QStringLiteral("v%1").arg(i), values[i]);
    const QString text = out.serialize();
    // Holds only if line breaks inside the sample texts are escaped; a raw one would raise the
    // count.
    EXPECT_EQ(text.count(u'\n'), values.size());  // one line a variable

    SavedVars in;
    EXPECT_TRUE(in.overlay(text)) << in.errorText().toStdString();
    for (int i = 0; i < values.size(); ++i) {
        SCOPED_TRACE(i);
        // Stored as v0 and looked up as V0, so this also proves that names ignore case.
        const SavedVars::Var* v = in.var(QStringLiteral("V%1").arg(i));
        ASSERT_NE(v, nullptr);
        EXPECT_FALSE(v->isArray());
        expectSame(v->value, values[i]);
    }
    // Writing what was read gives the identical text, so repeated saving does not drift.
    EXPECT_EQ(in.serialize(), text);
}

TEST(SavedVars, ArraysRoundTrip)
{
    const QList<Value> values = sampleValues();
    SavedVars out;
    // Without a column count the array has one column.
    out.setArray("rights", values, int(values.size()));
    out.setArray("grid", {Value(1), Value("a"), Value(dec("2.5")), Value(), Value(true), Value(QDate(2000, 1, 1))}, 2, 3);
    out.setArray("padded", {Value(7)}, 3);           // missing elements are .F.
    // Three items for a 1 by 2 array: the third is dropped.
    out.setArray("cut", {Value(1), Value(2), Value(3)}, 1, 2);
    out.setArray("one", {}, 0, 0);                    // dimensions below 1 count as 1

    SavedVars in;
    ASSERT_TRUE(in.overlay(out.serialize())) << in.errorText().toStdString();
    struct Expect {
        const char* name;
        int rows, cols;
        QList<Value> items;
    };
    const Expect cases[] = {
        {"RIGHTS", int(values.size()), 1, values},
        {"GRID", 2, 3, {Value(1), Value("a"), Value(dec("2.5")), Value(), Value(true), Value(QDate(2000, 1, 1))}},
        {"PADDED", 3, 1, {Value(7), Value(false), Value(false)}},
        {"CUT", 1, 2, {Value(1), Value(2)}},
        {"ONE", 1, 1, {Value(false)}},
    };
    for (const Expect& e : cases) {
        SCOPED_TRACE(e.name);
        const SavedVars::Var* v = in.var(e.name);
        ASSERT_NE(v, nullptr);
        ASSERT_TRUE(v->isArray());
        EXPECT_EQ(v->rows, e.rows);
        EXPECT_EQ(v->cols, e.cols);
        // Must stop the test on a mismatch, since the loop below indexes the array by the expected
        // count.
        ASSERT_EQ(v->array.size(), e.items.size());
        for (int i = 0; i < e.items.size(); ++i)
            expectSame(v->array[i], e.items[i]);
    }
    expectSame(in.value("grid"), Value(1));  // an array's name gives its first element
}

TEST(SavedVars, OverlayReplacesOnlyStoredVariables)
{
    SavedVars vars;
    vars.set("Printer", Value("default"));
    vars.set("copies", Value(1));
    vars.setArray("params", {Value(1), Value(2)}, 2);
    vars.set("kept", Value(true));

    const QString stored = QString::fromUtf8(
        "# written by hand\r\n"
        "COPIES = N:2.0\r\n"          // the stored type wins over the default's
        "params = \"now a scalar\"\r\n"
        "extra[2] = .T. .NULL.\r\n"
        "copies = N:3.00\r\n");       // a later line wins
    // The text starts with a byte order mark, has a comment line and ends its lines with CR LF;
    // none of these counts as an error.
    EXPECT_TRUE(vars.overlay(QChar(0xFEFF) + stored));

    expectSame(vars.value("printer"), Value("default"));
    // The integer 1 becomes 2.0 and then 3.00, and the scale of the last line is kept.
    expectSame(vars.value("copies"), Value(dec("3.00")));
    // A scalar line replaces a held array entirely.
    EXPECT_FALSE(vars.var("PARAMS")->isArray());
    expectSame(vars.value("params"), Value("now a scalar"));
    expectSame(vars.value("kept"), Value(true));
    EXPECT_EQ(vars.var("extra")->array.size(), 2);
    // Names come back in upper case and sorted, whatever spelling was used to set them.
    EXPECT_EQ(vars.names(), QStringList({"COPIES", "EXTRA", "KEPT", "PARAMS", "PRINTER"}));
    expectSame(vars.value("missing", Value(42)), Value(42));

    // Setters drop a bad name silently: one with a blank, one starting with a digit and an empty
    // one. The array is dropped as well, being twice the permitted number of items, so the count
    // stays at five.
    vars.set("bad name", Value(1));
    vars.set("1st", Value(1));
    vars.set("", Value(1));
    vars.setArray("huge", {}, SavedVars::kMaxArrayItems, 2);
    EXPECT_EQ(vars.names().size(), 5);
    vars.set(QString::fromUtf8("částka_2"), Value(1));  // letters of any script
    EXPECT_TRUE(vars.contains(QString::fromUtf8("ČÁSTKA_2")));
}

TEST(SavedVars, MalformedLinesAreSkipped)
{
    // Reading is strict where val is lenient: the whole line must match, so 1e5 and 12x are
    // refused rather than cut short. Decimals need a digit on both sides of the point, and the day
    // 20241332 is refused for its month 13. The number of array items must equal the stated size;
    // a size of 0, which setArray raises to 1, is an error here.
    const char* bad[] = {
        "NAME",
        "NAME =",
        "= I:1",
        "1ABC = I:1",
        "A B = I:1",
        "A = I:12x",
        "A = I:",
        "A = I:99999999999999999999",
        "A = I:+5",
        "A = N:1,5",
        "A = N:1e5",
        "A = N:.5",
        "A = N:1.",
        "A = N:",
        "A = N:1 000",
        "A = D:20241332",
        "A = D:2024013",
        "A = D:x",
        "A = T:yesterday",
        "A = .t.",
        "A = Q:1",
        "A = \"unterminated",
        "A = \"bad \\q escape\"",
        "A = \"short \\u12\"",
        "A = \"trailing\\",
        "A = \"x\"y",
        "A = I:1 I:2",
        "A[2] = I:1",
        "A[2] = I:1 I:2 I:3",
        "A[0] =",
        "A[] = I:1",
        "A[2,] = I:1 I:2",
        "A[-1] = I:1",
        "A[99999999999] = I:1",
        "A[300,300] = I:1",
        "A[2 = I:1 I:2",
    };
    for (const char* line : bad) {
        SCOPED_TRACE(line);
        SavedVars vars;
        // Most bad lines name A, so a line that was half applied would show as a changed default.
        vars.set("A", Value("default"));
        // The bad line sits between two good ones: GOOD2 shows that reading goes on after the
        // error, and the error text must count lines from 1.
        const QString text = QString::fromUtf8("GOOD1 = I:1\n%1\nGOOD2 = I:2\n").arg(QString::fromUtf8(line));
        EXPECT_FALSE(vars.overlay(text));
        EXPECT_TRUE(vars.errorText().startsWith("line 2:")) << vars.errorText().toStdString();
        expectSame(vars.value("A"), Value("default"));
        expectSame(vars.value("GOOD1"), Value(1));
        expectSame(vars.value("GOOD2"), Value(2));
    }
}

// Mutated copies of a valid file: whatever is accepted writes back readably, nothing crashes.
TEST(SavedVars, MutatedFilesNeverCrash)
{
    SavedVars base;
    const QList<Value> values = sampleValues();
    for (int i = 0; i < values.size(); ++i)
        base.set(QStringLiteral("v%1").arg(i), values[i]);
    base.setArray("arr", values, 2, int(values.size() / 2));
    const QString valid = base.serialize();

    // A fixed seed repeats the same mutations on each run, so a failure can be reproduced.
    QRandomGenerator rng(2015);
    // Characters with a meaning in the format, plus the two UTF-8 bytes of one accented letter.
    const QString alphabet = QString::fromUtf8("A_1[],= \"\\u.:-0\n\r\xc4\x8d");
    int accepted = 0, rejected = 0;
    for (int round = 0; round < 3000; ++round) {
        QString text = valid;
        // One to five edits, as the upper bound is exclusive. Each removes at most seven
        // characters, 35 in total, so the text cannot run empty and the random positions stay
        // valid.
        for (int m = int(rng.bounded(1, 6)); m > 0; --m) {
            const int at = int(rng.bounded(int(text.size())));
            switch (rng.bounded(3)) {
            case 0: text[at] = alphabet[int(rng.bounded(int(alphabet.size())))]; break;
            case 1: text.remove(at, int(rng.bounded(1, 8))); break;
            default: text.insert(at, text.mid(int(rng.bounded(int(text.size()))), int(rng.bounded(1, 12)))); break;
            }
        }
        SavedVars vars;
        (vars.overlay(text) ? accepted : rejected)++;
        // Even after a refused text, the lines that were accepted must form a text that reads
        // without error.
        SavedVars again;
        ASSERT_TRUE(again.overlay(vars.serialize())) << text.toStdString();
        EXPECT_EQ(again.serialize(), vars.serialize());
    }
    // If either count stayed at zero, the mutations would be exercising only one outcome.
    EXPECT_GT(accepted, 0);
    EXPECT_GT(rejected, 0);
}

TEST(SavedVars, FileReadAndAtomicWrite)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath("LOGIN.CFG");

    SavedVars defaults;
    defaults.set("user", Value("novak"));
    defaults.set("lang", Value("cs"));
    // Works on a copy, because the untouched defaults are needed again further down.
    SavedVars missing = defaults;
    EXPECT_FALSE(missing.read(path));
    EXPECT_FALSE(missing.errorText().isEmpty());
    expectSame(missing.value("user"), Value("novak"));

    SavedVars saved;
    saved.set("user", Value(QString::fromUtf8("Dvořák")));
    saved.setArray("last", {Value(QDate(2024, 5, 1)), Value(dec("1.10"))}, 2);
    ASSERT_TRUE(saved.write(path)) << saved.errorText().toStdString();
    saved.set("user", Value("svoboda"));
    ASSERT_TRUE(saved.write(path));  // replaces the file
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"LOGIN.CFG"});  // no temporary left

    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(f.readAll()), saved.serialize());
    // The same object is opened for writing below, which fails while it is still open.
    f.close();

    SavedVars read = defaults;
    ASSERT_TRUE(read.read(path)) << read.errorText().toStdString();
    expectSame(read.value("user"), Value("svoboda"));
    // The file holds no lang, so the default shows through.
    expectSame(read.value("lang"), Value("cs"));
    expectSame(read.var("last")->array[1], Value(dec("1.10")));

    // Writing does not create missing folders; it fails and leaves an error text.
    EXPECT_FALSE(saved.write(dir.filePath("no/such/folder/x.cfg")));
    EXPECT_FALSE(saved.errorText().isEmpty());

    // Bytes that are not UTF-8 and a broken line: the rest is still read.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // The bytes ff and fe cannot occur in UTF-8, but inside quotes they still leave a text value.
    // USER has no quotes, so that line fails and the default stays.
    f.write("LANG = \"\xff\xfe\"\nUSER = \xc3\n");
    f.close();
    SavedVars broken = defaults;
    EXPECT_FALSE(broken.read(path));
    EXPECT_EQ(broken.value("lang").type(), Value::Type::Text);
    expectSame(broken.value("user"), Value("novak"));
}
