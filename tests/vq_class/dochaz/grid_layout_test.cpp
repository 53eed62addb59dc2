/*
 * Checks the functions that turn a grid's layout, sorting and field definitions into text and
 * back. They work on plain values, so no table, window or dialog is set up.
 */
#include "vq_class/dochaz/grid_layout.h"

#include <gtest/gtest.h>

using namespace dufo;
using namespace dufo::dochaz;

TEST(GridLayout, ValueRoundTripsAndForeignItemsAreIgnored)
{
    // A column has no number of its own here: the place in the list is its identity, so the first
    // entry is written as Column1 and the second as Column2.
    const QList<ColumnLayout> saved = {{2, 80, true}, {1, 120, false}};
    const QString value = layoutValue(saved);
    EXPECT_EQ(value, u"this.Column1.ColumnOrder;2#this.Column1.Width;80#this.Column1.Visible;.T.#"
                     u"this.Column2.ColumnOrder;1#this.Column2.Width;120#this.Column2.Visible;.F.#"_qs);

    // Starts from values that differ from the saved ones, so a property that was not applied would
    // show.
    QList<ColumnLayout> back = {{1, 75, true}, {2, 75, true}};
    applyLayoutValue(value, back);
    ASSERT_EQ(back.size(), 2);
    EXPECT_EQ(back[0].order, 2);
    EXPECT_EQ(back[0].width, 80);
    EXPECT_TRUE(back[0].visible);
    EXPECT_EQ(back[1].order, 1);
    EXPECT_FALSE(back[1].visible);

    // Items naming no column of this grid, other properties, stray text or bad numbers change
    // nothing; blanks around items and the value's case of ".t." do not matter.
    QList<ColumnLayout> cols = {{1, 75, true}, {2, 75, false}};
    // Column01 isn't accepted as Column1. Order 7 is refused in a grid of two columns, and so is
    // width -5. "33px" counts by its leading digits, so the last item sets the width to 33.
    applyLayoutValue(u"this.Column3.Width;10#this.Column0.Width;10#this.Column1.FontSize;20#"
                     u"this.Column01.Width;10#Column1.Width;10#this.Column1.Width#garbage;;#"
                     u"this.Column1.ColumnOrder;7#this.Column1.Width;-5#"
                     u" this.Column2.Visible; .t. #this.Column1.Width;33px"_qs,
                     cols);
    EXPECT_EQ(cols[0].order, 1);
    EXPECT_EQ(cols[0].width, 33);
    EXPECT_TRUE(cols[0].visible);
    EXPECT_EQ(cols[1].order, 2);
    EXPECT_EQ(cols[1].width, 75);
    EXPECT_TRUE(cols[1].visible);
}

TEST(GridLayout, SortHeaders)
{
    // The mark is two characters, "< " or "> ", picked by the last flag and present only when the
    // first flag is set. An old mark is replaced, not doubled, and the header is cut to 30
    // characters.
    EXPECT_EQ(sortHeader(u"Příjmení     "_qs, true, false), u"< Příjmení     "_qs);
    EXPECT_EQ(sortHeader(u"< Příjmení     "_qs, true, true), u"> Příjmení     "_qs);
    EXPECT_EQ(sortHeader(u"> Příjmení"_qs, false, false), u"Příjmení"_qs);
    EXPECT_EQ(sortHeader(QString(40, u'a'), false, false), QString(30, u'a'));
    // A leading "<" takes the character after it along, whatever that is, so nothing remains of
    // "<x".
    EXPECT_EQ(withoutSortIndicator(u"<x"_qs), u""_qs);
    EXPECT_EQ(withoutSortIndicator(u"Jméno"_qs), u"Jméno"_qs);
}

// N(w,0) masks have w nines: a column of N(3,0) shows 400.
TEST(GridLayout, FieldMasks)
{
    const struct {
        FieldDef field;
        const char* mask;
    } cases[] = {
        {{u"A"_qs, 'N', 3, 0}, "999"},
        {{u"A"_qs, 'N', 10, 2}, "9999999.99"},
        {{u"A"_qs, 'F', 6, 1}, "9999.9"},
        {{u"A"_qs, 'C', 4, 0}, "XXXX"},
        {{u"A"_qs, 'D', 8, 0}, "99.99.9999"},
        {{u"A"_qs, 'I', 4, 0}, "999999999999"},
        {{u"A"_qs, 'L', 1, 0}, ""},
        {{u"A"_qs, 'M', 4, 0}, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(fieldMask(c.field), QString::fromLatin1(c.mask)) << c.field.type << c.field.width;
}

TEST(GridLayout, MaskedNumbers)
{
    // A number that doesn't fit is shown as asterisks, as many as the mask has places. The minus
    // sign needs a place too: -40 fits in "999", -400 does not. The mask's point comes out as a
    // comma and surplus decimals are rounded, 1234.565 to 1234,57. An empty mask sets no limit.
    EXPECT_EQ(maskedNumber(fieldMask({u"A"_qs, 'N', 3, 0}), Decimal(400)), u"400"_qs);
    EXPECT_EQ(maskedNumber(u"99"_qs, Decimal(400)), u"**"_qs);
    EXPECT_EQ(maskedNumber(u"999"_qs, Decimal(-40)), u"-40"_qs);
    EXPECT_EQ(maskedNumber(u"999"_qs, Decimal(-400)), u"***"_qs);
    EXPECT_EQ(maskedNumber(u"9999.99"_qs, *Decimal::parse(u"1234.565")), u"1234,57"_qs);
    EXPECT_EQ(maskedNumber(QString(), *Decimal::parse(u"1234.5")), u"1234,5"_qs);
}

TEST(GridLayout, SortableFieldsAndDataCaptions)
{
    // A field is sortable when it equals a tag's name or its whole expression, ignoring case and
    // outer blanks. PRIJMENI is only a part of an expression, so it doesn't qualify.
    const std::vector<TagDef> tags = {{u"CPRI"_qs, u"cpri"_qs, {}}, {u"JMENA"_qs, u"PRIJMENI + JMENO"_qs, {}},
                                      {u"X"_qs, u" cstr "_qs, {}}};
    EXPECT_TRUE(sortableField(u"cpri"_qs, tags));
    EXPECT_TRUE(sortableField(u"JMENA"_qs, tags));
    EXPECT_TRUE(sortableField(u"CSTR"_qs, tags));
    EXPECT_FALSE(sortableField(u"PRIJMENI"_qs, tags));

    // The steps below add one source of the caption at a time: the known name of the field in the
    // given table, else the field's own name in capitals; a mask field overrides that, and the
    // column's own caption, trimmed, wins over all.
    ColumnData c;
    c.field = u"cpri"_qs;
    c.alias = u"P"_qs;
    EXPECT_EQ(dataCaption(c, u"PRAC"_qs), u"Příjmení"_qs);
    EXPECT_EQ(dataCaption(c, u"NEZNAMA"_qs), u"CPRI"_qs);
    c.maskAlias = u"PRAC"_qs;
    c.maskField = u"CJME"_qs;
    EXPECT_EQ(dataCaption(c, u"NEZNAMA"_qs), u"Jméno"_qs);
    c.caption = u"  Vlastní  "_qs;
    EXPECT_EQ(dataCaption(c, u"PRAC"_qs), u"Vlastní"_qs);
}
