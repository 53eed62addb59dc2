// A notice from the card into the batch being prepared: a new batch, the first open batch, the
// numbering with deleted batches, one notice per employee and batch, a locked batch, the checks'
// question, the validity date, and the notices that a dropped edit leaves behind.

#include "employees/registration/hl_cssz.h"
#include "employees/employee_tables.h"

#include "platform/table/engine/table.h"

using namespace dufo;
using namespace dufo::employees;

namespace {

struct Registration : test::EmployeeTables {
    WorkArea* cssz = nullptr;
    WorkArea* csszp = nullptr;
    WorkArea* prac = nullptr;
    WorkArea* pracCssz = nullptr;
    CardNoticeRules rules;

    void SetUp() override
    {
        EmployeeTables::SetUp();
        cssz = table("CSSZ", {tag("DAVKA")}, {});
        csszp = table("CSSZP", {{QStringLiteral("DPRAC"), QStringLiteral("STR(DAVKA)+STR(PRAC)")}}, {});
        prac = table("PRAC", {tag("CCIS")},
                     {{{"CCIS", Value(Decimal(12))}, {"CPRI", Value(QStringLiteral("Nováková"))}, {"CJME", Value(QStringLiteral("Jana"))},
                       {"CSTAV", Value(QStringLiteral("vdaná"))}, {"CRODC", Value(QStringLiteral("855612/1234"))}}},
                     true);
        pracCssz = table("PRAC_CSSZ", {tag("CCIS")},
                         {{{"CCIS", Value(Decimal(12))}, {"JB_REL", Value(QStringLiteral("1"))}, {"JB_PER", Value(QStringLiteral("CZ"))}}},
                         true);
    }
    HlCsszResult click(int action, std::function<QDate(const QString&, const QDate&)> inputdat = {})
    {
        return hl_cssz(*app.vq, session(), rules, {action, 12, app.uz_datum, std::move(inputdat)});
    }
    void addBatch(int davka, int stav, bool deleted = false)
    {
        Table& t = cssz->table();
        const auto r = t.append({{t.fieldIndex(u"DAVKA"), Value(Decimal(davka))}, {t.fieldIndex(u"STAV"), Value(Decimal(stav))}});
        ASSERT_TRUE(r);
        if (deleted) {
            ASSERT_TRUE(t.setDeleted(*r, true));
        }
    }
};

}  // namespace

TEST_F(Registration, FirstClickCreatesBatchOne)
{
    const HlCsszResult r = click(1);
    ASSERT_TRUE(r.stored);
    EXPECT_EQ(r.davka, 1);
    Table& b = cssz->table();
    ASSERT_EQ(b.recordCount(), 1u);
    EXPECT_EQ(stored(b, 1, "POZNAMKA").text().trimmed(), QStringLiteral("Dávka z 14.03.2025"));
    EXPECT_EQ(stored(b, 1, "CSTAV").text().trimmed(), QStringLiteral("ZALOŽENO"));
    EXPECT_EQ(stored(b, 1, "VERZE").number(), Decimal(3));
    EXPECT_EQ(stored(b, 1, "DAT_ZAL").date(), app.uz_datum);
    Table& n = csszp->table();
    ASSERT_EQ(n.recordCount(), 1u);
    EXPECT_EQ(stored(n, 1, "DAVKA").number(), Decimal(1));
    EXPECT_EQ(stored(n, 1, "ACT").number(), Decimal(1));
    EXPECT_EQ(stored(n, 1, "VERZE").number(), Decimal(3));
    EXPECT_EQ(stored(n, 1, "CLS_MAL").text(), QStringLiteral("Ž"));
    EXPECT_EQ(stored(n, 1, "CLS_STA").number(), Decimal(2));
    EXPECT_EQ(stored(n, 1, "CL_BNO").text().trimmed(), QStringLiteral("8556121234"));
    EXPECT_FALSE(stored(n, 1, "FRO").date().isValid());
    EXPECT_EQ(dialogs.lastText(), QStringLiteral("Hlášení bylo uloženo do dávky č.: 1"));
    EXPECT_FALSE(b.isRecordLocked(1));
}

// The first open batch in stored order takes the notice; a new batch counts deleted ones too.
TEST_F(Registration, WhichBatch)
{
    addBatch(4, 2);
    addBatch(3, 0);
    addBatch(2, 0);
    EXPECT_EQ(click(2).davka, 3);

    Table& b = cssz->table();
    for (std::uint32_t r = 1; r <= 3; ++r)
        ASSERT_TRUE(b.replace(r, {{b.fieldIndex(u"STAV"), Value(Decimal(1))}}));
    addBatch(9, 1, true);
    EXPECT_EQ(click(2).davka, 10);
}

// One notice per employee and batch, whatever the action; a locked batch is refused.
TEST_F(Registration, RefusedClicks)
{
    ASSERT_TRUE(click(1).stored);
    EXPECT_FALSE(click(2).stored);
    EXPECT_EQ(dialogs.lastText(), QStringLiteral("Pracovník je již zaveden do rozpracované dávky č.: 1,\n"
                                                 "pokud potřebujete, zaveďte jej do hlášení přímo ve volbě HLÁŠENÍ ČSSZ"));
    EXPECT_EQ(dialogs.messages().last().box.icon, ui::Icon::Stop);
    EXPECT_EQ(csszp->table().recordCount(), 1u);

    // another workstation holds the open batch
    auto other = Table::open(cssz->table().path());
    ASSERT_TRUE(other);
    Table& b = cssz->table();
    ASSERT_TRUE(b.replace(1, {{b.fieldIndex(u"STAV"), Value(Decimal(1))}}));
    addBatch(2, 0);
    ASSERT_TRUE(other->lockRecord(2, {1, 0}));
    b.setLockOptions({1, 0});
    EXPECT_FALSE(click(1).stored);
    EXPECT_EQ(dialogs.lastText(), QStringLiteral("S hlášením pracuje jiný uživatel."));
    EXPECT_EQ(csszp->table().recordCount(), 1u);
}

// A failing check asks (Yes the default); No stores nothing. A change asks its date; "Ne" leaves
// it empty, which the checks report.
TEST_F(Registration, ChecksAndValidityDate)
{
    ASSERT_TRUE(pracCssz->replace(QStringLiteral("JB_REL"), Value(QStringLiteral("Z"))));
    dialogs.answerNext(ui::Answer::No);
    EXPECT_FALSE(click(1).stored);
    const auto& shown = dialogs.messages();
    ASSERT_GE(shown.size(), 2);
    EXPECT_EQ(shown[shown.size() - 2].box.text,
              QStringLiteral("Chybně vyplněn druh činnosti!\n\nMá se pracovník přesto přidat do hlášení ?"));
    EXPECT_EQ(shown[shown.size() - 2].box.defaultAnswer, ui::Answer::Yes);
    EXPECT_EQ(dialogs.lastText(), QStringLiteral("Doplňte údaje a zkuste znovu."));
    EXPECT_EQ(csszp->table().recordCount(), 0u);

    ASSERT_TRUE(pracCssz->replace(QStringLiteral("JB_REL"), Value(QStringLiteral("1"))));
    QString asked;
    const HlCsszResult r = click(3, [&](const QString& caption, const QDate& preset) {
        asked = caption;
        EXPECT_EQ(preset, app.uz_datum);
        return QDate();
    });
    EXPECT_EQ(asked, QStringLiteral("Změna ke dni:"));
    EXPECT_TRUE(r.stored);  // the question answered with its default
    EXPECT_TRUE(dialogs.messages()[dialogs.messages().size() - 2].box.text.startsWith(QStringLiteral("Chybné datum platnosti!")));
    EXPECT_TRUE(r.fromUnsaved);
}

// The notice takes the card's unsaved values; when the card drops them, the notice goes too.
TEST_F(Registration, NoticeOfDroppedEditsIsRemoved)
{
    ASSERT_TRUE(prac->write());
    ASSERT_TRUE(pracCssz->write());
    HlCsszResult saved = click(1);
    ASSERT_TRUE(saved.stored);
    EXPECT_FALSE(saved.fromUnsaved);

    Table& b = cssz->table();
    ASSERT_TRUE(b.replace(1, {{b.fieldIndex(u"STAV"), Value(Decimal(1))}}));
    ASSERT_TRUE(pracCssz->replace(QStringLiteral("JB_PER"), Value(QStringLiteral("SK"))));
    const HlCsszResult r = click(2);
    ASSERT_TRUE(r.stored && r.fromUnsaved);
    Table& n = csszp->table();
    EXPECT_EQ(stored(n, r.notice, "JB_PER").text(), QStringLiteral("SK"));
    pracCssz->revert();
    ASSERT_TRUE(dropNotices(n, {r.notice}));
    EXPECT_TRUE(n.isDeleted(r.notice).value_or(false));
    EXPECT_FALSE(n.isDeleted(saved.notice).value_or(true));
}
