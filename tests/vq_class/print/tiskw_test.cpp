// tiskw and the logic of the print dialog against a recording report output.
#include "print_fixture.h"

#include "platform/table/engine/session.h"
#include "platform/value/savedvars.h"
#include "vq_class/print/shipped.h"
#include "vq_class/print/variants.h"

#include <functional>
#include <ostream>

// Stands in the global namespace, where QString lives, because gtest finds PrintTo through the
// namespace of the argument's type. With it a failed comparison shows readable text.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

using namespace dufo;
using namespace dufo::print;
using dufo::test::PrintFixture;

namespace {

// Stands in for the window: does what the test says with the dialog's logic.
struct ScriptedRunner : PrintDialogRunner {
    // Runs while tiskw is still on the stack. Left empty, the window opens and closes with nothing
    // done.
    std::function<void(fm_tiskw_logic&)> script;
    // Lets a test prove that no window was opened.
    int runs = 0;
    void run(fm_tiskw_logic& d) override
    {
        ++runs;
        if (script)
            script(d);
    }
};

// Adds the scripted window to the fixture, and the base layout r0slm in the start folder that most
// of the tests print.
struct Print : PrintFixture {
    ScriptedRunner runner;
    void SetUp() override
    {
        PrintFixture::SetUp();
        app.tiskwDialog = &runner;
        layout(QStringLiteral("r0slm.json"));
    }
    // One "caption=layout" text for each entry offered, so a whole list, its order included, is
    // compared at once.
    QStringList captions(const fm_tiskw_logic& d) const
    {
        QStringList c;
        for (const VariantEntry& v : d.polerep())
            c << v.caption + u'=' + v.layout;
        return c;
    }
};

}  // namespace

// A leading "!" or backslash asks for printing at once and is cut from the name; the rest is kept
// as given, blanks too. The key is what variants are looked up by: the last part of the path,
// trimmed and in upper case.
TEST(LayoutNames, PrefixesAndVariantKeys)
{
    const struct {
        const char* given;
        const char* name;
        bool immediate;
        const char* key;
    } cases[] = {
        {"r0slm", "r0slm", false, "R0SLM"},
        {"!r0paski", "r0paski", true, "R0PASKI"},
        {"\\r0paski", "r0paski", true, "R0PASKI"},
        {"reports\\eldp10_2", "reports\\eldp10_2", false, "ELDP10_2"},
        {"!reports\\eldp10_2", "reports\\eldp10_2", true, "ELDP10_2"},
        {"\\reports\\sub\\ eldp10_2 ", "reports\\sub\\ eldp10_2 ", true, "ELDP10_2"},
        {"reports/eldp10_2", "reports/eldp10_2", false, "ELDP10_2"},
        {"!!x", "!x", true, "!X"},  // only the first character is a prefix
    };
    for (const auto& c : cases) {
        const LayoutName n = parseLayoutName(QString::fromUtf8(c.given));
        EXPECT_EQ(n.name, QString::fromUtf8(c.name)) << c.given;
        EXPECT_EQ(n.immediate, c.immediate) << c.given;
        // The key is taken from the name with its prefix still on, so layoutKey has to drop the
        // prefix itself.
        EXPECT_EQ(layoutKey(QString::fromUtf8(c.given)), QString::fromUtf8(c.key)) << c.given;
    }
}

// The type is the extension in upper case, with HTM turned into HTML. A dot in a folder name does
// not count: "/tmp/a.b/EXPORT" has no type.
TEST(ExportTypes, FromTheFileExtension)
{
    const struct {
        const char* file;
        const char* type;
    } cases[] = {
        {"/tmp/EXPORT.htm", "HTML"}, {"/tmp/EXPORT.HTM", "HTML"}, {"/tmp/a.b/vyplata.pdf", "PDF"},
        {"C:\\EXPORT\\x.Doc", "DOC"}, {"/tmp/a.b/EXPORT", ""},    {"/tmp/EXPORT.xls", "XLS"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(exportType(QString::fromUtf8(c.file)), QString::fromUtf8(c.type)) << c.file;
}

// Each end is first held between 1 and 9999, then a last page before the first is raised to it. So
// 12000 to 2 becomes 9999 to 2 and then 9999 to 9999.
TEST(PageRanges, HeldWithinBoundsAndAReversedRangeGivesTheFirstPage)
{
    const struct {
        int first, last, wantFirst, wantLast;
    } cases[] = {{1, 9999, 1, 9999}, {5, 3, 5, 5}, {0, 0, 1, 1}, {3, 12000, 3, 9999}, {12000, 2, 9999, 9999}};
    for (const auto& c : cases) {
        const PageRange r = normalizedRange(c.first, c.last);
        EXPECT_EQ(r.first, c.wantFirst) << c.first << "-" << c.last;
        EXPECT_EQ(r.last, c.wantLast) << c.first << "-" << c.last;
    }
}

// The export entry comes after the installed printers and is told apart by its flag, not by its
// text.
TEST(Printers, ListedWithABlankThenTheExportEntryAndPreselectedByName)
{
    const QList<Printer> installed{{QStringLiteral("Laser A"), {}}, {QStringLiteral("Export do souboru"), {}},
                                   {QStringLiteral("Laser B"), {}}};
    const QList<PrinterEntry> list = printerList(installed, true);
    ASSERT_EQ(list.size(), 4);
    EXPECT_EQ(list[0].text, QStringLiteral(" Laser A"));
    EXPECT_EQ(list[3].text, QStringLiteral(" Export do souboru"));
    EXPECT_TRUE(list[3].isExport);
    EXPECT_FALSE(list[1].isExport);  // a printer of that name stays a printer
    // Without the ability to export the entry is missing and the three printers remain.
    EXPECT_EQ(printerList(installed, false).size(), 3);

    // The name matches in any case and without the blank that the list puts in front. A name not
    // in the list selects the first entry, and only an empty list gives -1.
    EXPECT_EQ(preselectPrinter(list, QStringLiteral("laser b")), 2);
    EXPECT_EQ(preselectPrinter(list, QStringLiteral("Uninstalled")), 0);
    EXPECT_EQ(preselectPrinter(printerList({}, true), QStringLiteral("Laser A")), 0);
    EXPECT_EQ(preselectPrinter({}, QStringLiteral("Laser A")), -1);
}

// The table is written out of order and with rows that must not show. What is left follows PORADI
// (1, 3, 4, 5) behind the base layout.
TEST_F(Print, VariantsAreOfferedInOrderWhenTheirLayoutExistsAndUserVariantsAreFoundInTheReportFolder)
{
    layout(QStringLiteral("rep/slm_rep.json"));         // created by the variant editor in ccfrep
    layout(QStringLiteral("prac/SLM_PRAC.json"));       // any case
    layout(QStringLiteral("data/firma1/slm_firma.json"));
    layout(QStringLiteral("slm_hl.json"));
    // The report name matches in any case and with trailing blanks, but only as a whole: R0SLMX is
    // a different report. The row marked as deleted is passed over although its layout exists.
    ureporty({
        {"R0SLM", 4, "slm_rep", "Z adresáře sestav", false},
        {"r0slm ", 1, "slm_prac", "Z pracovní složky", false},
        {"R0SLM", 2, "slm_chybi", "Bez souboru", true},     // missing layout: left out
        {"R0SLM", 3, "slm_hl", "Hlavní", true},             // the first default that exists
        {"R0SLM", 5, "slm_firma", "Z firmy", true},
        {"R0SLM", 6, "", "Jen poznámka", true},             // no layout name: ignored
        {"R0SLMX", 0, "slm_prac", "Jiná sestava", false},
        {"R0SLM", 7, "slm_prac", "Smazaná", false, true},
    });
    // Empty until the script has run, so a window that never opened fails the test instead of
    // skipping the checks inside the script.
    std::optional<QStringList> shown;
    runner.script = [&](fm_tiskw_logic& d) {
        shown = captions(d);
        EXPECT_TRUE(d.showsVariants());
        // Counted from 1 with the base layout first, so slm_hl is third. The default row before it
        // has no layout file, and the default row after it comes too late.
        EXPECT_EQ(d.vyberrep(), 3);
        EXPECT_EQ(d.report(), QStringLiteral("slm_hl"));
        EXPECT_TRUE(d.editEnabled());
        // Back to the base layout, which cannot be edited from the dialog; a variant can.
        d.chooseVariant(1);
        EXPECT_EQ(d.report(), QStringLiteral("r0slm"));
        EXPECT_FALSE(d.editEnabled());
        d.chooseVariant(2);
        d.preview();
        d.edit();
    };
    EXPECT_FALSE(tiskw(app, QStringLiteral("r0slm")));  // a preview delivers nothing
    ASSERT_TRUE(shown);
    EXPECT_EQ(*shown, (QStringList{QStringLiteral("Základní sestava=r0slm"), QStringLiteral("Z pracovní složky=slm_prac"),
                                   QStringLiteral("Hlavní=slm_hl"), QStringLiteral("Z adresáře sestav=slm_rep"),
                                   QStringLiteral("Z firmy=slm_firma")}));
    ASSERT_EQ(output.calls.size(), 2);
    EXPECT_EQ(output.calls[0].caption, QStringLiteral("Náhled tiskové sestavy - slm_prac"));
    // The path carries the name as it is spelled on disk, while the table's spelling stays in the
    // caption.
    EXPECT_EQ(output.calls[0].job.layoutFile, path(QStringLiteral("prac/SLM_PRAC.json")));
    EXPECT_EQ(output.calls[1].caption, QStringLiteral("Editace tiskové sestavy - slm_prac"));
}

// Variants are stored under ELDP10_2 alone, yet the base layout is still fetched from its own
// folder, and its caption keeps the full name.
TEST_F(Print, AFolderInTheNameIsLookedUpUnderItsLastPart)
{
    layout(QStringLiteral("reports/eldp10_2.json"));
    layout(QStringLiteral("rep/eldp_u.json"));
    ureporty({{"ELDP10_2", 1, "eldp_u", "Upravený list", false}});
    runner.script = [&](fm_tiskw_logic& d) {
        EXPECT_EQ(captions(d), (QStringList{QStringLiteral("Základní sestava=reports\\eldp10_2"),
                                            QStringLiteral("Upravený list=eldp_u")}));
        EXPECT_EQ(d.vyberrep(), 1);  // no default variant
        EXPECT_TRUE(d.print());
    };
    EXPECT_TRUE(tiskw(app, QStringLiteral("reports\\eldp10_2")));
    ASSERT_EQ(output.calls.size(), 1);
    EXPECT_EQ(output.calls[0].job.layoutFile, path(QStringLiteral("reports/eldp10_2.json")));
}

// Checks the starting values and the limits of each setter, and that nothing set in one dialog
// carries over to the next.
TEST_F(Print, WithoutUreportyOnlyTheBaseLayoutAndADialogThatStartsAfresh)
{
    runner.script = [&](fm_tiskw_logic& d) {
        EXPECT_FALSE(d.showsVariants());
        EXPECT_EQ(d.polerep().size(), 1);
        EXPECT_EQ(d.copies(), 1);
        EXPECT_EQ(d.firstPage(), 1);
        EXPECT_EQ(d.lastPage(), 9999);
        EXPECT_EQ(d.printerIndex(), 1);  // no tiskw.cfg: the system's default printer
        // Copies are held between 1 and 999 and pages between 1 and 9999; a value outside moves to
        // the nearer limit.
        d.setCopies(0);
        EXPECT_EQ(d.copies(), 1);
        d.setCopies(1000);
        EXPECT_EQ(d.copies(), 999);
        d.setCopies(3);
        d.setFirstPage(0);
        EXPECT_EQ(d.firstPage(), 1);
        d.setLastPage(10000);
        EXPECT_EQ(d.lastPage(), 9999);
        d.setFirstPage(5);
        d.setLastPage(3);
        EXPECT_TRUE(d.print());
    };
    EXPECT_TRUE(tiskw(app, QStringLiteral("r0slm")));
    // a second call starts again from one copy and every page
    runner.script = [&](fm_tiskw_logic& d) {
        EXPECT_EQ(d.copies(), 1);
        EXPECT_EQ(d.firstPage(), 1);
        EXPECT_EQ(d.lastPage(), 9999);
    };
    // This script prints nothing, so tiskw reports false and the output still has the one call
    // from the first dialog.
    EXPECT_FALSE(tiskw(app, QStringLiteral("r0slm")));
    ASSERT_EQ(output.calls.size(), 1);
    const auto& c = output.calls[0];
    EXPECT_EQ(c.printer, QStringLiteral("Laser B"));
    EXPECT_EQ(c.copies, 3);
    EXPECT_EQ(c.first, 5);  // pages 5-3 print page 5
    EXPECT_EQ(c.last, 5);
}

// Two memories are kept apart: the file, which a newly opened dialog reads, and the printer last
// chosen in this run, which printing at once uses.
TEST_F(Print, ThePrinterChosenIsRememberedInTiskwCfgAndStaysTheRunsPrinter)
{
    runner.script = [&](fm_tiskw_logic& d) {
        d.choosePrinter(0);
        EXPECT_TRUE(d.print());
    };
    EXPECT_TRUE(tiskw(app, QStringLiteral("r0slm")));
    // The second argument is the fallback. Getting "none" back would mean that nothing had been
    // written.
    EXPECT_EQ(readRememberedPrinter(start(), QStringLiteral("none")), QStringLiteral("Laser A"));

    // tiskw.cfg changed by another workstation: the dialog follows the file, the "!" form the run
    ASSERT_TRUE(writeRememberedPrinter(start(), QStringLiteral("LASER B")));
    // The name from the file matches in spite of its case and selects the second printer. This
    // dialog is closed without printing, so the run's printer stays "Laser A", as the "!" call
    // then shows.
    runner.script = [&](fm_tiskw_logic& d) { EXPECT_EQ(d.printerIndex(), 1); };
    tiskw(app, QStringLiteral("r0slm"));
    EXPECT_TRUE(tiskw(app, QStringLiteral("!r0slm")));
    ASSERT_EQ(output.calls.size(), 2);
    EXPECT_EQ(output.calls[1].what, QStringLiteral("printAll"));
    EXPECT_EQ(output.calls[1].printer, QStringLiteral("Laser A"));
}

// Only a single text value under CFTWT is accepted. A number, an array or a file without that
// variable gives the fallback, and other variables beside it do no harm.
TEST_F(Print, TiskwCfgRestoresOnlyTheRememberedPrinterAsText)
{
    EXPECT_EQ(readRememberedPrinter(start(), QStringLiteral("Výchozí")), QStringLiteral("Výchozí"));  // no file
    const QString cfg = path(QStringLiteral("tiskw.cfg"));
    const struct {
        const char* text;
        const char* want;
    } cases[] = {
        {"CFTWT = \"Laser A\"\nCCFCIS = \"X:\\\\\"\n", "Laser A"},
        {"CFTWT = I:5\n", "Výchozí"},
        {"CFTWT[2] = \"Laser A\" \"Laser B\"\n", "Výchozí"},
        {"UZ_HESLO = \"tajne\"\n", "Výchozí"},
    };
    for (const auto& c : cases) {
        QFile f(cfg);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(c.text);
        // Closed within the round, so that the text is on disk before it is read back.
        f.close();
        EXPECT_EQ(readRememberedPrinter(start(), QStringLiteral("Výchozí")), QString::fromUtf8(c.want)) << c.text;
    }
    // writing keeps that one variable alone
    ASSERT_TRUE(writeRememberedPrinter(start(), QStringLiteral("Laser B")));
    // The file last held a different variable. Only CFTWT is found afterwards, so writing replaces
    // the content and does not add to it.
    SavedVars back;
    ASSERT_TRUE(back.read(cfg));
    EXPECT_EQ(back.names(), QStringList{QStringLiteral("CFTWT")});
    EXPECT_EQ(back.value(QStringLiteral("CFTWT")), Value(QStringLiteral("Laser B")));
}

// Follows one export through all its stages: the request to the output, the progress shown, and
// the mail that is handed over once the file is finished.
TEST_F(Print, AFinishedExportIsMailedWithTheCompanyPassword)
{
    // The blanks around the password are deliberate: the request must carry it trimmed, for the
    // user and the owner alike.
    app.xxheslo_pdf = QStringLiteral(" Tajne123 ");
    const QString file = path(QStringLiteral("Výplatní pásky zaměstnanců za prosinec dvacet čtyři.pdf"));
    runner.script = [&](fm_tiskw_logic& d) {
        // Two printers are installed, so index 2 is the export entry.
        d.choosePrinter(2);
        EXPECT_TRUE(d.exportChosen());
        EXPECT_FALSE(d.print());  // "Tisk" with the export entry needs the file first
        // The page range holds for exports too: 5 to 3 reaches the request as 5 to 5.
        d.setFirstPage(5);
        d.setLastPage(3);
        EXPECT_TRUE(d.exportFile(file));
    };
    EXPECT_TRUE(tiskw(app, QStringLiteral("r0slm")));
    ASSERT_EQ(output.calls.size(), 1);
    const ExportRequest& r = output.calls[0].request;
    EXPECT_EQ(r.file, file);
    EXPECT_EQ(r.type, QStringLiteral("PDF"));
    EXPECT_EQ(r.userPassword, QStringLiteral("Tajne123"));
    EXPECT_EQ(r.ownerPassword, QStringLiteral("Tajne123"));
    EXPECT_EQ(r.firstPage, 5);
    EXPECT_EQ(r.lastPage, 5);
    EXPECT_TRUE(dialogs.messages().isEmpty());
    // The fake output reports one step, page 1 at 50 percent, between the start and the end that
    // the dialog logs itself.
    EXPECT_EQ(dialogs.progressLog(), (QStringList{QStringLiteral("start: Export tiskové sestavy do souboru"),
                                                  QStringLiteral("50%: Stránka 1"), QStringLiteral("end")}));

    ASSERT_EQ(mail.sent.size(), 1);
    const QString namePart = QStringLiteral("Výplatní pásky zaměstnanců za prosinec d");  // 40 characters
    // No recipient is set; the subject and the text take the file name without folder or
    // extension, cut to 40 characters, while the attachment keeps the full path.
    EXPECT_TRUE(mail.sent[0].addrTo.isEmpty());
    EXPECT_EQ(mail.sent[0].attachments, QStringList{file});
    EXPECT_EQ(mail.sent[0].subject, namePart);
    EXPECT_EQ(mail.sent[0].text, QStringLiteral("V příloze je připojený soubor: ") + namePart);
    for (const QString& line : dialogs.progressLog())
        EXPECT_FALSE(line.contains(QStringLiteral("Tajne123")));
}

// The warning depends on both the type and the password: it appears for HTM and DOC with a
// password set, but not for PDF, nor when the password is only blanks. It does not stop the
// export.
TEST_F(Print, HtmlAndDocExportsWarnThatTheyCarryNoPassword)
{
    const struct {
        const char* file;
        const char* password;
        bool warned;
    } cases[] = {
        {"a.htm", "heslo", true}, {"a.doc", "heslo", true}, {"a.pdf", "heslo", false}, {"a.htm", "  ", false},
    };
    for (const auto& c : cases) {
        // Messages are cleared in each round and so counted per case, while the calls and mails
        // add up to four over the loop.
        dialogs.clear();
        app.xxheslo_pdf = QString::fromUtf8(c.password);
        runner.script = [&](fm_tiskw_logic& d) { EXPECT_TRUE(d.exportFile(path(QString::fromUtf8(c.file)))); };
        EXPECT_TRUE(tiskw(app, QStringLiteral("r0slm")));
        ASSERT_EQ(dialogs.messages().size(), c.warned ? 1 : 0) << c.file << " " << c.password;
        if (c.warned) {
            EXPECT_EQ(dialogs.messages()[0].box.icon, ui::Icon::Exclamation);
            EXPECT_TRUE(dialogs.lastText().contains(QStringLiteral("nelze chránit heslem"))) << c.file;
            EXPECT_FALSE(dialogs.lastText().contains(QStringLiteral("heslo,")));
        }
    }
    ASSERT_EQ(output.calls.size(), 4);
    EXPECT_EQ(output.calls[0].request.type, QStringLiteral("HTML"));
    EXPECT_EQ(output.calls[1].request.type, QStringLiteral("DOC"));
    EXPECT_TRUE(output.calls[3].request.userPassword.isEmpty());  // a blank password sets none
    EXPECT_EQ(mail.sent.size(), 4);
}

// A target other than 0 is a refusal, shown as a message with a text for -1, -2 and -3 and a
// common one for anything else, such as 7. A target of 0 without finished is a run-time error with
// its own number and text. Either way exportFile and tiskw give false.
TEST_F(Print, ARefusedOrUnfinishedExportIsNeverMailed)
{
    const QString file = path(QStringLiteral("EXPORT.pdf"));
    const struct {
        ExportResult answer;
        const char* message;  // the refusal shown, empty for an unfinished file
    } cases[] = {
        {{-1, false, 0, {}}, "Nepodařilo se otevřít instanci aplikace MS Word. Export nebyl proveden."},
        {{-2, false, 0, {}}, "Pro export tiskové sestavy do MS Wordu je třeba vlastnit alespoň MS Word 2000 nebo vyšší.\nExport nebyl proveden."},
        {{-3, false, 0, {}}, "Cílový soubor není přístupný. Export nebyl proveden."},
        {{7, false, 0, {}}, "Neznámé chyba během exportu tiskové sestavy do souboru. Export nebyl proveden."},
        {{0, false, 1429, QStringLiteral("Chyba při zápisu stránky 3")}, ""},
    };
    for (const auto& c : cases) {
        dialogs.clear();
        output.exportAnswer = c.answer;
        // Starts as true so that the check below fails if the script never ran.
        bool exported = true;
        runner.script = [&](fm_tiskw_logic& d) { exported = d.exportFile(file); };
        // the error window is continued ("POKRAČOVAT"): still nothing is mailed
        dialogs.chooseNext(ui::ErrorChoice::Continue);
        EXPECT_FALSE(tiskw(app, QStringLiteral("r0slm"))) << c.answer.target;
        EXPECT_FALSE(exported);
        if (*c.message) {
            ASSERT_EQ(dialogs.messages().size(), 1);
            EXPECT_EQ(dialogs.lastText(), QString::fromUtf8(c.message));
            EXPECT_EQ(dialogs.messages()[0].box.caption, QStringLiteral("Upozornění ... "));
            EXPECT_EQ(dialogs.messages()[0].box.icon, ui::Icon::Exclamation);
            EXPECT_TRUE(dialogs.errors().isEmpty());
        } else {
            ASSERT_EQ(dialogs.errors().size(), 1);
            EXPECT_EQ(dialogs.errors()[0].number, 1429);
            EXPECT_EQ(dialogs.errors()[0].text, QStringLiteral("Chyba při zápisu stránky 3"));
        }
        // The progress display is opened and closed in each of these cases, so a failed export
        // does not leave it standing.
        EXPECT_EQ(dialogs.progressLog().value(0), QStringLiteral("start: Export tiskové sestavy do souboru"));
        EXPECT_EQ(dialogs.progressLog().last(), QStringLiteral("end"));
    }
    EXPECT_TRUE(mail.sent.isEmpty());
}

// The failed mail window is reported as a wait text only. The file is already written, so both
// exportFile and tiskw still give true.
TEST_F(Print, AMailWindowThatCannotBeCreatedLeavesTheExportStanding)
{
    mail.created = false;
    runner.script = [&](fm_tiskw_logic& d) { EXPECT_TRUE(d.exportFile(path(QStringLiteral("EXPORT.pdf")))); };
    EXPECT_TRUE(tiskw(app, QStringLiteral("r0slm")));
    EXPECT_EQ(dialogs.waitTexts().last(), QStringLiteral("Nevytvořil objekt FM_MAIL"));
}

// Printing at once looks at the first default row alone. If its layout is missing it falls back to
// the base layout and does not go on to the next default, unlike the dialog, which takes the first
// default that exists.
TEST_F(Print, AtOnceTakesTheFirstDefaultVariantOnlyWhenItsLayoutExists)
{
    layout(QStringLiteral("rep/slm_druhy.json"));
    ureporty({{"R0SLM", 1, "slm_obycejny", "x", false}, {"R0SLM", 2, "slm_chybi", "x", true},
              {"R0SLM", 3, "slm_druhy", "x", true}});
    EXPECT_TRUE(tiskw(app, QStringLiteral("!r0slm")));
    // Now slm_druhy is the only default and its layout exists, so it is used; the row with the
    // lower PORADI is no default and does not matter.
    ureporty({{"R0SLM", 3, "slm_druhy", "x", true}, {"R0SLM", 2, "slm_neni", "x", false}});
    EXPECT_TRUE(tiskw(app, QStringLiteral("\\r0slm")));
    // Neither prefix opens the window.
    EXPECT_EQ(runner.runs, 0);
    ASSERT_EQ(output.calls.size(), 2);
    EXPECT_EQ(output.calls[0].job.layout, QStringLiteral("r0slm"));
    EXPECT_EQ(output.calls[0].job.layoutFile, path(QStringLiteral("r0slm.json")));
    EXPECT_EQ(output.calls[0].printer, QStringLiteral("Laser B"));  // the system's default
    EXPECT_EQ(output.calls[1].job.layout, QStringLiteral("slm_druhy"));
    EXPECT_EQ(output.calls[1].job.layoutFile, path(QStringLiteral("rep/slm_druhy.json")));
}

// The output gets the session, alias and variables in the job, so these must be the ones in force
// where tiskw was called.
TEST_F(Print, TheJobCarriesTheCallersSessionAreaAndVariables)
{
    DataSession& s = app.sessions->create(SessionSettings::window());
    // Makes the new session the one that the caller works in; the cursor created next becomes its
    // current area and so gives the job its alias.
    app.vq->datses = s.id();
    ASSERT_TRUE(s.createCursor(QStringLiteral("VYPLATY"), {{QStringLiteral("CPRI"), 'N', 6, 0}}));
    auto vars = std::make_shared<expr::Variables>();
    vars->set(QStringLiteral("obdobiX"), Value(QStringLiteral("12/2024")));
    EXPECT_TRUE(tiskw(app, QStringLiteral("!r0slm"), {vars, nullptr}));
    ASSERT_EQ(output.calls.size(), 1);
    const ReportJob& j = output.calls[0].job;
    EXPECT_EQ(j.session, s.id());
    EXPECT_EQ(j.alias, QStringLiteral("VYPLATY"));
    ASSERT_TRUE(j.variables);
    // Set as obdobiX and found as OBDOBIX: variable names do not depend on case.
    EXPECT_EQ(*j.variables->find(QStringLiteral("OBDOBIX")), Value(QStringLiteral("12/2024")));
}

// Three errors are expected: one from print, one from preview in the same dialog, which shows that
// the first did not end it, and one from the call that prints at once.
TEST_F(Print, AMissingLayoutIsARunTimeErrorAndTheDialogStaysUsable)
{
    runner.script = [&](fm_tiskw_logic& d) {
        EXPECT_FALSE(d.print());
        d.preview();
    };
    EXPECT_FALSE(tiskw(app, QStringLiteral("r9neni")));
    EXPECT_FALSE(tiskw(app, QStringLiteral("!r9neni")));
    // The layout is looked for before the output is called, so the output sees nothing of these
    // attempts.
    EXPECT_TRUE(output.calls.isEmpty());
    ASSERT_EQ(dialogs.errors().size(), 3);
    EXPECT_EQ(dialogs.errors()[0].text, QStringLiteral("Soubor r9neni neexistuje."));
}

// The layouts of rep/ travel inside the program: found with no layout folder on disk at all, by
// any case of their name, and behind every folder of the installation, so that a user's layout
// of the same name wins.
TEST_F(Print, ShippedLayoutsAreFoundLastAndAUsersLayoutOfTheSameNameWins)
{
    // SetUp made this folder; without it only the layouts inside the program can answer.
    ASSERT_TRUE(QDir(path(QStringLiteral("rep"))).removeRecursively());
    const LayoutFinder finder(app, output);
    EXPECT_EQ(finder.findBase(QStringLiteral("r2pasky")), QStringLiteral(":/rep/R2PASKY.json"));
    // A folder in the name is dropped for the shipped layouts, and the result has the shipped
    // file's own spelling.
    EXPECT_EQ(finder.findBase(QStringLiteral("reports\\R2Pasky")), QStringLiteral(":/rep/R2PASKY.json"));
    EXPECT_EQ(finder.findVariant(QStringLiteral("R0PASKYS")), QStringLiteral(":/rep/R0PASKYS.json"));
    EXPECT_EQ(finder.findBase(QStringLiteral("r9neni")), std::nullopt);
    // A name made of dots must give no result, not a folder.
    EXPECT_EQ(finder.findBase(QStringLiteral("..")), std::nullopt);

    // Through the print dialog: the shipped layout is the job's file.
    runner.script = [&](fm_tiskw_logic& d) { d.preview(); };
    tiskw(app, QStringLiteral("R2PASKY"));
    ASSERT_EQ(output.calls.size(), 1);
    EXPECT_EQ(output.calls[0].job.layoutFile, QStringLiteral(":/rep/R2PASKY.json"));

    // A user's layout in REP (another case of the name) comes first, then one in the start folder.
    ASSERT_TRUE(QDir(start()).mkpath(QStringLiteral("rep")));
    layout(QStringLiteral("rep/r2pasky.json"));
    // The same name gave the shipped file a moment ago; the file on disk now wins for the base
    // layout and for a variant.
    EXPECT_EQ(LayoutFinder(app, output).findBase(QStringLiteral("R2PASKY")), path(QStringLiteral("rep/r2pasky.json")));
    EXPECT_EQ(LayoutFinder(app, output).findVariant(QStringLiteral("R2PASKY")), path(QStringLiteral("rep/r2pasky.json")));
    layout(QStringLiteral("R2PASKY.json"));
    // Both files exist at this point, so this settles the order: start folder, then the report
    // folder, then the program.
    EXPECT_EQ(LayoutFinder(app, output).findBase(QStringLiteral("r2pasky")), path(QStringLiteral("R2PASKY.json")));
}

// Every file of rep/ is compiled in, byte for byte.
TEST(ShippedLayouts, EveryFileOfTheLayoutFolderIsInTheProgram)
{
    // The path is fixed when the test is compiled, so the source folder must still be there when
    // it runs.
    const QDir source(QStringLiteral(DUFO_SOURCE_DIR "/rep"));
    const QStringList files = source.entryList({QStringLiteral("*.json")}, QDir::Files);
    // With no files the loop below would pass without checking anything.
    ASSERT_FALSE(files.isEmpty());
    for (const QString& name : files) {
        // Asked for in lower case, so the lookup must find the file whatever the case of its real
        // name.
        const auto shipped = shippedFile(name.toLower());
        ASSERT_TRUE(shipped) << name.toStdString();
        QFile a(source.filePath(name)), b(*shipped);
        ASSERT_TRUE(a.open(QIODevice::ReadOnly) && b.open(QIODevice::ReadOnly));
        EXPECT_EQ(a.readAll(), b.readAll()) << name.toStdString();
    }
    // The loop finds files missing from the program; the equal count also finds extra ones that
    // the source folder does not have.
    EXPECT_EQ(QDir(shippedFolder()).entryList(QDir::Files).size(), files.size());
}
