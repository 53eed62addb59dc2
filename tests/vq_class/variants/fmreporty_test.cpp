// The variant editor's logic: the work list, its edits, the copy of a standard layout into the
// report folder, saving UREPORTY, and the print dialog offering the new variant.
#include "../print/print_fixture.h"

#include "vq_class/variants/fmreporty_logic.h"

#include <QDir>
#include <QFile>

#include <ostream>

// GoogleTest picks this overload by argument-dependent lookup, so it stands in the global
// namespace, where QString lives. A failed comparison then shows the text as quoted UTF-8.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

using namespace dufo;
using namespace dufo::variants;

namespace {

// Stands in for the print dialog: run hands the dialog's logic to the script a test has set, and
// returns at once when none is set. The script therefore plays the user while tiskw is still
// running.
struct Runner : print::PrintDialogRunner {
    std::function<void(print::fm_tiskw_logic&)> script;
    void run(print::fm_tiskw_logic& d) override
    {
        if (script)
            script(d);
    }
};

struct Variants : test::PrintFixture {
    void SetUp() override
    {
        PrintFixture::SetUp();
        QFile f(path(QStringLiteral("reporty.json")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // The report with kod 2 is written before the one with kod 1, so a list kept in file order
        // would fail the tests. The bytes reach the disk at the latest when f is destroyed at the
        // end of SetUp, before a test body reads them.
        f.write(R"({"format": 1, "reports": [
            {"kod": 2, "report": "r0slm", "popis": "Mzdový list", "info": "Jeden list"},
            {"kod": 1, "report": "r0minc", "popis": "Mince", "info": ""}
        ]})");
    }
    QStringList messages() const
    {
        QStringList m;
        for (const auto& s : dialogs.messages())
            m << s.box.text;
        return m;
    }
    // The live rows of UREPORTY as "REPORT/PORADI/UREPORT/UHLAVNI".
    QStringList stored() const
    {
        QStringList out;
        auto t = DbfFile::open(path(QStringLiteral("UREPORTY.DBF")));
        EXPECT_TRUE(t);
        // ASSERT_TRUE cannot be used in a function that returns a value, so the failure is
        // recorded above and an empty list goes back.
        if (!t)
            return out;
        t->scan(1, 0, [&](std::uint32_t, QByteArrayView rec) {
            if (!DbfFile::isDeleted(rec))
                out << QStringLiteral("%1/%2/%3/%4")
                           .arg(t->value(rec, 0)->text().trimmed(), QString::number(t->value(rec, 1)->number().toInt()),
                                t->value(rec, 2)->text().trimmed(), t->value(rec, 5)->logical() ? u"T"_qs : u"F"_qs);
            return true;
        });
        // Sorting makes the result independent of the record order in the file. It compares text,
        // so a PORADI of 10 would come before 2.
        out.sort();
        return out;
    }
    // Shows the rows in the editor's own order, unlike stored(), because the order is part of what
    // the tests check. H marks a main variant, and the text of smazatText() follows it directly.
    QStringList list(const fmreporty_logic& l) const
    {
        QStringList out;
        for (const UrepRow& r : l.rows())
            out << QStringLiteral("%1/%2/%3/%4%5").arg(r.report).arg(r.poradi).arg(r.ureport, r.uhlavni ? u"H"_qs : u""_qs,
                                                                                  r.smazatText());
        return out;
    }
};

}  // namespace

// Accented letters must become their base letters, while blanks and punctuation vanish without a
// replacement: "R0-SLM.2" gives "R0SLM2".
TEST(VariantNames, DiacriticsArePlainAndForbiddenCharactersGo)
{
    const struct {
        const char* typed;
        const char* clean;
    } cases[] = {
        {"R0SLM2", "R0SLM2"},
        {"R0-SLM.2", "R0SLM2"},
        {"ŽLUŤOUČKÝ", "ZLUTOUCKY"},
        {"ÁČĎÉĚŇÓŘŠŤÚŮÝŽ", "ACDEENORSTUUYZ"},
        {"A B*+#?-/,.%\\|():;<>C", "ABC"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(cleanVariantName(QString::fromUtf8(c.typed)), QString::fromUtf8(c.clean)) << c.typed;
}

// Covers how table rows are matched to reports: "r0slm " fits despite its case and trailing blank,
// while the row of the unknown R9XXX and the deleted row stay out. PORADI 2, 0, 1 must come out as
// 0, 1, 2, and r0minc, which has no row in the table, still gets an unnamed row 0.
TEST_F(Variants, TheListHoldsEveryReportWithItsVariantsInCodeOrder)
{
    ureporty({
        {"R0SLM", 2, "SLM_B", "Druhá", false},
        {"r0slm ", 0, "SLM_0", "Na řádku sestavy", true},
        {"R0SLM", 1, "SLM_A", "První", false},
        {"R9XXX", 0, "JINA", "Neznámá sestava", false},
        {"R0SLM", 3, "SLM_DEL", "Smazaná", false, true},
    });
    fmreporty_logic l(app);
    ASSERT_TRUE(l.usefiles(path(QStringLiteral("reporty.json"))));
    EXPECT_EQ(list(l), (QStringList{u"r0minc/0//"_qs, u"r0slm/0/SLM_0/H"_qs, u"r0slm/1/SLM_A/"_qs, u"r0slm/2/SLM_B/"_qs}));
    // Row 2 is SLM_A. Its info is the report's text from reporty.json, held apart from the
    // variant's own uinfo.
    EXPECT_EQ(l.rows()[2].uinfo, QStringLiteral("poznámka"));
    EXPECT_EQ(l.rows()[2].info, QStringLiteral("Jeden list"));
}

TEST_F(Variants, NamesMainVariantsAndNewRows)
{
    ureporty({{"R0SLM", 1, "SLM_A", "První", true}, {"R0SLM", 2, "SLM_B", "Druhá", false}});
    fmreporty_logic l(app);
    ASSERT_TRUE(l.usefiles(path(QStringLiteral("reporty.json"))));

    // Row 3 is SLM_B, after r0minc/0, r0slm/0 and SLM_A. Losing the dash and the dot brings up the
    // warning; the next call only changes letters to upper case and keeps the underscore, so a
    // single message is expected.
    l.setUreport(3, QStringLiteral("slm-c.1"));
    EXPECT_EQ(l.rows()[3].ureport, QStringLiteral("SLMC1"));
    l.setUreport(3, QStringLiteral("slm_b"));
    EXPECT_EQ(messages(), QStringList{QStringLiteral("Nepovolené znaky byly odstraněny !")});
    EXPECT_EQ(dialogs.messages()[0].box.caption, QStringLiteral("Upozornění ..."));
    EXPECT_EQ(dialogs.messages()[0].box.icon, ui::Icon::Stop);

    l.setMain(3);  // the second variant: the first loses the flag
    EXPECT_EQ(list(l), (QStringList{u"r0minc/0//"_qs, u"r0slm/0//"_qs, u"r0slm/1/SLM_A/"_qs, u"r0slm/2/SLM_B/H"_qs}));
    l.setMain(3);  // ticking the main variant again leaves it main
    EXPECT_TRUE(l.rows()[3].uhlavni);

    const int added = l.addVariant(3);  // a copy of the main variant, numbered after the highest
    EXPECT_EQ(added, 4);
    // The highest number of r0slm is 2, so the copy gets 3. It takes over the main flag but
    // neither the name nor the description.
    EXPECT_EQ(list(l).last(), u"r0slm/3//H"_qs);
    EXPECT_TRUE(l.rows()[added].upopis.isEmpty());
}

TEST_F(Variants, SavingRenumbersWithoutDeletedRowsAndDropsTheRest)
{
    ureporty({
        {"R0SLM", 1, "SLM_A", "První", false},
        {"R0SLM", 2, "SLM_B", "Druhá", true},
        {"R0MINC", 1, "MINC_A", "Jen řádek", false},
        {"R9XXX", 4, "JINA", "Mimo seznam", false},
    });
    fmreporty_logic l(app);
    ASSERT_TRUE(l.usefiles(path(QStringLiteral("reporty.json"))));
    // r0minc/0, r0minc/1, r0slm/0, r0slm/1, r0slm/2
    l.toggleDelete(3);
    l.toggleDelete(1);  // every variant row of r0minc but the standard one
    ASSERT_TRUE(l.save());
    // With SLM_A gone, SLM_B moves from 2 to 1 and keeps its main flag. The standard rows numbered
    // 0 are now stored although the table had none, and R9XXX, which the list never showed, keeps
    // its row unchanged.
    EXPECT_EQ(stored(), (QStringList{u"R0MINC/0//F"_qs, u"R0SLM/0//F"_qs, u"R0SLM/1/SLM_B/T"_qs, u"R9XXX/4/JINA/F"_qs}));

    fmreporty_logic again(app);
    ASSERT_TRUE(again.usefiles(path(QStringLiteral("reporty.json"))));
    // The fresh list holds r0minc/0, r0slm/0 and r0slm/1, so these three calls mark all of it for
    // deletion.
    again.toggleDelete(0);
    again.toggleDelete(1);
    again.toggleDelete(2);
    ASSERT_TRUE(again.save());  // the last report of the list loses its rows too
    EXPECT_EQ(stored(), QStringList{u"R9XXX/4/JINA/F"_qs});
}

TEST_F(Variants, AStandardLayoutSavedAsAVariantIsOfferedByThePrintDialog)
{
    QFile standard(path(QStringLiteral("reports/r0slm.json")));
    ASSERT_TRUE(standard.open(QIODevice::WriteOnly));
    standard.write(R"({"format":1,"name":"r0slm"})");
    standard.close();
    QFile::remove(path(QStringLiteral("r0slm.json")));  // the start folder's copy would come first

    fmreporty_logic l(app);
    ASSERT_TRUE(l.usefiles(path(QStringLiteral("reporty.json"))));  // UREPORTY is created
    // Row 1 is the standard row of r0slm. The calls up to the second saveStandardAs each leave one
    // message, in the order compared below: no name to design, no name to save under, named but no
    // file yet, created, and already there.
    EXPECT_TRUE(l.designFile(1) == std::nullopt);
    EXPECT_FALSE(l.saveStandardAs(1));
    l.setUreport(1, QStringLiteral("slm_moje"));
    EXPECT_TRUE(l.designFile(1) == std::nullopt);
    ASSERT_TRUE(l.saveStandardAs(1));
    EXPECT_FALSE(l.saveStandardAs(1));
    const QString target = path(QStringLiteral("rep/SLM_MOJE.json"));
    EXPECT_EQ(messages(),
              (QStringList{u"Jméno uživatelské sestavy je prázdné !"_qs, u"Zadejte název uživatelské sestavy."_qs,
                           u"Soubor "_qs + target + u" nebyl nalezen na zadané cestě !"_qs,
                           u"Byla vytvořena sestava "_qs + target, u"Soubor již existuje."_qs}));
    QFile copy(target);
    ASSERT_TRUE(copy.open(QIODevice::ReadOnly));
    EXPECT_EQ(copy.readAll(), QByteArray(R"({"format":1,"name":"r0slm"})"));
    EXPECT_EQ(l.designFile(1), target);
    l.setUpopis(1, QStringLiteral("Můj mzdový list"));
    l.setMain(1);
    // The variant has to be in UREPORTY before tiskw runs, since the print dialog is given only
    // app and the layout name, not this editor.
    ASSERT_TRUE(l.save());

    Runner runner;
    app.tiskwDialog = &runner;
    QStringList offered;
    QString chosen;
    runner.script = [&](print::fm_tiskw_logic& d) {
        for (const print::VariantEntry& v : d.polerep())
            offered << v.caption + u'=' + v.layout;
        // Read before any choice is made, so it shows that the dialog starts on the main variant,
        // here SLM_MOJE, and not on the standard layout.
        chosen = d.report();
        d.preview();
    };
    print::tiskw(app, QStringLiteral("reports\\r0slm"));
    EXPECT_EQ(offered, (QStringList{u"Základní sestava=reports\\r0slm"_qs, u"Můj mzdový list=SLM_MOJE"_qs}));
    EXPECT_EQ(chosen, QStringLiteral("SLM_MOJE"));
    ASSERT_EQ(output.calls.size(), 1);
    EXPECT_EQ(output.calls[0].job.layoutFile, target);
}
