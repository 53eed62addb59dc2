/*
 * Runs hledej on a small cursor of names with a scripted prompt in place of the dialog, and checks
 * which record the pointer ends on. A search takes one answer, a direction and a value, from the
 * prompt, then moves the cursor or leaves it and reports through hledani_nasel. The recorded
 * request shows what the user would be offered. A miss leaves the pointer where it was, so an
 * unchanged record number has to be read together with hledani_nasel.
 */
#include "vq_class/search/hledej.h"

#include "platform/table/engine/session.h"
#include "vq_class/app_state.h"
#include "vq_class/vq_proc.h"

#include <gtest/gtest.h>

using namespace dufo;
using search::Direction;

namespace {

// Answers as scripted and records what it was asked.
struct ScriptedPrompt : search::Prompt {
    QList<search::Request> asked;
    QList<search::Answer> answers;
    search::Answer ask(AppState&, const search::Request& r) override
    {
        asked << r;
        // With the script used up the answer has no direction, which hledej takes as a cancel;
        // searches that only inspect the request rely on this.
        return answers.isEmpty() ? search::Answer{} : answers.takeFirst();
    }
};

struct Search : ::testing::Test {
    ui::ScriptedDialogs dialogs;
    AppState app;
    ScriptedPrompt prompt;
    WorkArea* prac = nullptr;

    void SetUp() override
    {
        app.dialogs = &dialogs;
        // A window's session: deleted rows hidden.
        DataSession& s = app.sessions->create(SessionSettings::window());
        app.vq->datses = s.id();
        app.vq->hledejDialog = &prompt;
        prac = s.createCursor(QStringLiteral("PRAC"), {{QStringLiteral("CPRI"), 'N', 6, 0},
                                                       {QStringLiteral("PRIJMENI"), 'C', 25, 0},
                                                       {QStringLiteral("DNAR"), 'D', 8, 0}});
        ASSERT_TRUE(prac);
        // Record numbers follow the order of the rows and differ from CPRI: CPRI 12 is record 3
        // and CPRI 7 is record 6. The tests compare record numbers.
        const struct { int cpri; const char* name; QDate born; } rows[] = {
            {1, "Novák", {1980, 1, 2}},
            {2, "Dvořáková-Procházková", {1975, 5, 6}},
            {12, "Nováková", {1990, 3, 4}},
            {112, "Veselý X' OR .T.", {1980, 1, 2}},
            {5, "Novotný", {2001, 7, 8}},  // deleted below
            {7, "Černý", {1999, 9, 9}},
        };
        for (const auto& r : rows)
            ASSERT_TRUE(prac->append({{0, Value(Decimal(r.cpri))}, {1, Value(QString::fromUtf8(r.name))}, {2, Value(r.born)}}));
        // Deletion only marks the row, so Černý keeps record number 6. The pointer then goes back
        // to 1 as the common starting point.
        ASSERT_TRUE(prac->go(5));
        ASSERT_TRUE(prac->deleteRecord());
        ASSERT_TRUE(prac->go(1));
    }
    // One search with the scripted answer; the record number after it.
    qint64 find(const QString& type, const QString& field, Direction d, const Value& v, const QString& mask = QString())
    {
        prompt.answers << search::Answer{d, v};
        hledej(*app.vq, type, field, QString(), mask, QStringLiteral(" "));
        return prac->recno();
    }
};

}  // namespace

TEST_F(Search, OffersTheCurrentValueThenTheLastTypedOneOfThatField)
{
    ASSERT_TRUE(prac->go(2));
    prompt.answers << search::Answer{std::nullopt, Value(QStringLiteral("zk"))};
    hledej(*app.vq, QStringLiteral("C"), QStringLiteral("prac.prijmeni"), QStringLiteral("Příjmení:"), QString(), QString());
    ASSERT_EQ(prompt.asked.size(), 1);
    // No mask: twelve capitals, the value cut to 15 characters and trimmed; "K" added to the format.
    EXPECT_EQ(prompt.asked[0].start, Value(QStringLiteral("Dvořáková-Proch")));
    EXPECT_EQ(prompt.asked[0].mask, QStringLiteral("!!!!!!!!!!!!"));
    EXPECT_EQ(prompt.asked[0].format, QStringLiteral("K"));
    EXPECT_EQ(prompt.asked[0].label, QStringLiteral("Příjmení:"));
    // Cancel: the record stays, the field and the typed value are remembered.
    EXPECT_EQ(prac->recno(), 2);
    EXPECT_FALSE(app.vq->hledani_nasel);
    EXPECT_EQ(app.vq->hlpole, QStringLiteral("prac.prijmeni"));
    EXPECT_EQ(app.vq->hlhodnota, Value(QStringLiteral("zk")));

    // The script is empty, so this is a cancel too. The field name equals the remembered hlpole,
    // so zk is offered instead of the record's own name, and the long mask is cut to 15 positions.
    hledej(*app.vq, QStringLiteral("C"), QStringLiteral("prac.prijmeni"), QString(), QStringLiteral("XXXXXXXXXXXXXXXXXXXX"), QStringLiteral("!"));
    EXPECT_EQ(prompt.asked[1].start, Value(QStringLiteral("zk")));
    EXPECT_EQ(prompt.asked[1].mask, QStringLiteral("XXXXXXXXXXXXXXX"));
    EXPECT_EQ(prompt.asked[1].format, QStringLiteral("!K"));

    // Another field offers its own value; a remembered value of another kind is not offered.
    hledej(*app.vq, QStringLiteral("N"), QStringLiteral("cpri"), QString(), QStringLiteral("999999"), QString());
    EXPECT_EQ(prompt.asked[2].start, Value(Decimal(2)));
    app.vq->hlpole = QStringLiteral("prijmeni");
    // The field matches, but a number cannot start a text search, so the name is read from the
    // record again, this time padded to the full 25 characters of the column: 21 characters plus 4
    // blanks.
    app.vq->hlhodnota = Value(Decimal(5));
    hledej(*app.vq, QStringLiteral("C"), QStringLiteral("prijmeni"), QString(), QStringLiteral("XXXXX"), QString());
    // A mask of 1 to 15 positions leaves the value untouched.
    EXPECT_EQ(prompt.asked[3].start, Value(QStringLiteral("Dvořáková-Procházková    ")));
    EXPECT_EQ(prompt.asked[3].mask, QStringLiteral("XXXXX"));
}

// FromTop begins at record 1 whatever the current record is, Next begins one after it and Back one
// before it. With nov matching records 1 and 3, the pointer goes 3, 1, 3, 3, 1, 1, and the
// repeated numbers are misses.
TEST_F(Search, DirectionsStartWhereTheButtonSaysAndNeverTestTheCurrentRecord)
{
    const QString nov = QStringLiteral("nov");
    ASSERT_TRUE(prac->go(3));
    EXPECT_EQ(find("C", "prijmeni", Direction::FromTop, nov), 1);  // the first record itself
    EXPECT_TRUE(app.vq->hledani_nasel);
    EXPECT_EQ(find("C", "prijmeni", Direction::Next, nov), 3);
    // Record 5 (Novotný) is deleted: never found.
    EXPECT_EQ(find("C", "prijmeni", Direction::Next, nov), 3);
    EXPECT_FALSE(app.vq->hledani_nasel);
    EXPECT_EQ(dialogs.waitTexts(), QStringList{QStringLiteral("Nenašel jsem")});
    EXPECT_EQ(find("C", "prijmeni", Direction::Back, nov), 1);
    EXPECT_EQ(find("C", "prijmeni", Direction::Back, nov), 1);
    EXPECT_FALSE(app.vq->hledani_nasel);

    // "další" on the last record: nothing found, the record stays; a message box when asked for.
    app.vq->Messagebox_Hledani = true;
    ASSERT_TRUE(prac->go(6));
    EXPECT_EQ(find("C", "prijmeni", Direction::Next, QStringLiteral("Černý")), 6);
    ASSERT_EQ(dialogs.messages().size(), 1);
    EXPECT_EQ(dialogs.messages()[0].box.text, QStringLiteral("Nenašel jsem."));
    EXPECT_EQ(dialogs.messages()[0].box.caption, QStringLiteral("Upozornění ..."));
    EXPECT_EQ(dialogs.messages()[0].box.icon, ui::Icon::Exclamation);
    // This switch wins over Messagebox_Hledani: the miss below adds neither a message nor a wait
    // text.
    app.vq->Vypni_hlaseni_hledani = true;
    EXPECT_EQ(find("C", "prijmeni", Direction::Back, QStringLiteral("zzz")), 6);
    EXPECT_EQ(dialogs.messages().size(), 1);
    EXPECT_EQ(dialogs.waitTexts().size(), 2);
}

TEST_F(Search, TextIsFoundInsideCaseBlindAndWithItsAccentsUnlessToldOtherwise)
{
    // Blanks around the typed text are dropped and case is ignored, so roch is found inside
    // Procházková.
    EXPECT_EQ(find("C", "prijmeni", Direction::FromTop, QStringLiteral(" ROCH ")), 2);
    EXPECT_EQ(find("C", "prijmeni", Direction::FromTop, QStringLiteral("ovak")), 2);  // not found: stays
    EXPECT_FALSE(app.vq->hledani_nasel);
    EXPECT_EQ(find("C", "prijmeni", Direction::FromTop, QStringLiteral("cerny")), 2);
    EXPECT_FALSE(app.vq->hledani_nasel);
    app.vq->hledani_bez_diakritiky = true;
    EXPECT_EQ(find("C", "prijmeni", Direction::FromTop, QStringLiteral("cerny")), 6);
    EXPECT_EQ(find("C", "prijmeni", Direction::FromTop, QStringLiteral("ovaKOva")), 3);
    // Limits a match to the start of the field: ovak is inside Novak but begins no name, while
    // dvorak begins record 2.
    app.vq->hledej_dle_pocatku = true;
    EXPECT_EQ(find("C", "prijmeni", Direction::FromTop, QStringLiteral("ovak")), 3);  // not at the start
    EXPECT_FALSE(app.vq->hledani_nasel);
    EXPECT_EQ(find("C", "prijmeni", Direction::FromTop, QStringLiteral("dvorak")), 2);
    EXPECT_TRUE(app.vq->hledani_nasel);
}

TEST_F(Search, TypedValueIsOnlyEverComparedAsAValue)
{
    // Numbers and dates by equality: 12 finds 12, not 112 or 1.
    EXPECT_EQ(find("N", "cpri", Direction::FromTop, Value(Decimal(12))), 3);
    EXPECT_EQ(find("N", "cpri", Direction::Next, Value(Decimal(12))), 3);
    EXPECT_FALSE(app.vq->hledani_nasel);
    EXPECT_EQ(find("D", "dnar", Direction::Next, Value(QDate(1980, 1, 2))), 4);
    // Text that looks like an expression is text: found only where it stands.
    EXPECT_EQ(find("C", "prijmeni", Direction::FromTop, QStringLiteral("X' OR .T.")), 4);
    // Were this text evaluated, .T. would hold for the first record and the pointer would go to 1.
    // Staying on 4 with a miss shows that it is compared as characters.
    EXPECT_EQ(find("C", "prijmeni", Direction::FromTop, QStringLiteral("\" OR .T. OR \"")), 4);
    EXPECT_FALSE(app.vq->hledani_nasel);
    EXPECT_EQ(find("C", "prijmeni", Direction::FromTop, QStringLiteral("&x")), 4);
    EXPECT_FALSE(app.vq->hledani_nasel);
}

TEST_F(Search, SearchesTheNamedAliasAndNothingWithoutAField)
{
    DataSession& s = app.vq->session();
    WorkArea* other = s.createCursor(QStringLiteral("JINA"), {{QStringLiteral("KOD"), 'C', 5, 0}});
    ASSERT_TRUE(other->append({{0, Value(QStringLiteral("A"))}}));
    ASSERT_TRUE(other->append({{0, Value(QStringLiteral("B"))}}));
    ASSERT_TRUE(other->goTop());
    ASSERT_TRUE(prac->go(1));
    prompt.answers << search::Answer{Direction::FromTop, Value(QStringLiteral("nov"))};
    hledej(*app.vq, QStringLiteral("C"), QStringLiteral("prijmeni"), QString(), QString(), QString(), Value(), QStringLiteral("prac"));
    EXPECT_EQ(prac->recno(), 1);
    EXPECT_EQ(other->recno(), 1);
    prompt.answers << search::Answer{Direction::Next, Value(QStringLiteral("nov"))};
    hledej(*app.vq, QStringLiteral("C"), QStringLiteral("prijmeni"), QString(), QString(), QString(), Value(), QStringLiteral("prac"));
    EXPECT_EQ(prac->recno(), 3);

    const int asked = prompt.asked.size();
    // Neither cursor has a field neni, so hledej returns before asking and the count stays the
    // same.
    hledej(*app.vq, QStringLiteral("C"), QStringLiteral("neni"), QString(), QString(), QString());
    EXPECT_EQ(prompt.asked.size(), asked);
}

TEST(SearchText, AccentTableAndEntryValues)
{
    // The table is not symmetrical: Ť becomes T but ť is kept, and ď, Ď, ó and Ó pass through
    // unchanged.
    EXPECT_EQ(search::stripAccents(QStringLiteral("ÁČÉĚŇŘŠŤÚŮŽÍÝ áčéěňřšúůžíý ďĎťóÓ")),
              QStringLiteral("ACEENRSTUUZIY aceenrsuuziy ďĎťóÓ"));
    // The accent table comes before the capitals: ť stays and so differs from T.
    EXPECT_FALSE(search::textMatches(QStringLiteral("Žluťoučký"), QStringLiteral("zlutou"), false, true));
    EXPECT_TRUE(search::textMatches(QStringLiteral("Žluťoučký"), QStringLiteral("zluť"), false, true));
    // Blank text trims to nothing, which any string would contain, so it has to be refused as a
    // match.
    EXPECT_FALSE(search::textMatches(QStringLiteral("abc"), QStringLiteral("  "), false, false));
    // The second argument supplies the type to read the text as. For a number the grouping blank
    // is dropped and the comma is the decimal point; for a date a blank mask gives the null date.
    EXPECT_EQ(search::entryValue(QStringLiteral("1 250,5"), Value(Decimal(0))), Value(Decimal::parse(u"1250.5").value()));
    EXPECT_EQ(search::entryValue(QStringLiteral("02.01.1980"), Value(QDate())), Value(QDate(1980, 1, 2)));
    EXPECT_EQ(search::entryValue(QStringLiteral("  .  .    "), Value(QDate())), Value(QDate()));
    EXPECT_EQ(search::entryText(Value(Decimal::parse(u"12.50").value())), QStringLiteral("12,50"));
}

TEST_F(Search, DeletedRowsAreNotFoundEvenWhereTheSessionShowsThem)
{
    // Lets the session show record 5, so the miss below comes from the search's own regard for the
    // deleted mark and not from the session's filter.
    app.vq->session().settings().deletedHidden = false;
    ASSERT_TRUE(prac->go(1));
    EXPECT_EQ(find("C", "prijmeni", Direction::FromTop, QStringLiteral("novotn")), 1);
    EXPECT_FALSE(app.vq->hledani_nasel);
    EXPECT_EQ(find("N", "cpri", Direction::Next, Value(Decimal(7))), 6);
    EXPECT_EQ(find("N", "cpri", Direction::Back, Value(Decimal(12))), 3);
}
