// The repair run of the 2020 claims on a generated company: the rows -1 of the periods from
// 202003 take the sums of the listed components, nothing else changes; the refusals and the
// questions (No preselected, the backup question) leave the stored rows as they were.

#include "cssz/antivirus/opr_anti.h"
#include "dictionary/repair.h"
#include "platform/table/engine/session.h"
#include "platform/table/engine/table.h"
#include "platform/ui/dialogs.h"
#include "shell/demo/sample_company.h"
#include "vq_class/app_state.h"
#include "vq_class/vq_proc.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace dufo;

namespace {

Decimal d(const char* t) { return *Decimal::parse(QString::fromLatin1(t)); }

// The company lives in a temporary folder and the dialogs are answered from a script. app is
// declared last, so it is destroyed first, while the dialogs it points to and the folder still
// exist.
struct OprAnti : ::testing::Test {
    QTemporaryDir dir;
    ui::ScriptedDialogs dialogs;
    AppState app;

    void SetUp() override
    {
        ASSERT_TRUE(sample::prepareInstallation(app, dir.path()));
        app.dialogs = &dialogs;
        sample::CompanyOptions o;
        o.employees = 3;
        o.wageRows = 2;
        QString err;
        ASSERT_TRUE(sample::makeCompany(app, o, nullptr, &err)) << err.toStdString();
        // The session must let go of its tables first, because an exclusive opening fails while a
        // table is open elsewhere.
        ASSERT_TRUE(app.vq->session().closeAll());
        TableOptions ex;
        ex.share = ShareMode::Exclusive;
        auto rok = Table::open(app.ccfcis + QStringLiteral("ROKDATA"), ex, &err);
        ASSERT_TRUE(rok) << err.toStdString();
        // The generated wage rows are marked deleted, so only the rows appended below count.
        // Record numbers start at 1, and deleted records still take part in recordCount.
        for (std::uint32_t r = 1; r <= rok->recordCount(); ++r)
            ASSERT_TRUE(rok->setDeleted(r, true));
        // The arguments are period, employee, component, days, hours and amount.
        const auto row = [&](int dobd, int ccis, int dslm, const char* ddnu, const char* dhod, const char* dcastka) {
            ASSERT_TRUE(rok->append({{rok->fieldIndex(u"DOBD"), Value(Decimal(dobd))},
                                     {rok->fieldIndex(u"DPRAC"), Value(Decimal(ccis))},
                                     {rok->fieldIndex(u"DSLM"), Value(Decimal(dslm))},
                                     {rok->fieldIndex(u"DDNU"), Value(d(ddnu))},
                                     {rok->fieldIndex(u"DHOD"), Value(d(dhod))},
                                     {rok->fieldIndex(u"DCASTKA"), Value(d(dcastka))}}));
        };
        row(202004, 1, -1, "0", "0", "0");
        // The two listed components of employee 1 add up to 3 days, 24 hours and 4 500.50, which
        // is what the row -1 above must take over.
        row(202004, 1, 210, "1", "8", "1500.50");
        row(202004, 1, 211, "2", "16", "3000");
        row(202004, 1, 100, "20", "160", "30000");  // not listed
        row(202004, 2, -1, "4", "32", "999");         // no listed component: kept
        row(202002, 1, -1, "0", "0", "0");            // before 202003: kept
        row(202002, 1, 210, "1", "8", "700");
        row(202005, 3, 210, "1", "8", "700");         // no row -1: none created
        auto dod = Table::open(app.ccfcis + QStringLiteral("DOD"), ex, &err);
        ASSERT_TRUE(dod);
        // DNAHO is the comma-separated list of components to be summed; 210 and 211 are listed,
        // 100 is not.
        ASSERT_TRUE(dod->replace(1, {{dod->fieldIndex(u"DNAHO"), Value(QStringLiteral("210,211"))}}));
    }

    // Opens the table anew and reads it record by record, so it shows what is stored. The texts
    // stand in the order of the records, not of the periods, which is why 202004 comes before
    // 202002 in the expected lists. Deleted records are skipped; a table that cannot be opened
    // gives an empty list, which matches no expected one.
    QStringList rowsMinus1()
    {
        auto rok = Table::open(app.ccfcis + QStringLiteral("ROKDATA"));
        QStringList out;
        for (std::uint32_t r = 1; rok && r <= rok->recordCount(); ++r) {
            if (*rok->isDeleted(r))
                continue;
            const auto v = [&](const char* f) { return rok->value(r, rok->fieldIndex(QString::fromLatin1(f)))->number(); };
            if (v("DSLM") == Decimal(-1))
                out << QStringLiteral("%1/%2: %3 d %4 h %5").arg(v("DOBD").toString(), v("DPRAC").toString(), v("DDNU").toString(1),
                                                            v("DHOD").toString(2), v("DCASTKA").toString(2));
        }
        return out;
    }
    // The rows as SetUp leaves them. Employee 3 in 202005 is absent, because only the component
    // 210 was stored for that period.
    const QStringList before{"202004/1: 0.0 d 0.00 h 0.00", "202004/2: 4.0 d 32.00 h 999.00", "202002/1: 0.0 d 0.00 h 0.00"};
};

TEST_F(OprAnti, theRowsMinus1TakeTheSumsOfTheListedComponents)
{
    ASSERT_EQ(rowsMinus1(), before);
    // Switching the toolbar on adds 1 and switching it off takes 1 away, so balanced calls end at
    // 0.
    int toolbar = 0;
    // The first callback reports the number of open windows, the second switches the toolbar; the
    // third is left empty.
    RepairShell shell{[] { return 0; }, [&](bool on) { toolbar += on ? 1 : -1; }, {}};
    // The answers are queued before the run and must stand in the order in which the questions
    // come.
    dialogs.answerNext(ui::Answer::Yes);  // the repair
    dialogs.answerNext(ui::Answer::Yes);  // the backup
    dialogs.answerNext(ui::Answer::No);   // the structure repair
    dialogs.answerNext(ui::Answer::No);   // the reindex
    ASSERT_TRUE(cssz::opr_anti(app, shell)) << dialogs.lastText().toStdString();
    // Only the first row changes. Employee 2 keeps 999 although nothing listed was found, so a
    // missing sum does not overwrite the row with zeros.
    EXPECT_EQ(rowsMinus1(), (QStringList{"202004/1: 3.0 d 24.00 h 4500.50", "202004/2: 4.0 d 32.00 h 999.00",
                                         "202002/1: 0.0 d 0.00 h 0.00"}));
    EXPECT_EQ(dialogs.lastText(), QStringLiteral("Oprava byla provedena, zkontrolujte mzdové listy."));
    const auto& first = dialogs.messages().first().box;
    EXPECT_EQ(first.text, QStringLiteral("Opravit slozky mzdy pro program Antivirus ?"));
    EXPECT_EQ(first.icon, ui::Icon::Question);
    // With No preselected, pressing Enter does not start the repair.
    EXPECT_EQ(first.defaultAnswer, ui::Answer::No);
    EXPECT_TRUE(dialogs.messages()[1].box.text.contains(QStringLiteral("máte vytvořené zálohy")));
    EXPECT_EQ(toolbar, 0);  // off while it ran, on again
}

TEST_F(OprAnti, refusalsChangeNothing)
{
    // Each case stops the run for one reason. The last one has the same answers queued as the
    // successful run, so the empty DNAHO is the only thing left to refuse it.
    struct Case {
        const char* what;
        QList<ui::Answer> answers;
        int windows;
        const char* dnaho;
        const char* message;
    } cases[] = {
        {"a window open", {}, 1, "210", "Nejprve uzavřete všechny okna aplikace !"},
        {"Enter on the question", {}, 0, "210", "Oprava nebyla provedena."},
        {"no backup", {ui::Answer::Yes, ui::Answer::No}, 0, "210", "Oprava nebyla provedena."},
        {"no list", {ui::Answer::Yes, ui::Answer::Yes, ui::Answer::No, ui::Answer::No}, 0, "",
         "Není vyplněna položka 'Ostatní náhrady placené' v NASTAVENÍ - Informace o firmě na založce Firma!."},
    };
    // The cases share one company and one set of dialogs. DNAHO is therefore written anew for each
    // case, and a new case should queue only answers that its run uses up, or they may reach the
    // next one.
    for (const Case& c : cases) {
        {
            // The inner block drops the table before the repair starts, so the test itself does
            // not hold DOD open during the run.
            auto dod = Table::open(app.ccfcis + QStringLiteral("DOD"));
            ASSERT_TRUE(dod->replace(1, {{dod->fieldIndex(u"DNAHO"), Value(QString::fromLatin1(c.dnaho))}}));
        }
        for (ui::Answer a : c.answers)
            dialogs.answerNext(a);
        const int windows = c.windows;
        // The toolbar callback is empty here, so the refusals are also run without a toolbar to
        // switch.
        RepairShell shell{[windows] { return windows; }, {}, {}};
        EXPECT_FALSE(cssz::opr_anti(app, shell)) << c.what;
        EXPECT_EQ(dialogs.lastText(), QString::fromUtf8(c.message)) << c.what;
        // The stored rows are compared after each case and not once at the end, so a change is
        // reported under the case that made it.
        EXPECT_EQ(rowsMinus1(), before) << c.what;
    }
}

}  // namespace
