// The container derived from the data dictionary: its tables, relations, captions and masks.

#include "vq_class/container/container.h"

#include "platform/table/engine/session.h"
#include "platform/table/engine/workarea.h"

#include <gtest/gtest.h>

using namespace dufo;

// Asks the container for relations, tables, captions and masks by name and compares the answers
// with fixed expectations. Related fields must agree in type and decimals, table names must come
// sorted, and masks must follow from a field's type and size. The relations are checked twice,
// first as a list and then as the RELACE work area that zjisti_relace fills in a session made for
// the test.
TEST(Container, RelationsPairFieldsOfTheSameTypeAndWidthInContainerTables)
{
    ASSERT_FALSE(container::relations().isEmpty());
    for (const container::Relation& r : container::relations()) {
        SCOPED_TRACE((r.table + u'.' + r.field + u'>' + r.relatedTable + u'.' + r.relatedField).toStdString());
        const std::optional<FieldSpec> a = container::field(r.table, r.field);
        const std::optional<FieldSpec> b = container::field(r.relatedTable, r.relatedField);
        // A field that is not found gives an empty optional, so the test stops here before the two
        // are dereferenced.
        ASSERT_TRUE(a && b);
        EXPECT_EQ(a->type, b->type);
        EXPECT_EQ(a->decimals, b->decimals);
    }
    EXPECT_EQ(container::relationsOf(u"mesdata").size(), 2);

    // RELACE holds the same pairs, made again on each call.
    DataSessions sessions;
    DataSession& s = *sessions.session(1);
    for (int pass = 0; pass < 2; ++pass) {
        WorkArea* relace = container::zjisti_relace(s);
        ASSERT_TRUE(relace);
        EXPECT_EQ(relace->recordCount(), std::uint32_t(container::relations().size()));
        // Nothing moves the record pointer before this read, so the call has to leave RELACE on
        // its first record.
        EXPECT_EQ(relace->value(u"TAB_REL")->text().trimmed(), container::relations().first().relatedTable);
        EXPECT_FALSE(relace->value(u"POUZITO")->logical());
    }
    EXPECT_TRUE(container::relationsOf(u"STR").isEmpty());
}

TEST(Container, TablesAreTheCompanyTablesWithoutTheSavedFiltersAndViews)
{
    QStringList names;
    for (const container::TableInfo& t : container::tables())
        names << t.name;
    EXPECT_TRUE(names.contains(u"PRAC"_qs));
    for (const char* out : {"UZIVATEL", "FIRMY", "PRG_NAST", "FILTRY", "POHLEDY"})
        EXPECT_FALSE(names.contains(QString::fromLatin1(out))) << out;
    // Sorting a copy checks the order without fixing the whole list of names here.
    QStringList sorted = names;
    sorted.sort();
    EXPECT_EQ(names, sorted);
    EXPECT_FALSE(container::qualified(u"FILTRY.NAZEV"));
    EXPECT_FALSE(container::qualified(u"PRAC.CCIS.X"));
    EXPECT_EQ(container::qualified(u" prac.ccis ")->qualified(), u"PRAC.CCIS"_qs);
}

TEST(Container, CaptionsAndInputMasks)
{
    EXPECT_EQ(container::property(u"PRAC", u"CPRI", u""), u"Příjmení"_qs);
    EXPECT_EQ(container::property(u"STR", u"SNAZ", u"caption"), u"SNAZ"_qs);  // no description
    EXPECT_EQ(container::property(u"PRAC", u"NIC", u""), QString());
    const struct {
        FieldSpec field;
        const char* mask;
    } cases[] = {
        {{u"A"_qs, 'C', 4, 0, {}}, "XXXX"},
        {{u"A"_qs, 'N', 3, 0, {}}, "999"},  // 400 fits
        {{u"A"_qs, 'N', 12, 2, {}}, "999999999.99"},
        {{u"A"_qs, 'D', 8, 0, {}}, "99.99.9999"},
        {{u"A"_qs, 'I', 4, 0, {}}, "999999999999"},
        {{u"A"_qs, 'L', 1, 0, {}}, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(container::inputMask(c.field), QString::fromLatin1(c.mask)) << c.field.type << c.field.width;
}
