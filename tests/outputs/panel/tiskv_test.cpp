// The print panel's two result sets: PRAC0 as of the period, VYPLATY computed once per period,
// the order of the sorts by surname.

#include "outputs/panel/tiskv.h"
#include "tests/payroll/run_fixture.h"

#include <QFile>

#include <map>
#include <memory>

using namespace dufo;
using namespace dufo::test;

namespace {

Value n(qint64 v) { return Value(Decimal(v)); }

struct Panel : RunFixture {
    void SetUp() override
    {
        RunFixture::SetUp();
        // Czech order: Cibulka, Čermák, Hora, Chalupa (ch after h), then first name.
        const std::pair<const char*, const char*> names[] = {
            {"Čermák", "Jan"}, {"Cibulka", "Petr"}, {"Chalupa", "Adam"}, {"Hora", "Zdeněk"}, {"Hora", "Alois"}};
        qint64 ccis = 1;
        for (const auto& [pri, jme] : names) {
            put("PRAC", employee(ccis).with(u"CPRI", Value(QString::fromUtf8(pri))).with(u"CJME", Value(QString::fromUtf8(jme))));
            put("MESDATA", wage(ccis, 200, 20000 + ccis));
            ++ccis;
        }
        panel = std::make_unique<outputs::tiskv>(app, *s);
        panel->Init();
        panel->obdobi = app.obdobi.toInt();
    }

    int runs() const { return static_cast<int>(dialogs.waitTexts().count(QStringLiteral("Počítám mzdu ..."))); }

    // poradi of every employee in VYPLATY (all his rows agree).
    std::map<qint64, qint64> order()
    {
        std::map<qint64, qint64> out;
        WorkArea& v = area("VYPLATY");
        for (bool more = v.goTop(); more && !v.eof(); more = v.skip(1)) {
            const qint64 ccis = v.value(u"DPRAC")->integer(), p = v.value(u"PORADI")->integer();
            if (out.contains(ccis)) {
                EXPECT_EQ(out[ccis], p) << ccis;
            }
            out[ccis] = p;
        }
        return out;
    }

    QString surnameIn(const char* alias, qint64 ccis)
    {
        WorkArea& a = area(alias);
        EXPECT_TRUE(a.seek(n(ccis)));
        return a.eof() ? QString() : a.value(u"CPRI")->text().trimmed();
    }

    std::unique_ptr<outputs::tiskv> panel;
};

TEST_F(Panel, OpenPeriodRunsOncePerPanelAndSortsBySurnameInCzechOrder)
{
    panel->trideni = 2;
    ASSERT_TRUE(panel->vyplaty());
    EXPECT_EQ(s->current(), &area("VYPLATY"));
    const std::map<qint64, qint64> bySurname{{2, 1}, {1, 2}, {5, 3}, {4, 4}, {3, 5}};
    EXPECT_EQ(order(), bySurname);

    // Further outputs of the same period reuse the rows; sort 1 or 3 clears the order.
    for (int sort : {1, 3}) {
        panel->trideni = sort;
        ASSERT_TRUE(panel->vyplaty());
        for (const auto& [ccis, p] : order())
            EXPECT_EQ(p, 0) << sort << " " << ccis;
    }
    panel->trideni = 4;
    ASSERT_TRUE(panel->vyplaty());
    EXPECT_EQ(order(), bySurname);
    EXPECT_EQ(runs(), 1);

    // PRAC0 of the open period is the live employee table.
    WorkArea& prac = area("PRAC");
    ASSERT_TRUE(prac.seek(n(3)));
    ASSERT_TRUE(prac.replace(u"CPRI", Value(QStringLiteral("Adámek"))));
    EXPECT_EQ(surnameIn("PRAC0", 3), QStringLiteral("Adámek"));

    // A new panel (a new window) runs the payroll again.
    outputs::tiskv again(app, *s);
    again.Init();
    again.obdobi = app.obdobi.toInt();
    ASSERT_TRUE(again.vyplaty());
    EXPECT_EQ(runs(), 2);
    // its rows, fresh from the run, are in no order for sort 1
    for (const auto& [ccis, p] : order())
        EXPECT_EQ(p, 0) << ccis;
}

TEST_F(Panel, PastPeriodReadsItsSnapshotAndStoredRows)
{
    const int past = 202502;
    // The snapshot of 202502 knows employees 1 and 2 under other names; employee 9 has stored
    // rows but no snapshot.
    put("OPRAC", employee(1).with(u"CPRI", Value(QStringLiteral("Zeman"))).with(u"COBDZ", n(past)));
    put("OPRAC", employee(2).with(u"CPRI", Value(QStringLiteral("Adam"))).with(u"COBDZ", n(past)));
    put("OPRAC", employee(3).with(u"CPRI", Value(QStringLiteral("Jiný"))).with(u"COBDZ", n(202501)));
    for (qint64 ccis : {9, 2, 1})
        for (int slm : {900, 200})
            put("ROKDATA", wage(ccis, slm, 1000 * ccis + slm).with(u"DOBD", n(past)));
    put("ROKDATA", wage(1, 200, 77).with(u"DOBD", n(202501)));

    panel->obdobi = past;
    panel->trideni = 2;
    ASSERT_TRUE(panel->vyplaty());
    EXPECT_EQ(runs(), 1);
    EXPECT_TRUE(area("PRAC0").isCursor());
    EXPECT_EQ(area("PRAC0").recordCount(), 2u);
    EXPECT_EQ(surnameIn("PRAC0", 1), QStringLiteral("Zeman"));
    EXPECT_EQ(order(), (std::map<qint64, qint64>{{9, 0}, {2, 1}, {1, 2}}));
    // The stored rows of the period only, by employee and component.
    std::vector<std::pair<qint64, int>> rows;
    WorkArea& v = area("VYPLATY");
    for (bool more = v.goTop(); more && !v.eof(); more = v.skip(1))
        rows.push_back({v.value(u"DPRAC")->integer(), static_cast<int>(v.value(u"DSLM")->integer())});
    EXPECT_EQ(rows, (std::vector<std::pair<qint64, int>>{{1, 200}, {1, 900}, {2, 200}, {2, 900}, {9, 200}, {9, 900}}));

    // A period without a snapshot uses the current records; a change of period rebuilds both.
    panel->obdobi = 202412;
    ASSERT_TRUE(panel->vyplaty());
    EXPECT_FALSE(area("PRAC0").isCursor());
    EXPECT_EQ(surnameIn("PRAC0", 1), QStringLiteral("Čermák"));
    EXPECT_EQ(area("VYPLATY").recordCount(), 0u);
    EXPECT_EQ(runs(), 2);
}

}  // namespace

namespace {

TEST_F(Panel, ExportFileQuestion)
{
    const QString existing = dir.filePath(QStringLiteral("stary.xlsx"));
    QFile f(existing);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    const QString fresh = dir.filePath(QStringLiteral("novy.xlsx"));
    const struct {
        const char* what;
        QStringList chosen;
        QList<ui::Answer> answers;
        QString soubor;
    } cases[] = {
        {"given up", {QString()}, {}, QString()},
        {"a new file", {fresh}, {}, fresh},
        {"overwrite", {existing}, {ui::Answer::Yes}, existing},
        {"do not overwrite", {existing}, {ui::Answer::No}, QString()},
        {"cancel asks again", {existing, fresh}, {ui::Answer::Cancel}, fresh},
    };
    for (const auto& c : cases) {
        QStringList chosen = c.chosen;
        QStringList prompts;
        panel->chooseFile = [&](const QString& prompt, const QString& button, const QString&) {
            prompts << prompt + QLatin1Char('|') + button;
            return chosen.isEmpty() ? QString() : chosen.takeFirst();
        };
        dialogs.clear();
        for (ui::Answer a : c.answers)
            dialogs.answerNext(a);
        panel->vyb_soubor();
        EXPECT_EQ(panel->soubor, c.soubor) << c.what;
        EXPECT_EQ(prompts.size(), c.chosen.size()) << c.what;
        EXPECT_EQ(prompts.value(0), QStringLiteral("Export do souboru XLS|EXPORT")) << c.what;
        ASSERT_EQ(dialogs.messages().size(), c.answers.size()) << c.what;
        if (!c.answers.isEmpty())
            EXPECT_EQ(dialogs.messages()[0].box.text, QStringLiteral("Soubor ") + existing + QStringLiteral("\njiž existuje. Přepsat ?"))
                << c.what;
    }
}

}  // namespace
