// Fixed records for the banks: positions, widths, alignment, and the refusals.

#include "vq_class/export/authority/fixed_records.h"

#include <gtest/gtest.h>

using namespace dufo;
using namespace dufo::authority;

namespace {
// Positions are columns counted from 1, which is why position 0 is among the refusals. A field at
// position 14 with width 8 fills columns 14 to 21.
FixedField field(const char* name, int pos, int width, Align a = Align::Left, QChar pad = QLatin1Char(' '))
{
    return {QString::fromLatin1(name), pos, width, a, pad};
}
}  // namespace

TEST(FixedRecords, FieldsStandAtTheirPositionsPaddedAndAligned)
{
    FixedRecordFile f(CodePage::Windows1250, "\r\n");
    // Given out of order; the gap at columns 4-5 is blanks.
    ASSERT_TRUE(f.record({{field("castka", 14, 8, Align::Right, QLatin1Char('0')), QStringLiteral("12345")},
                          {field("druh", 1, 3), QStringLiteral("UHR")},
                          {field("jmeno", 6, 8), QStringLiteral("Čížek")}}));
    // A record ends with its last field and is not filled to the length of the record before it:
    // "K" padded to width 3 is the whole line.
    ASSERT_TRUE(f.record({{field("druh", 1, 3), QStringLiteral("K")}}));
    // The literal is split after \x9E because the "e" that follows would otherwise be read as
    // another hex digit. The amount 12345 is right-aligned in 8 columns and filled with zeros to
    // 00012345.
    EXPECT_EQ(f.bytes(), QByteArray("UHR  \xC8\xED\x9E" "ek   00012345\r\nK  \r\n"));

    FixedRecordFile lf(CodePage::Utf8, "\n");
    // Column 1 belongs to no field and is blank. The field then puts "7" at the right of columns 2
    // to 4, which makes three blanks in all.
    ASSERT_TRUE(lf.record({{field("a", 2, 3, Align::Right), QStringLiteral("7")}}));
    EXPECT_EQ(lf.bytes(), QByteArray("   7\n"));
}

TEST(FixedRecords, RefusesWhatWouldBeCutOrLostNamingTheField)
{
    struct Case {
        const char* what;
        QList<FixedValue> values;
        QString named;
    };
    // In the overlap case field a holds columns 1 to 4 and b starts at 3, so the later field is
    // the one named.
    const QList<Case> cases = {
        {"too long", {{field("ucet", 1, 4), QStringLiteral("123456")}}, QStringLiteral("ucet")},
        {"overlap", {{field("a", 1, 4), QStringLiteral("1")}, {field("b", 3, 2), QStringLiteral("2")}}, QStringLiteral("b")},
        {"outside the code page", {{field("nazev", 1, 10), QString(QChar(0x4E2D))}}, QStringLiteral("nazev")},
        {"position 0", {{field("z", 0, 2), QStringLiteral("1")}}, QStringLiteral("z")},
    };
    for (const Case& c : cases) {
        FixedRecordFile f;
        // A good record goes in first, so the comparison below shows that a refused record adds no
        // bytes and leaves the earlier ones as they were.
        ASSERT_TRUE(f.record({{field("ok", 1, 2), QStringLiteral("OK")}}));
        const QByteArray before = f.bytes();
        EXPECT_FALSE(f.record(c.values)) << c.what;
        EXPECT_TRUE(f.error().contains(c.named)) << c.what << ": " << f.error().toStdString();
        EXPECT_EQ(f.bytes(), before) << c.what;
    }
}
