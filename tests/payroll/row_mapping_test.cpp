// The computation's rows read from table rows: each member from its own field.

#include "payroll/compute/component_sums.h"
#include "payroll/compute/garnishments.h"
#include "payroll/tables/one_employee.h"
#include "payroll/tables/vyplaty_layout.h"

#include "platform/table/engine/session.h"
#include "platform/table/engine/workarea.h"

#include <gtest/gtest.h>

using namespace dufo;

namespace {
// The parse result is dereferenced without a check, so the text must be a number Decimal can read.
// Going through text keeps a fraction such as 8.10 exact, where a double would only come near it.
Decimal dec(const char* text) { return *Decimal::parse(QString::fromLatin1(text)); }
}  // namespace

// The decimal fields carry different values, so a member read from its neighbour's field fails:
// dhod taken from DDNU would give 6.5 instead of 5.25.
TEST(RowMapping, PermanentRowTakesEachField)
{
    // POHL_CELK is set to 99 although no member is compared with it: pohl_zbyt has to come out as
    // 16.03, so mixing up the two similar fields would show.
    const FieldRow row = FieldRow::ofTable(u"TRVDATA", {
        {"TRV_ID", Value(QStringLiteral("T1"))}, {"NEPLAT", true}, {"POPIS", Value(QStringLiteral("Exekuce"))},
        {"DPRAC", Value(Decimal(1234567890))}, {"DSTR", 2}, {"DSLM", 3}, {"DNAKL", 4},
        {"DHOD", Value(dec("5.25"))}, {"DDNU", Value(dec("6.5"))}, {"DPROC", Value(dec("7.75"))},
        {"DCENA", Value(dec("8.10"))}, {"DCASTKA", Value(dec("9.20"))}, {"DSRU", Value(QStringLiteral("123/0100"))},
        {"DSRS", 11}, {"DSRV", 12}, {"DSRK", 13}, {"POCITAT", true}, {"TRV_TYP", 2},
        {"DAT_DOR", Value(QDate(2025, 2, 14))}, {"VYZ_BEZNE", Value(dec("14.01"))},
        {"VYZ_NEDOPL", Value(dec("15.02"))}, {"POHL_CELK", 99}, {"POHL_ZBYT", Value(dec("16.03"))},
        {"RUCNE", true}});
    const TrvRow t = TrvRow::fromRow(row);
    EXPECT_EQ(t.trv_id, QStringLiteral("T1"));
    EXPECT_TRUE(t.neplat);
    EXPECT_EQ(t.popis, QStringLiteral("Exekuce"));
    EXPECT_EQ(t.dprac, 1234567890);
    EXPECT_EQ(t.dstr, 2);
    EXPECT_EQ(t.dslm, 3);
    EXPECT_EQ(t.dnakl, 4);
    EXPECT_EQ(t.dhod, dec("5.25"));
    EXPECT_EQ(t.ddnu, dec("6.5"));
    EXPECT_EQ(t.dproc, dec("7.75"));
    EXPECT_EQ(t.dcena, dec("8.10"));
    EXPECT_EQ(t.dcastka, dec("9.20"));
    EXPECT_EQ(t.dsru, QStringLiteral("123/0100"));
    EXPECT_EQ(t.dsrs, 11);
    EXPECT_EQ(t.dsrv, 12);
    EXPECT_EQ(t.dsrk, 13);
    EXPECT_TRUE(t.pocitat);
    EXPECT_EQ(t.trv_typ, 2);
    EXPECT_EQ(t.dat_dor, QDate(2025, 2, 14));
    EXPECT_EQ(t.vyz_bezne, dec("14.01"));
    EXPECT_EQ(t.vyz_nedopl, dec("15.02"));
    EXPECT_EQ(t.pohl_zbyt, dec("16.03"));
    EXPECT_TRUE(t.rucne);

    // Fields the row lacks read empty.
    const TrvRow bare = TrvRow::fromRow(FieldRow().with(u"dprac", Value(Decimal(5))));
    // The row was built with the name in lower case, while the table rows above use upper case;
    // both are found, so field names match whatever their case.
    EXPECT_EQ(bare.dprac, 5);
    // A missing number reads as 0, a missing text as empty and a missing date as an invalid QDate,
    // so a caller can't tell a missing field from an empty one.
    EXPECT_EQ(bare.dcastka, Decimal(0));
    EXPECT_TRUE(bare.trv_id.isEmpty());
    EXPECT_FALSE(bare.dat_dor.isValid());
}

TEST(RowMapping, WageRowOfAMonthlyRowAndOfASickPayItem)
{
    const FieldRow monthly = FieldRow::ofTable(u"MESDATA", {
        {"DPRAC", 7}, {"DSLM", 100}, {"DATOD", Value(QDate(2025, 3, 1))}, {"DATDO", Value(QDate(2025, 3, 31))},
        {"DHOD", Value(dec("160.5"))}, {"DDNU", Value(dec("20.5"))}, {"DPROC", Value(dec("25.5"))},
        {"DCENA", 1}, {"DCASTKA", Value(dec("30000.40"))}});
    const WageRow w = WageRow::fromRow(monthly);
    EXPECT_EQ(w.dprac, 7);
    EXPECT_EQ(w.dslm, 100);
    EXPECT_EQ(w.datod, QDate(2025, 3, 1));
    EXPECT_EQ(w.datdo, QDate(2025, 3, 31));
    EXPECT_EQ(w.dhod, dec("160.5"));
    EXPECT_EQ(w.ddnu, dec("20.5"));
    EXPECT_EQ(w.dproc, dec("25.5"));
    EXPECT_EQ(w.dcastka, dec("30000.40"));

    const FieldRow item = FieldRow::ofTable(u"NEMDATA", {
        {"DPRAC", 8}, {"DSLM", 641}, {"DATOD", Value(QDate(2025, 3, 3))}, {"DATDO", Value(QDate(2025, 3, 9))},
        {"HOD_CELKEM", Value(dec("24.5"))}, {"DDNU", Value(dec("7.5"))}, {"DPROC", Value(dec("60.5"))},
        {"DCASTKA", Value(dec("1234.50"))}});
    // One item may give several rows: with isolation dates and an amount for them the run also
    // yields a 651 row. This item has none of those fields, so exactly one row is due.
    const std::vector<WageRow> rows = sickPayRows(item);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].dprac, 8);
    EXPECT_EQ(rows[0].dslm, 641);
    EXPECT_EQ(rows[0].datod, QDate(2025, 3, 3));
    EXPECT_EQ(rows[0].datdo, QDate(2025, 3, 9));
    // A sick-pay item keeps its hours in HOD_CELKEM, not in DHOD as a monthly row does, yet both
    // end in the same member.
    EXPECT_EQ(rows[0].dhod, dec("24.5"));
    EXPECT_EQ(rows[0].ddnu, dec("7.5"));
    EXPECT_EQ(rows[0].dproc, dec("60.5"));
    EXPECT_EQ(rows[0].dcastka, dec("1234.50"));
}

TEST(RowMapping, ComputedRowIntoVyplatc)
{
    // The work area is used through a plain pointer obtained from this object's session, so the
    // sessions stay in scope to the end of the test.
    DataSessions sessions;
    WorkArea* v = cre_cur_v(sessions.defaultSession(), 1);
    ASSERT_TRUE(v);
    VyplRow r;
    r.dprac = 1234567890;
    r.dstr = 2;
    r.dnakl = 3;
    r.dslm = 4;
    r.dsku = QStringLiteral("T");
    r.datod = QDate(2025, 3, 1);
    r.datdo = QDate(2025, 3, 31);
    r.dhod = dec("5.25");
    r.ddnu = dec("6.5");
    r.dproc = dec("7.75");
    r.dcena = dec("8.10");
    r.dcastka = dec("9.20");
    r.dsru = QStringLiteral("123/0100");
    r.dsrs = 11;
    r.dsrv = 12;
    r.dsrk = 13;
    r.pocitat = true;
    r.rucne = true;
    r.trv_typ = 1;
    r.trv_id = QStringLiteral("T1");
    ASSERT_TRUE(appendVyplRow(*v, r));
    ASSERT_TRUE(v->goTop());
    auto num = [&](const char16_t* name) { return v->value(QStringView(name))->number(); };
    // Character columns are padded with blanks to their width, so the text is trimmed before it is
    // compared.
    auto text = [&](const char16_t* name) { return v->value(QStringView(name))->text().trimmed(); };
    EXPECT_EQ(num(u"DPRAC"), Decimal(1234567890));
    EXPECT_EQ(num(u"DSTR"), Decimal(2));
    EXPECT_EQ(num(u"DNAKL"), Decimal(3));
    EXPECT_EQ(num(u"DSLM"), Decimal(4));
    EXPECT_EQ(text(u"DSKU"), QStringLiteral("T"));
    EXPECT_EQ(v->value(u"DATOD")->date(), QDate(2025, 3, 1));
    EXPECT_EQ(v->value(u"DATDO")->date(), QDate(2025, 3, 31));
    EXPECT_EQ(num(u"DHOD"), dec("5.25"));
    EXPECT_EQ(num(u"DDNU"), dec("6.5"));
    EXPECT_EQ(num(u"DPROC"), dec("7.75"));
    EXPECT_EQ(num(u"DCENA"), dec("8.10"));
    EXPECT_EQ(num(u"DCASTKA"), dec("9.20"));
    EXPECT_EQ(text(u"DSRU"), QStringLiteral("123/0100"));
    EXPECT_EQ(num(u"DSRS"), Decimal(11));
    EXPECT_EQ(num(u"DSRV"), Decimal(12));
    EXPECT_EQ(num(u"DSRK"), Decimal(13));
    EXPECT_TRUE(v->value(u"POCITAT")->logical());
    EXPECT_TRUE(v->value(u"RUCNE")->logical());
    EXPECT_EQ(num(u"TRV_TYP"), Decimal(1));
    EXPECT_EQ(text(u"TRV_ID"), QStringLiteral("T1"));
    // A column the computed row does not fill stays blank.
    QByteArray record;
    ASSERT_TRUE(v->table().readRecord(1, record));
    // The first byte of a DBF record is its deletion mark, so the fields start at 1. Adding the
    // widths of the columns before DPRUM gives the place of DPRUM.
    int offset = 1;
    for (const FieldDef& f : v->fields()) {
        if (f.name == QStringLiteral("DPRUM"))
            break;
        offset += f.width;
    }
    // The raw bytes are compared because a blank number and a written zero can read as the same
    // value: a stored zero would leave a digit among the ten blanks.
    EXPECT_EQ(record.mid(offset, 10), QByteArray(10, ' '));
}
