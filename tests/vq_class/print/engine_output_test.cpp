// tiskw on the report engine: a layout with a small table, the caller's variables, the `in`
// object and the report functions, exported to a PDF with the company password and handed to
// mail; printing a page range and the preview.
#include "print_fixture.h"
#include "ui_application.h"

#include "platform/report/layout.h"
#include "platform/table/engine/session.h"
#include "platform/table/engine/workarea.h"
#include "platform/report/ui/designer.h"
#include "platform/report/ui/preview.h"
#include "platform/ui/modal.h"
#include "vq_class/ui/print/engine_output.h"

#include <QDialog>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QPrinter>
#include <QProcess>

#include <functional>

using namespace dufo;
using namespace dufo::print;
using dufo::test::PrintFixture;

namespace {

// Stands in for the print window: the dialog's logic is handed to `script`, which makes the
// choices a user would make. Set the script before calling tiskw, because calling an empty
// std::function throws.
struct ScriptedRunner : PrintDialogRunner {
    std::function<void(fm_tiskw_logic&)> script;
    void run(fm_tiskw_logic& d) override { script(d); }
};

// Answers to FIRMA in any letter case and gives nullopt for every other name, so a layout
// expression can reach the company only as IN.FIRMA.
struct Company : ReportObject {
    std::optional<Value> property(const QString& name) const override
    {
        if (name.compare(QStringLiteral("FIRMA"), Qt::CaseInsensitive) == 0)
            return Value(QStringLiteral("Strojírny Dolní Lhota"));
        return std::nullopt;
    }
};

// The text is an expression evaluated for the band, not a literal, so fixed words need their own
// quotes inside it. The height equals the 1800 units of the usual detail row, which the field
// therefore fills.
report::Object field(const QString& expression, int x, int width, report::Align align = report::Align::Left)
{
    report::Object o;
    o.kind = report::ObjectKind::Field;
    o.text = expression;
    o.x = x;
    o.width = width;
    o.height = 1800;
    o.align = align;
    return o;
}

// Output of a command; `code` gets its exit code.
QString run(const QString& program, const QStringList& args, int* code)
{
    QProcess p;
    p.start(program, args);
    // exitCode() has a meaning only after a normal exit. A crash is turned into -1, so that a
    // caller expecting 0 fails.
    p.waitForFinished(30000);
    *code = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    return QString::fromUtf8(p.readAllStandardOutput());
}

// Joins the real report engine to a scripted dialog and a recording hand-over. tiskw opens the
// dialog through `runner`, the script picks the target, `printing.output` runs the layout over the
// PRAC cursor, and a finished file ends up in `mail.sent`. `app` holds plain pointers to these
// members, so they must stay in place while a test runs.
struct Engine : PrintFixture {
    // Members are initialised in the order of declaration, so the QApplication exists before
    // `printing` is built.
    QApplication& qapp = test::application();
    ProgramPrinting printing{app, nullptr};
    ScriptedRunner runner;
    PrintContext context;

    void SetUp() override
    {
        PrintFixture::SetUp();
        // The engine's output, a scripted dialog and a recording mail hand-over.
        app.reportOutput = &printing.output;
        app.tiskwDialog = &runner;
        app.mailHandover = &mail;
        // OBDOBIX exists only here, not in the table. The title can print it only if the caller's
        // variables reach the engine.
        auto vars = std::make_shared<expr::Variables>();
        vars->set(QStringLiteral("OBDOBIX"), Value(QStringLiteral("Prosinec 2024")));
        context.variables = vars;
        context.in = std::make_shared<Company>();

        // Character fields are padded to their widths of 20 and 15, which is why the layouts wrap
        // them in ALLTRIM. Without it "Nováková Jana" would not come out with a single space.
        WorkArea* area = app.vq->session().createCursor(
            QStringLiteral("PRAC"), {{QStringLiteral("CPRI"), 'C', 20, 0}, {QStringLiteral("CJME"), 'C', 15, 0},
                                     {QStringLiteral("CASTKA"), 'N', 12, 2}});
        ASSERT_TRUE(area);
        // The amounts add up to 1234567 + 2000 + 500 = 1237067, the total the tests look for. The
        // row order matters too: with a row per page, Šťastný is page three.
        const struct {
            const char* cpri;
            const char* cjme;
            int castka;
        } rows[] = {{"Nováková", "Jana", 1234567}, {"Dvořák", "Petr", 2000}, {"Šťastný", "Jiří", 500}};
        for (const auto& r : rows)
            ASSERT_TRUE(area->append({{0, Value(QString::fromUtf8(r.cpri))}, {1, Value(QString::fromUtf8(r.cjme))},
                                      {2, Value(Decimal(r.castka))}}));
        // exportVia names no table, so the report runs over the area selected here.
        ASSERT_TRUE(app.vq->session().select(QStringLiteral("PRAC")));
        writeLayout(QStringLiteral("paska"), 1800, QStringLiteral("CSLOVY(CASTKA)"));
    }

    // A list of the table: a title with the caller's variable and the `in` object, a row per
    // employee (of `rowHeight`: a page per row when it is near a page), the total.
    void writeLayout(const QString& name, int rowHeight, const QString& amountText)
    {
        // Only the row height and the third column differ between the layouts, which lets a test
        // force page breaks or plant a faulty expression and leave the rest as it is.
        report::Layout l;
        l.name = name.toUpper();
        l.title.height = 2000;
        l.title.objects = {field(QStringLiteral("'Výplaty ' + OBDOBIX + ', ' + IN.FIRMA"), 4000, 70000)};
        l.detail.height = rowHeight;
        l.detail.objects = {field(QStringLiteral("ALLTRIM(CPRI) + ' ' + ALLTRIM(CJME)"), 4000, 20000),
                            field(QStringLiteral("CASTKA"), 24000, 10000, report::Align::Right),
                            field(amountText, 36000, 44000)};
        // Index 1 is the amount column, so the order of the detail objects must not change. The
        // designer test likewise relies on the name being object 0.
        l.detail.objects[1].picture = QStringLiteral("999 999 999.99");
        // The sum is reset per report, not per page, so it still holds all rows when the summary
        // is printed.
        l.variables = {{QStringLiteral("CELKEM"), report::Calculation::Sum, QStringLiteral("CASTKA"), {},
                        report::Reset::Report, 0}};
        l.summary.height = 2000;
        // The picture is wider than the number and pads it on the left; ALLTRIM removes that.
        // 1237067 thus gives "Celkem 1 237 067,00", with the picture's point printed as a comma.
        l.summary.objects = {field(QStringLiteral("'Celkem ' + ALLTRIM(TRANSFORM(CELKEM, '999 999 999.99'))"), 4000, 40000)};
        ASSERT_TRUE(l.save(path(name + QStringLiteral(".json"))));
    }

    // tiskw with the dialog exporting to `file`; whether tiskw says it delivered.
    bool exportVia(const QString& layout, const QString& file)
    {
        // The lambda refers to `file` and stays in the runner after this function returns. A later
        // tiskw call needs a new script, as each exportVia sets one.
        runner.script = [&](fm_tiskw_logic& d) {
            // The export entry is the last in the printer list, after however many printers there
            // are.
            d.choosePrinter(int(d.poletisk().size()) - 1);
            EXPECT_TRUE(d.exportChosen());
            d.exportFile(file);
        };
        return tiskw(app, layout, context);
    }
};

}  // namespace

TEST_F(Engine, AnExportedPdfNeedsTheCompanyPasswordAndIsMailedWhenFinished)
{
    // Has to be set before the export, since the PDF is encrypted while it is written.
    app.xxheslo_pdf = QStringLiteral("Tajne123");
    const QString pdf = path(QStringLiteral("pasky.pdf"));
    ASSERT_TRUE(exportVia(QStringLiteral("paska"), pdf));
    EXPECT_TRUE(dialogs.errors().isEmpty()) << dialogs.errors().value(0).text.toStdString();

    int code = 0;
    // With this option qpdf answers by exit code, and 0 means that a password is needed.
    run(QStringLiteral("qpdf"), {QStringLiteral("--requires-password"), pdf}, &code);
    EXPECT_EQ(code, 0) << "qpdf says the file needs no password";
    // The lone "-" sends the text to standard output, the only stream run() returns.
    const QString text = run(QStringLiteral("pdftotext"),
                             {QStringLiteral("-upw"), QStringLiteral("Tajne123"), pdf, QStringLiteral("-")}, &code);
    EXPECT_EQ(code, 0);
    // 1234567 is expected twice: grouped by the picture, and in words by CSLOVY. The first text
    // proves the caller's variable and the `in` object, the last one the sum over all three rows.
    for (const char* expected : {"Výplaty Prosinec 2024, Strojírny Dolní Lhota", "Nováková Jana", "1 234 567,00",
                                 "jedenmiliondvěstětřicetčtyřitisícepětsetšedesátsedm", "Šťastný Jiří",
                                 "Celkem 1 237 067,00"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << expected << "\n" << text.toStdString();
    // The same call without the password must fail, which shows that it guards opening the file
    // and not merely changing it.
    run(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")}, &code);
    EXPECT_NE(code, 0) << "the PDF opens without its password";

    ASSERT_EQ(mail.sent.size(), 1);
    EXPECT_EQ(mail.sent[0].attachments, QStringList{pdf});
    // The password travels to the PDF writer only.
    for (const auto& m : dialogs.messages())
        EXPECT_FALSE(m.box.text.contains(QStringLiteral("Tajne123")));
    for (const QString& line : dialogs.progressLog() + dialogs.waitTexts())
        EXPECT_FALSE(line.contains(QStringLiteral("Tajne123")));
}

TEST_F(Engine, WithoutAPasswordThePdfOpensAndHtmlAndDocCarryTheTexts)
{
    const struct {
        const char* file;
        const char* needle;  // how the file holds "Nováková Jana"
    } cases[] = {{"pasky.pdf", ""}, {"pasky.htm", "Nováková Jana"}, {"pasky.doc", "Nov\\u225?kov\\u225?"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        const QString file = path(QString::fromUtf8(c.file));
        // Emptied for each case, so that the count of 1 below belongs to this export alone.
        mail.sent.clear();
        ASSERT_TRUE(exportVia(QStringLiteral("paska"), file));
        ASSERT_EQ(mail.sent.size(), 1);
        if (*c.needle == 0) {
            int code = 0;
            const QString info = run(QStringLiteral("pdfinfo"), {file}, &code);
            EXPECT_EQ(code, 0);
            // The line must end right after "no"; an encrypted file would show "yes" and its
            // details.
            EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Encrypted:\\s+no\\n")))) << info.toStdString();
            continue;
        }
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_TRUE(QString::fromUtf8(f.readAll()).contains(QString::fromUtf8(c.needle)));
    }
}

TEST_F(Engine, AFailedOrRefusedExportIsNeitherDeliveredNorMailed)
{
    // An expression the layout cannot compile: a run-time error, and no file.
    writeLayout(QStringLiteral("vadna"), 1800, QStringLiteral("CSLOVY(NENI_TAKOVE_POLE)"));
    const QString pdf = path(QStringLiteral("vadna.pdf"));
    EXPECT_FALSE(exportVia(QStringLiteral("vadna"), pdf));
    ASSERT_EQ(dialogs.errors().size(), 1);
    EXPECT_TRUE(dialogs.errors()[0].text.contains(QStringLiteral("NENI_TAKOVE_POLE")))
        << dialogs.errors()[0].text.toStdString();
    // The failed run must not leave a partial file behind that could be taken for a finished
    // export.
    EXPECT_FALSE(QFile::exists(pdf));

    // A folder that is not there: the target is refused, nothing written.
    dialogs.clear();
    EXPECT_FALSE(exportVia(QStringLiteral("paska"), path(QStringLiteral("neni/pasky.pdf"))));
    // -3 is the refusal that belongs to a missing target folder, and its text is what the user
    // sees.
    EXPECT_EQ(dialogs.lastText(), exportRefusal(-3));
    // Nothing was cleared in between, so this covers both the failed and the refused export.
    EXPECT_TRUE(mail.sent.isEmpty());
}

TEST_F(Engine, PrintingTakesTheNormalisedRangeAndThePreviewShowsEveryPage)
{
    // A row a page: three pages.
    writeLayout(QStringLiteral("stranky"), 95000, QStringLiteral("'x'"));
    const QString out = path(QStringLiteral("tisk.pdf"));
    // Called on the printer before printing. Turning it into a PDF file lets the test read what
    // would have gone to paper.
    printing.output.preparePrinter = [&](QPrinter& p) {
        p.setOutputFormat(QPrinter::PdfFormat);
        p.setOutputFileName(out);
    };
    // print() and preview() are called directly, without tiskw, so the job must name the layout
    // file, the table and the caller's data itself.
    ReportJob job;
    job.layout = QStringLiteral("stranky");
    job.layoutFile = path(QStringLiteral("stranky.json"));
    job.alias = QStringLiteral("PRAC");
    job.variables = context.variables;
    job.in = context.in;
    // One copy, from page 3 to page 2. The reversed range becomes 3 to 3, so the output has a
    // single page holding the third row.
    const OutputResult r = printing.output.print(job, QString(), 1, 3, 2);
    ASSERT_TRUE(r.ok) << r.errorText.toStdString();
    int code = 0;
    EXPECT_TRUE(run(QStringLiteral("pdfinfo"), {out}, &code).contains(QRegularExpression(QStringLiteral("Pages:\\s+1\\n"))));
    const QString text = run(QStringLiteral("pdftotext"), {out, QStringLiteral("-")}, &code);
    EXPECT_TRUE(text.contains(QStringLiteral("Šťastný Jiří"))) << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("Nováková Jana")));

    QString shownTitle;
    int pages = 0;
    // Runs while the preview is open and must close it, or preview() would not return. If the
    // window were of another type, `pages` would stay 0 and the last check would fail.
    ui::ScopedModalHook hook([&](QDialog& d) {
        shownTitle = d.windowTitle();
        if (auto* p = qobject_cast<report::PreviewWindow*>(&d)) {
            // There is no page 99, so the preview stops at its last one. page() counts from zero:
            // 2 + 1 gives the three pages expected.
            p->showPage(99);
            pages = p->page() + 1;
        }
        d.reject();
    });
    const OutputResult shown = printing.output.preview(job, QStringLiteral("Náhled tiskové sestavy - stranky"));
    EXPECT_TRUE(shown.ok) << shown.errorText.toStdString();
    EXPECT_EQ(shownTitle, QStringLiteral("Náhled tiskové sestavy - stranky"));
    EXPECT_EQ(pages, 3);
}

TEST_F(Engine, TheMailWindowReceivesOnlyAWholeFile)
{
    // The real hand-over is called directly here, while `app.mailHandover` still points to the
    // recording one that exportVia uses.
    FmMailHandover handover(app);
    QStringList shown;
    ui::ScopedModalHook hook([&](QDialog& d) {
        if (auto* files = d.findChild<QPlainTextEdit*>(QStringLiteral("zobr_files")))
            shown << files->toPlainText();
        d.reject();
    });
    const QString empty = path(QStringLiteral("prazdny.pdf"));
    // Creates a file of zero length; the temporary QFile closes it at the end of the statement.
    QFile(empty).open(QIODevice::WriteOnly);
    // True does not mean that a window opened: for the empty file only a message naming it
    // appears.
    EXPECT_TRUE(handover.handOver({{}, {empty}, QStringLiteral("prazdny.pdf"), {}}));
    EXPECT_TRUE(shown.isEmpty());
    EXPECT_TRUE(dialogs.lastText().contains(QStringLiteral("prazdny.pdf")));

    const QString whole = path(QStringLiteral("pasky.pdf"));
    ASSERT_TRUE(exportVia(QStringLiteral("paska"), whole));  // to the recording hand-over
    // Passes on the very request tiskw produced, so the window is tested with real data.
    EXPECT_TRUE(handover.handOver(mail.sent.value(0)));
    EXPECT_EQ(shown, QStringList{whole});
}

TEST_F(Engine, TheDesignerChecksExpressionsAgainstTheCallersDataAndSavesTheLayout)
{
    ReportJob job;
    job.layout = QStringLiteral("paska");
    job.layoutFile = path(QStringLiteral("paska.json"));
    job.alias = QStringLiteral("PRAC");
    job.variables = context.variables;
    job.in = context.in;
    // Each flag starts with the value that fails, so a hook that never met the designer cannot
    // pass. `refused` holds what setExpression returned, hence false is the expected result.
    bool accepted = false, refused = true, saved = false;
    QString title;
    ui::ScopedModalHook hook([&](QDialog& dlg) {
        auto* d = qobject_cast<report::LayoutDesigner*>(&dlg);
        title = dlg.windowTitle();
        if (d) {
            // Tries the first object of each band until it meets the name column, so the test need
            // not know the number of the detail band. A band may leave nothing selected, which is
            // checked before the text is read. The object found stays selected for the calls
            // below.
            for (int band = 0; band < 8; ++band) {
                d->select(band, 0);
                if (d->selected() && d->selected()->text.startsWith(QStringLiteral("ALLTRIM(CPRI)")))
                    break;
            }
            // A field of the driving area with a caller's variable passes; an unknown name does not.
            accepted = d->setExpression(QStringLiteral("OBDOBIX + ' ' + CPRI"));
            refused = d->setExpression(QStringLiteral("CPRI + NEZNAME"));
            // Saved after the refusal on purpose: the file must then hold the last accepted
            // expression, not the refused one.
            saved = d->save();
        }
        dlg.reject();
    });
    const OutputResult r = printing.output.design(job, QStringLiteral("Editace tiskové sestavy - paska"));
    EXPECT_TRUE(r.ok) << r.errorText.toStdString();
    EXPECT_EQ(title, QStringLiteral("Editace tiskové sestavy - paska"));
    EXPECT_TRUE(accepted);
    EXPECT_FALSE(refused);
    EXPECT_TRUE(dialogs.lastText().contains(QStringLiteral("NEZNAME"))) << dialogs.lastText().toStdString();
    ASSERT_TRUE(saved);
    // Loaded again from disk, so the check does not rest on the designer's own copy.
    const auto back = report::Layout::load(job.layoutFile);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->detail.objects[0].text, QStringLiteral("OBDOBIX + ' ' + CPRI"));
}
