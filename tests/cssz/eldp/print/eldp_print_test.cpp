// The sheet prints and the mail: the overlay of the pre-printed form made in memory at the
// company's shifts, the four sheet layouts run over a marked sheet and rendered, the dates the
// print stores only when it went out, and the protected PDFs mailed one by one with a list of
// who did not get one.

#include "cssz/eldp/print/add_repo.h"
#include "cssz/eldp/print/eldp_print.h"
#include "cssz/eldp/print/overlay.h"
#include "dictionary/repair.h"
#include "platform/report/render.h"
#include "platform/report/runner.h"
#include "platform/table/engine/session.h"
#include "platform/table/engine/table.h"
#include "platform/table/engine/workarea.h"
#include "platform/ui/dialogs.h"
#include "settings/secrets.h"
#include "vq_class/app_state.h"
#include "vq_class/print/engine/engine_run.h"
#include "vq_class/print/tiskw.h"
#include "vq_class/vq_proc.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace dufo;
using namespace dufo::cssz::eldp;

namespace {

// Takes day, month, year, the order in which the Czech dates in these tests are written, so d(30,
// 6, 2024) is 30 June 2024.
QDate d(int day, int month, int year) { return QDate(year, month, day); }

// The print dialog: "Tisk" runs the job on the report engine (or the user closes it).
struct Printing : print::PrintDialogRunner, print::ReportOutput, print::MailHandover {
    // Set in SetUp before any print is run, since print() dereferences it to run the job.
    AppState* app = nullptr;
    // When true, run() returns without calling dialog.print(), so print() is not reached and
    // layout and pages keep what they held before.
    bool cancel = false;
    QString layout;
    // Holds the pages of the last job that print() ran, or nothing if that job failed. A test that
    // prints more than once resets it between runs, otherwise old pages could pass for new ones.
    std::optional<report::PageList> pages;
    // Grows by one request for each handOver() call, in the order of the calls. Its size is how
    // the tests count the mails that went out.
    QList<print::MailRequest> mails;

    void run(print::fm_tiskw_logic& dialog) override
    {
        if (!cancel)
            dialog.print();
    }
    // Stands in for the printer: it runs the job on the report engine and keeps the pages for
    // textAt() and savePng(). The default result counts as a print that went out, which is what
    // lets tiskEldp store its date. A job that fails is reported here through EXPECT_TRUE with the
    // engine's own error text, because the caller gets the same result either way.
    print::OutputResult print(const print::ReportJob& job, const QString&, int, int, int) override
    {
        layout = job.layout;
        QString error;
        pages = print::runJob(*app, job, &error);
        EXPECT_TRUE(pages) << error.toStdString();
        return {};
    }
    // Accepts each request, so a sheet that ends up unsent was held back before the handover.
    bool handOver(const print::MailRequest& r) override
    {
        mails << r;
        return true;
    }
    // The one printer listed carries the same name as defaultPrinter() returns, so the default can
    // be found in the list.
    QList<print::Printer> printers() override { return {print::Printer{QStringLiteral("Tiskárna"), QString()}}; }
    QString defaultPrinter() override { return QStringLiteral("Tiskárna"); }
    bool canExport() override { return false; }
    // This and the other output ways below do nothing and leave layout and pages alone. Code that
    // took one of them instead of print() would show up as missing pages.
    print::OutputResult preview(const print::ReportJob&, const QString&) override { return {}; }
    print::OutputResult printAll(const print::ReportJob&, const QString&) override { return {}; }
    print::OutputResult design(const print::ReportJob&, const QString&) override { return {}; }
    print::ExportResult exportTo(const print::ReportJob&, const print::ExportRequest&, const print::ExportProgress&) override
    {
        return {};
    }
};

// The fixture of the sheet tests: one company, three employees and one sheet for each of them. The
// folder is the first member and so is destroyed last, after the application state that holds
// paths into it.
struct EldpPrint : ::testing::Test {
    QTemporaryDir dir;
    ui::ScriptedDialogs dialogs;
    AppState app;
    Printing printing;
    // Borrowed from the session, and the fixture never deletes them. They are null until SetUp
    // fills them.
    WorkArea *dod = nullptr, *eldp = nullptr, *prac = nullptr, *prac_cssz = nullptr, *psc = nullptr;

    DataSession& session() { return app.vq->session(); }
    // Makes an empty cursor with the field list of the real table, so the tests and the printed
    // code agree on field names. With a tag given, the cursor is also indexed and ordered by it.
    // The tag's name is used a second time as its key, so it has to be the name of a field. It
    // checks with EXPECT, since ASSERT needs a void function, and SetUp then stops on a null
    // pointer.
    WorkArea* table(const char* alias, const char* tag = nullptr)
    {
        QList<FieldDef> fields;
        // Fields of type 'M' are left out, so a test cannot set or read them through these work
        // areas.
        for (const FieldDef& f : tableFields(QString::fromLatin1(alias)))
            if (f.type != 'M')
                fields << f;
        WorkArea* a = session().createCursor(QString::fromLatin1(alias), fields);
        EXPECT_TRUE(a) << alias;
        if (a && tag) {
            EXPECT_TRUE(a->table().createTag({QString::fromLatin1(tag), QString::fromLatin1(tag), QString(), false, false}));
            a->setOrder(QString::fromLatin1(tag));
        }
        return a;
    }
    // The folders and the three handlers are in place before any table or record is made, and the
    // tables before the records. The sheets are appended in the order 12, 13, 14 and ELDP gets no
    // tag, so goTop() on it lands on sheet 12; several tests build on that.
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        app.startFolder = dir.path();
        QDir(dir.path()).mkpath(QStringLiteral("FIRMA"));
        QDir(dir.path()).mkpath(QStringLiteral("DATA_NAST"));
        app.ccfcis = dir.filePath(QStringLiteral("FIRMA"));
        app.dialogs = &dialogs;
        printing.app = &app;
        app.reportOutput = &printing;
        app.tiskwDialog = &printing;
        app.mailHandover = &printing;
        dod = table("DOD");
        eldp = table("ELDP");
        prac = table("PRAC", "CCIS");
        prac_cssz = table("PRAC_CSSZ", "CCIS");
        psc = table("PSC", "PSC");
        ASSERT_TRUE(dod && eldp && prac && prac_cssz && psc);
        ASSERT_TRUE(dod->append({{dod->fieldIndex(u"DNA1"), Value("Stavby Novák")},
                                 {dod->fieldIndex(u"DNA2"), Value("s.r.o.")},
                                 {dod->fieldIndex(u"DICO"), Value("25596641")},
                                 {dod->fieldIndex(u"DVARS"), Value(Decimal(12345678))},
                                 {dod->fieldIndex(u"OSSZ_DEP"), Value(Decimal(101))},
                                 {dod->fieldIndex(u"DSOCM"), Value("OSSZ Praha 1")}}));
        // The fields are given by position: the code first, then the town. 11000 is the code that
        // each employee below carries in CPSC.
        ASSERT_TRUE(psc->append({{0, Value(Decimal(11000))}, {1, Value("Praha 1")}}));
        // The three differ in what mailing needs: 12 has both an address and a PDF password, 13
        // has no password and 14 has no address.
        employee(12, "Novák", "Jan", "jan@example.cz", "tajne12");
        employee(13, "Dvořák", "Petr", "petr@example.cz", "");
        employee(14, "Svoboda", "Karel", "", "heslo14");
        sheet(12, 1234567, d(1, 1, 2024), d(31, 12, 2024));
        sheet(13, 300000, d(1, 1, 2024), d(30, 6, 2024));
        sheet(14, 0, d(1, 1, 2024), d(31, 12, 2024));
        eldp->goTop();
    }
    void employee(qint64 ccis, const char* pri, const char* jme, const char* email, const char* heslo)
    {
        const QString password = QString::fromUtf8(heslo);
        // The password is stored in its protected form, as the mailing code expects. If protecting
        // fails, value_or gives an empty string, and the comparison below then stops the setup
        // instead of quietly making an employee without a password.
        const QString stored = password.isEmpty() ? QString() : protectSecret(app, password).value_or(QString());
        ASSERT_EQ(stored.isEmpty(), password.isEmpty());
        ASSERT_TRUE(prac->append({{prac->fieldIndex(u"CCIS"), Value(Decimal(ccis))},
                                  {prac->fieldIndex(u"CPRI"), Value(QString::fromUtf8(pri))},
                                  {prac->fieldIndex(u"CJME"), Value(QString::fromUtf8(jme))},
                                  {prac->fieldIndex(u"CRODC"), Value("800101/1238")},
                                  {prac->fieldIndex(u"CNAR"), Value(d(1, 1, 1980))},
                                  {prac->fieldIndex(u"CULI"), Value("Dlouhá")},
                                  {prac->fieldIndex(u"CULIC"), Value("12")},
                                  {prac->fieldIndex(u"COBE"), Value("Praha")},
                                  {prac->fieldIndex(u"CPSC"), Value(Decimal(11000))},
                                  {prac->fieldIndex(u"CDATZ"), Value(d(1, 5, 2015))},
                                  {prac->fieldIndex(u"EMAIL"), Value(QString::fromUtf8(email))},
                                  {prac->fieldIndex(u"CHESLO_PDF"), Value(stored)}}));
        ASSERT_TRUE(prac_cssz->append({{prac_cssz->fieldIndex(u"CCIS"), Value(Decimal(ccis))},
                                       {prac_cssz->fieldIndex(u"CNARM"), Value("Brno")}}));
    }
    // Adds one sheet with a single period filled. The day count includes both ends: 1.1. to
    // 30.6.2024 is 181 days apart and gives 182, and the whole leap year gives 366. N1_3 is the
    // source of the X that the overlay test looks for in month 3. PRI is only "x", so a printed
    // "Novák" must have come from the employee's record.
    void sheet(qint64 ccis, qint64 base, const QDate& od, const QDate& do_)
    {
        ASSERT_TRUE(eldp->append({{eldp->fieldIndex(u"EXP"), Value(true)},
                                  {eldp->fieldIndex(u"ROK"), Value(Decimal(2024))},
                                  {eldp->fieldIndex(u"PRAC"), Value(Decimal(ccis))},
                                  {eldp->fieldIndex(u"TYP"), Value("01")},
                                  {eldp->fieldIndex(u"PRI"), Value("x")},
                                  {eldp->fieldIndex(u"KOD1"), Value("1++")},
                                  {eldp->fieldIndex(u"MR1"), Value("N")},
                                  {eldp->fieldIndex(u"DOD1"), Value(od)},
                                  {eldp->fieldIndex(u"DDO1"), Value(do_)},
                                  {eldp->fieldIndex(u"DNI1"), Value(Decimal(int(od.daysTo(do_) + 1)))},
                                  {eldp->fieldIndex(u"N1_3"), Value(true)},
                                  {eldp->fieldIndex(u"VYLDOB1"), Value(Decimal(30))},
                                  {eldp->fieldIndex(u"VYMZAK1"), Value(Decimal(base))},
                                  {eldp->fieldIndex(u"EXPD"), Value(d(15, 1, 2025))}}));
    }
    // Goes to the top first, because a print may have moved the cursor; DOD has just the one
    // record.
    void setDod(const char* name, const Value& v)
    {
        dod->goTop();
        ASSERT_TRUE(dod->replace(QString::fromLatin1(name), v));
    }
    // The texts of the first page at (x, y), or "" when nothing is printed there.
    QString textAt(int x, int y) const
    {
        for (const report::Item& i : printing.pages->pages.front().items)
            if (i.rect.x() == x && i.rect.y() == y)
                return i.text.trimmed();
        return QString();
    }
    // Does nothing unless DUFO_LAYOUT_PNG names a folder, so a normal run writes no pictures. Only
    // the first page is saved, for looking at by eye, and no test depends on it.
    void savePng(const char* name)
    {
        const QString out = qEnvironmentVariable("DUFO_LAYOUT_PNG");
        if (!out.isEmpty() && printing.pages)
            report::renderPage(*printing.pages, 0, 100).save(out + QStringLiteral("/") + QString::fromLatin1(name) + ".png");
    }
    // Answers the question about the print date with a null date, for tests that are not about
    // DAT_VYHOT.
    static QDate noDate(const QString&, const QDate&) { return QDate(); }
};

}  // namespace

TEST(Overlay, FieldsAtTheShiftsAt398UnitsAMillimetre)
{
    report::Band band;
    // The position is passed row first: 40 becomes y and 10 becomes x, both in millimetres. With
    // no alignment given the field goes to the left.
    add_repo(band, {Decimal(0), Decimal(0)}, report::ObjectKind::Field, 40, 10, 50, QStringLiteral("cpri"));
    // The first number of the shift moves x alone: 100 becomes 102.5 while y stays at 19. The 'N'
    // turns the alignment to the right.
    add_repo(band, {*Decimal::parse(u"2.5"), Decimal(0)}, report::ObjectKind::Field, 19, 100, 20, QStringLiteral("ROK"),
             u'N');
    ASSERT_EQ(band.objects.size(), 2u);
    const report::Object& a = band.objects[0];
    EXPECT_EQ(a.y, 40 * 398);
    EXPECT_EQ(a.x, 10 * 398);
    // The width of 50 is widened by half a millimetre, while the height is the same fixed 1700
    // units whatever the field.
    EXPECT_EQ(a.width, 20099);  // 50.5 x 398
    EXPECT_EQ(a.height, 1700);
    EXPECT_EQ(a.font, (report::Font{QStringLiteral("Arial"), 9, true, false}));
    EXPECT_EQ(a.align, report::Align::Left);
    const report::Object& year = band.objects[1];
    EXPECT_EQ(year.x, 40795);  // (100 + 2.5) x 398
    EXPECT_EQ(year.y, 7562);   // 19 x 398
    EXPECT_EQ(year.align, report::Align::Right);
}

TEST_F(EldpPrint, OverlayIsMadeInMemoryFromTheForm)
{
    const QString file = QStringLiteral(DUFO_SOURCE_DIR "/rep/eldp10.json");
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray before = f.readAll();
    const auto form = report::Layout::fromJson(before);
    ASSERT_TRUE(form);
    // EL_HPOZ is the horizontal shift of the company's printer in millimetres. At 398 units each,
    // 2.5 gives the 995 that the positions further down add to every x.
    setDod("EL_HPOZ", Value(*Decimal::parse(u"2.5")));
    const auto overlay = overlayOfForm(app);
    ASSERT_TRUE(overlay);
    auto count = [](const report::Layout& l, report::ObjectKind k) {
        return std::count_if(l.detail.objects.begin(), l.detail.objects.end(),
                             [k](const report::Object& o) { return o.kind == k; });
    };
    // The fields come from overlayFields(), one object for each entry, while the boxes and texts
    // are those of the form itself. A different count means that something was lost or doubled
    // when the two were joined.
    EXPECT_EQ(count(*overlay, report::ObjectKind::Field), long(overlayFields().size()));
    EXPECT_EQ(count(*overlay, report::ObjectKind::Box), count(*form, report::ObjectKind::Box));
    EXPECT_EQ(count(*overlay, report::ObjectKind::Text), count(*form, report::ObjectKind::Text));
    const auto year = std::find_if(overlay->detail.objects.begin(), overlay->detail.objects.end(),
                                   [](const report::Object& o) { return o.text.contains(u"ROK"); });
    ASSERT_NE(year, overlay->detail.objects.end());
    // The same numbers as in the add_repo test: 100 x 398 + 995 = 40795, and y without a shift, 19
    // x 398 = 7562.
    EXPECT_EQ(year->x, 40795);
    EXPECT_EQ(year->y, 7562);
    // nothing was written: the form and the folder REPORTS are as they were
    f.seek(0);
    EXPECT_EQ(f.readAll(), before);
    EXPECT_FALSE(QDir(dir.path()).exists(QStringLiteral("REPORTS")));

    // printed onto the form: the values where the form wants them
    setDod("EL_TP", Value(true));
    // The braces hold the year and the first and last employee number, so 12 to 12 prints one
    // sheet. EL_TP picks the layout with the form drawn in.
    ASSERT_TRUE(tiskEldp(app, {2024, 12, 12}, noDate));
    EXPECT_EQ(printing.layout, QStringLiteral("eldp10"));
    ASSERT_TRUE(printing.pages);
    EXPECT_EQ(textAt(40795, 7562), QStringLiteral("2024"));
    EXPECT_EQ(textAt(formUnits(163) + 995, formUnits(70)), QStringLiteral("1 234 567"));
    // With a single period on the sheet, the row at 94 shows the same amount as the first line at
    // 70.
    EXPECT_EQ(textAt(formUnits(163) + 995, formUnits(94)), QStringLiteral("1 234 567"));
    EXPECT_EQ(textAt(formUnits(163) + 995, formUnits(78)), QString());  // an empty line prints nothing
    // The values are reshaped for the form: 11000 is printed as "110 00", the birth number loses
    // its slash and is split into groups, and the start of the period drops its year.
    EXPECT_EQ(textAt(formUnits(110) + 995, formUnits(57)), QStringLiteral("110 00"));
    EXPECT_EQ(textAt(formUnits(92) + 995, formUnits(57)), QStringLiteral("Praha"));
    EXPECT_EQ(textAt(formUnits(175) + 995, formUnits(40)), QStringLiteral("800 101 1238"));
    EXPECT_EQ(textAt(formUnits(32) + 995, formUnits(70)), QStringLiteral("1.1."));
    EXPECT_EQ(textAt(formUnits(79 + 10) + 995, formUnits(70)), QStringLiteral("X"));  // month 3
    EXPECT_EQ(textAt(formUnits(10) + 995, formUnits(116)), QStringLiteral("1.5.2015"));
    savePng("eldp10_2");
}

TEST_F(EldpPrint, EachSheetLayoutPrintsTheMarkedSheets)
{
    struct Case {
        int rok;
        bool el_tp;
        const char* layout;
    };
    // The year and EL_TP together choose the layout: for 2024 the flag decides between eldp09 and
    // eldp10, and 2008 gives eldp08.
    for (const Case c : {Case{2024, false, "eldp09"}, Case{2024, true, "eldp10"}, Case{2008, false, "eldp08"}}) {
        eldp->goTop();
        // Moves all three sheets to the year of the case, so the print for that year has them to
        // find. The walk is not upset by the change, since ELDP has no order that depends on ROK.
        for (bool more = eldp->goTop(); more && !eldp->eof(); more = eldp->skip())
            eldp->replace(u"ROK", Value(Decimal(c.rok)));
        setDod("EL_TP", Value(c.el_tp));
        // Cleared so that pages left by the previous case cannot satisfy the checks below.
        printing.pages.reset();
        ASSERT_TRUE(tiskEldp(app, {c.rok, 1, 99999}, noDate)) << c.layout;
        EXPECT_EQ(printing.layout, QString::fromLatin1(c.layout));
        ASSERT_TRUE(printing.pages);
        EXPECT_EQ(printing.pages->pages.size(), 3u) << c.layout;  // a sheet a page
        if (!c.el_tp)
            savePng(c.layout);
    }
    // the mailed sheet over the mail's set
    WorkArea* t = makeEldpt(app, session(), {2008, 12, 12}, EldptUse::Mail, false);
    ASSERT_TRUE(t);
    const auto eml = report::Layout::load(QStringLiteral(DUFO_SOURCE_DIR "/rep/eldp09_eml.json"));
    ASSERT_TRUE(eml);
    report::RunInput in;
    in.session = &session();
    in.driving = t;
    report::ReportError err;
    // Runs the engine directly, without the dialog, and puts the result in printing.pages because
    // textAt() and savePng() read it from there.
    printing.pages = report::runReport(*eml, in, &err);
    ASSERT_TRUE(printing.pages) << err.toString().toStdString();
    EXPECT_EQ(printing.pages->pages.size(), 1u);
    // The layout is used as loaded from its file, so the position has no 995 added.
    EXPECT_EQ(textAt(formUnits(10), formUnits(40)), QStringLiteral("Novák"));
    savePng("eldp09_eml");
}

TEST_F(EldpPrint, DateOfTheSheetStoredOnlyWhenThePrintWentOut)
{
    // Finds the sheet by employee number and leaves the cursor on it. A missing sheet and a sheet
    // without a date both give a null date, so callers that expect no date check only isValid().
    auto vyhot = [&](qint64 ccis) {
        for (bool more = eldp->goTop(); more && !eldp->eof(); more = eldp->skip())
            if (eldp->value(u"PRAC")->integer() == ccis)
                return eldp->value(u"DAT_VYHOT")->date();
        return QDate();
    };
    const auto askDate = [](const QString& prompt, const QDate&) {
        EXPECT_EQ(prompt, QStringLiteral("Doplnit datum tisku ?"));
        return QDate(2025, 1, 20);
    };
    printing.cancel = true;
    // askDate would give a valid date here, so an empty DAT_VYHOT shows that the date is held back
    // until the print has gone out.
    EXPECT_FALSE(tiskEldp(app, {2024, 1, 99999}, askDate));
    EXPECT_FALSE(vyhot(12).isValid());

    printing.cancel = false;
    eldp->goTop();
    // The cursor is on sheet 12 after goTop(). Without its export date the print asks before going
    // on, and the No queued below makes tiskEldp return false with nothing stored.
    eldp->replace(u"EXPD", Value(QDate()));  // sheet 12 never exported
    dialogs.answerNext(ui::Answer::No);
    EXPECT_FALSE(tiskEldp(app, {2024, 1, 99999}, askDate));
    EXPECT_EQ(dialogs.messages().last().box.caption, QStringLiteral("Kontrola dat neprovedena"));
    EXPECT_FALSE(vyhot(12).isValid());

    // Sheets 12 and 13 fall in the range 1 to 13 and both get the date, though only 12 lacks an
    // export date.
    ASSERT_TRUE(tiskEldp(app, {2024, 1, 13}, askDate));  // Yes by default
    EXPECT_EQ(vyhot(12), QDate(2025, 1, 20));
    EXPECT_EQ(vyhot(13), QDate(2025, 1, 20));
    EXPECT_FALSE(vyhot(14).isValid());  // outside the range
    eldp->goTop();
    EXPECT_FALSE(eldp->value(u"EXPD")->date().isValid());  // only an export marks it exported
}

TEST(EldpMailTexts, FileNamesAndSubjects)
{
    EXPECT_EQ(eldpFileName(12, QStringLiteral("Novák  "), 2024), QStringLiteral("ELDP_12_Novák_2024"));
    // Dots, slashes, the backslash, the colon and the asterisk are dropped, while the hyphen, the
    // underscore and Czech letters stay. A name therefore cannot add a folder to the path. The
    // line above shows that trailing spaces go too.
    EXPECT_EQ(eldpFileName(7, QStringLiteral("../Nová-Malá_x\\y:z*"), 2024), QStringLiteral("ELDP_7_Nová-Malá_xyz_2024"));
    // A space inside the name is kept, but the tab is dropped along with the slash and the dot.
    EXPECT_EQ(fileNamePart(QStringLiteral("A B/C.\tD")), QStringLiteral("A BCD"));
}

TEST_F(EldpPrint, SubjectFilledInOnePassWithoutThePassword)
{
    WorkArea* t = makeEldpt(app, session(), {2024, 12, 12}, EldptUse::Mail, false);
    ASSERT_TRUE(t);
    t->goTop();
    // A value that looks like a placeholder itself. It has to come out as "{rok}" and not as 2024,
    // which shows that filled-in text is not searched again.
    t->replace(u"CPRI", Value("{rok}"));
    // Names match in either case, as {rok} and {CCIS} show. The empty {dat_vyhot} gives nothing,
    // so only the date of {expd} follows. {cheslo_pdf}, {exp}, {nic} and the unclosed "{rok" stay
    // as written, so the password field never reaches a subject line.
    EXPECT_EQ(text_m(QStringLiteral("ELDP {rok} {CCIS} {cpri} {dat_vyhot}{expd} {cheslo_pdf} {exp} {nic} {rok"), *t),
              QStringLiteral("ELDP 2024 12 {rok} 15.01.2025 {cheslo_pdf} {exp} {nic} {rok"));
}

TEST_F(EldpPrint, MailSendsProtectedSheetsAndListsWhoDidNotGetOne)
{
    // Answers the question that mailEldp asks before sending. An answer is queued before each of
    // the calls in this test.
    dialogs.answerNext(ui::Answer::Yes);
    setDod("DPREDMET_E", Value("ELDP {rok} {cheslo_pdf}"));
    // The result has one entry for each sheet in the range, sent or not, here in the order 12, 13,
    // 14.
    const QList<SheetMail> r = mailEldp(app, {2024, 1, 99999});
    ASSERT_EQ(r.size(), 3);
    EXPECT_TRUE(r[0].sent) << r[0].reason.toStdString();
    EXPECT_FALSE(r[1].sent);
    EXPECT_EQ(r[1].reason, QStringLiteral("nemá heslo pro PDF"));
    EXPECT_TRUE(r[1].file.isEmpty());
    EXPECT_FALSE(r[2].sent);
    EXPECT_EQ(r[2].reason, QStringLiteral("nemá e-mailovou adresu"));
    ASSERT_EQ(printing.mails.size(), 1);
    const print::MailRequest& m = printing.mails.front();
    EXPECT_EQ(m.addrTo, QStringLiteral("jan@example.cz"));
    EXPECT_EQ(m.subject, QStringLiteral("ELDP 2024 {cheslo_pdf}"));
    // The fixture sets no mail text for the company, so this is the built-in one.
    EXPECT_EQ(m.text, QStringLiteral("V příloze najdete tispopis ELDP."));
    ASSERT_EQ(m.attachments.size(), 1);
    EXPECT_TRUE(m.attachments.front().endsWith(QStringLiteral("/PDF/ELDP_12_Novák_2024.PDF")));
    QFile pdf(m.attachments.front());
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    const QByteArray bytes = pdf.readAll();
    QString why;
    // The two checks belong together: the file opens with the employee's password and is refused
    // with an empty one, so it really is protected.
    EXPECT_TRUE(report::checkPdf(bytes, QStringLiteral("tajne12"), &why)) << why.toStdString();
    EXPECT_FALSE(report::checkPdf(bytes, QString(), &why));
    // For an employee without a password no file is left behind either, so no unprotected sheet
    // lies in the folder.
    EXPECT_FALSE(QFile::exists(QFileInfo(m.attachments.front()).absolutePath() + "/ELDP_13_Dvořák_2024.PDF"));
    // The last dialog text is the summary: first the counts, then a line with number, name and
    // reason for those left out.
    const QString summary = dialogs.lastText();
    EXPECT_TRUE(summary.startsWith(QStringLiteral("ELDP e-mailem: odesláno 1, neodesláno 2."))) << summary.toStdString();
    EXPECT_TRUE(summary.contains(QStringLiteral("13 Dvořák Petr: nemá heslo pro PDF"))) << summary.toStdString();

    // A PDF that cannot be written afresh: the old one is not mailed
    printing.mails.clear();
    const QString folder = QFileInfo(m.attachments.front()).absolutePath();
    ASSERT_TRUE(QFile::remove(m.attachments.front()));
    ASSERT_TRUE(QDir(folder).mkdir(QStringLiteral("ELDP_12_Novák_2024.PDF")));
    dialogs.answerNext(ui::Answer::Yes);
    const QList<SheetMail> again = mailEldp(app, {2024, 12, 12});
    ASSERT_EQ(again.size(), 1);
    EXPECT_FALSE(again[0].sent);
    // Only the start of the reason is compared, so what follows it may vary.
    EXPECT_TRUE(again[0].reason.startsWith(QStringLiteral("PDF nebylo vytvořeno"))) << again[0].reason.toStdString();
    EXPECT_TRUE(printing.mails.isEmpty());

    // No: nothing goes
    dialogs.answerNext(ui::Answer::No);
    // Refusing gives an empty list rather than entries marked unsent, so a caller can tell it from
    // a run in which each sheet failed.
    EXPECT_TRUE(mailEldp(app, {2024, 1, 99999}).isEmpty());
    EXPECT_EQ(dialogs.lastText(), QStringLiteral("ELDP nebyly odeslány."));
    EXPECT_TRUE(printing.mails.isEmpty());
}
