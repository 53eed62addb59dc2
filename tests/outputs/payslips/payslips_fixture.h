/*
 * Gives the payslip tests a complete application state in a temporary folder, with no window,
 * printer or outside mail program. SetUp connects the scripted dialogs and the recording output to
 * the AppState, makes the tables in its session and only then creates the panel over them. A test
 * adds employees with person() and their lines with line() or payslip(), sets the panel's fields
 * and calls an output function, then reads what the recorders hold. Those recorders only collect,
 * so a test that prints repeatedly must clear them itself.
 */
#pragma once
// A print panel over a small period: PRAC0, VYPLATY, SLM, STR, POJ and DOD made in the service
// object's session, the program's own layouts, a report output that records each print with the
// employees of POM at that moment, and scripted dialogs.

#include "dictionary/layouts.h"
#include "outputs/panel/tiskv.h"
#include "payroll/tables/vyplaty_layout.h"
#include "platform/table/engine/session.h"
#include "platform/table/engine/table.h"
#include "platform/table/engine/workarea.h"
#include "platform/ui/dialogs.h"
#include "settings/secrets.h"
#include "vq_class/app_state.h"
#include "vq_class/print/tiskw.h"
#include "vq_class/vq_proc.h"
#include "tests/vq_class/print/print_only_output.h"

#include <QDir>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace dufo::test {

struct RecordingOutput : test::PrintOnlyOutput {
    // Must be set before the first print, as print() finds the session through it;
    // PayslipPanel::SetUp does so.
    AppState* app = nullptr;
    struct Printed {
        QString layout;
        QList<qint64> employees;  // of POM, in order, each once
    };
    QList<Printed> printed;
    bool layoutsWhole = true;  // false: every layout is refused as broken

    bool layoutUsable(const QString&) const override { return layoutsWhole; }

    // Walks the job's table while it is still open and notes each employee at his first row, so
    // the order is that of the print. If the table is not found, the print is still recorded, with
    // no employees.
    print::OutputResult print(const print::ReportJob& job, const QString&, int, int, int) override
    {
        Printed p{job.layout, {}};
        if (WorkArea* pom = app->sessions->session(job.session)->area(job.alias)) {
            for (bool more = pom->goTop(); more && !pom->eof(); more = pom->skip(1)) {
                const qint64 e = pom->value(u"DPRAC").value_or(Value()).integer();
                // An employee has several rows, one for each line of his payslip.
                if (!p.employees.contains(e))
                    p.employees << e;
            }
        }
        printed << p;
        return {};
    }
};

// Takes the place of the mail window: keeps each request and reports success, so an employee fails
// on this route only through the program's own checks.
struct RecordingMail : print::MailHandover {
    QList<print::MailRequest> sent;
    bool handOver(const print::MailRequest& r) override
    {
        sent << r;
        return true;
    }
};

struct Tool {
    int code = -1;
    QString out;
};

// Runs a program to its end, waiting at most 30 seconds, and returns its exit code and standard
// output. A crashed program gives -1, which no test expects. Error output is not part of the
// result.
inline Tool runTool(const QString& program, const QStringList& args)
{
    QProcess p;
    p.start(program, args);
    p.waitForFinished(30000);
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, QString::fromUtf8(p.readAllStandardOutput())};
}

// The members are destroyed in reverse order, so the panel goes before the output, the AppState
// and the dialogs it works with, and the temporary folder goes last.
struct PayslipPanel : ::testing::Test {
    QTemporaryDir dir;
    ui::ScriptedDialogs dialogs;
    AppState app;
    RecordingOutput output;
    std::unique_ptr<outputs::tiskv> panel;

    DataSession& session() { return app.vq->session(); }
    QString path(const QString& relative) const { return QDir(dir.path()).filePath(relative); }

    struct Person {
        qint64 ccis;
        const char* cpri;
        const char* cjme;
        int cstr;
        bool mail;
        const char* email;
        const char* password;
    };

    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        app.dialogs = &dialogs;
        app.startFolder = dir.path();
        for (const char* f : {"prac", "data/firma1", "DATA_NAST"})
            QDir(dir.path()).mkpath(QString::fromLatin1(f));
        // The folders must exist before the program looks for files in them, hence the mkpath
        // calls first.
        app.searchPath = {path(QStringLiteral("prac")), path(QStringLiteral("data/firma1"))};
        app.ccfcis = QStringLiteral("DATA\\FIRMA1\\");
        app.ccfrep = QStringLiteral("REP\\");
        // One month after the panel's period set below, so the payslips are those of a past period
        // and the employees come from PRAC0.
        app.obdobi = Period(202504);
        output.app = &app;
        // One object serves as both report output and print dialog, so no print waits for a user.
        app.reportOutput = &output;
        app.tiskwDialog = &output;

        DataSession& s = session();
        // Makes a table with an index on its first field, named after that field. EXPECT is used
        // because ASSERT cannot stand in a function that returns a value; a table that could not
        // be made is caught by the ASSERT below.
        auto keyed = [&](const QString& alias, const QList<FieldDef>& fields) {
            WorkArea* a = s.createCursor(alias, fields);
            EXPECT_TRUE(a && a->table().createTag({fields[0].name, fields[0].name, QString(), false, false}));
            return a;
        };
        // person() fills these fields by position, so a field added in the middle would shift its
        // values.
        prac0 = keyed(QStringLiteral("PRAC0"),
                      {{"CCIS", 'N', 10, 0}, {"CPRI", 'C', 30, 0}, {"CJME", 'C', 15, 0}, {"CSTR", 'N', 3, 0},
                       {"CPOJ", 'N', 2, 0}, {"PASKY_EML", 'L', 1, 0}, {"EMAIL", 'C', 45, 0},
                       {"CHESLO_PDF", 'C', kSecretFieldWidth, 0}, {"CODPRD", 'N', 5, 1}, {"CODPRH", 'N', 6, 2}});
        WorkArea* slm = keyed(QStringLiteral("SLM"), {{"LCIS", 'N', 3, 0}, {"LNAZ", 'C', 40, 0}, {"LNETISK", 'L', 1, 0},
                                                      {"LTYP", 'C', 1, 0}, {"LSKU", 'N', 1, 0}, {"JEDNOTKA", 'C', 10, 0}});
        WorkArea* str = keyed(QStringLiteral("STR"), {{"SCIS", 'N', 3, 0}, {"SNAZ", 'C', 20, 0}});
        WorkArea* poj = keyed(QStringLiteral("POJ"), {{"JCIS", 'N', 2, 0}, {"JNAZ", 'C', 20, 0}});
        dod = s.createCursor(QStringLiteral("DOD"), {{"EMLP_HNED", 'L', 1, 0}, {"EMLP_OUTL", 'L', 1, 0},
                                                    {"DPREDMET_M", 'C', 80, 0}, {"DTEXT_M", 'C', 80, 0},
                                                    {"DNA1", 'C', 30, 0}, {"DNA2", 'C', 30, 0}, {"DICO", 'C', 8, 0}});
        vyplaty = s.createCursor(QStringLiteral("VYPLATY"), vyplatyFields());
        ASSERT_TRUE(prac0 && slm && str && poj && dod && vyplaty);
        // DOD has this single row. Positions 2 and 3, the subject and text of the mail, are left
        // unset for the tests to fill.
        ASSERT_TRUE(dod->append({{0, Value(true)}, {1, Value(true)}, {4, Value(QStringLiteral("Strojírny Vysočina"))},
                                 {5, Value(QStringLiteral("s.r.o."))}, {6, Value(QStringLiteral("25123456"))}}));
        // 800 is the item marked as not printed. Items 0 and 901 are missing here on purpose of
        // the line tests, which use them as items without a record.
        for (auto [n, name, hidden] : {std::tuple{1, "Základní mzda", false}, {2, "Prémie", false},
                                       {400, "Hrubá mzda", false}, {550, "Sociální pojištění", false},
                                       {800, "Interní", true}, {900, "K výplatě", false}})
            ASSERT_TRUE(slm->append({{0, Value(qint64(n))}, {1, Value(QString::fromUtf8(name))}, {2, Value(hidden)}}));
        ASSERT_TRUE(str->append({{0, Value(qint64(1))}, {1, Value("Výroba")}}));
        ASSERT_TRUE(str->append({{0, Value(qint64(2))}, {1, Value("Sklad")}}));
        ASSERT_TRUE(poj->append({{0, Value(qint64(11))}, {1, Value("VZP")}}));

        panel = std::make_unique<outputs::tiskv>(app, s);
        panel->Init();
        // Set after Init(), so that these values hold whatever Init() puts there.
        panel->obdobi = 202503;
        // The range of periods starts and ends with the same month.
        panel->obdobi_o = panel->obdobi_v = 202503;
        panel->trideni = 1;
    }

    // Adds a record to PRAC0, with insurer 11 for everyone. The password is stored only in its
    // sealed form, and an empty one is stored as empty, which makes the payslip go out
    // unprotected.
    void person(const Person& p)
    {
        QString stored;
        if (*p.password) {
            const auto sealed = protectSecret(app, QString::fromUtf8(p.password));
            ASSERT_TRUE(sealed);
            stored = *sealed;
        }
        ASSERT_TRUE(prac0->append({{0, Value(p.ccis)}, {1, Value(QString::fromUtf8(p.cpri))}, {2, Value(QString::fromUtf8(p.cjme))},
                                   {3, Value(qint64(p.cstr))}, {4, Value(qint64(11))}, {5, Value(p.mail)},
                                   {6, Value(QString::fromUtf8(p.email))}, {7, Value(stored)}}));
    }
    // A row of VYPLATY (its DSTR left 0: the payslips take it from PRAC0).
    void line(qint64 ccis, int slm, const Decimal& amount)
    {
        // Found by name, unlike the other tables, because the layout comes from vyplatyFields().
        // The period must be that of the panel.
        ASSERT_TRUE(vyplaty->append({{vyplaty->fieldIndex(u"DOBD"), Value(qint64(202503))},
                                     {vyplaty->fieldIndex(u"DPRAC"), Value(ccis)},
                                     {vyplaty->fieldIndex(u"DSLM"), Value(qint64(slm))},
                                     {vyplaty->fieldIndex(u"DCASTKA"), Value(amount)}}));
    }
    // The usual three lines: wage ccis x 1000 + 0.50, gross the same, pay less 1,234.
    void payslip(qint64 ccis)
    {
        // For 12 the lines are 12000.50, 12000.50 and 10766.50. The product is computed as int, so
        // the number may be at most 2147483; the test with a ten-digit number calls line()
        // directly.
        const Decimal wage = Decimal(int(ccis) * 1000) + *Decimal::parse(u"0.50");
        line(ccis, 1, wage);
        line(ccis, 400, wage);
        line(ccis, 900, wage - Decimal(1234));
    }

    // Borrowed from the session, which made them; they are valid while app lives and are not
    // deleted here.
    WorkArea* prac0 = nullptr;
    WorkArea* dod = nullptr;
    WorkArea* vyplaty = nullptr;
};

}  // namespace dufo::test
