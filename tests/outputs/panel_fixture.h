/*
 * Gives a test a set of cursors in one data session, to be filled with employee(), row() and
 * settings() before an output of the panel is called. These helpers write through pointers that
 * SetUp sets, and row() stamps the panel's current period on what it adds, so a change of period
 * has to come before the rows. A printed output reaches RecordingPrint, which is both the dialog
 * and the report output, and its preview copies the rows while the result set is still open. The
 * copies in jobs can therefore be compared after the output has closed its cursor, while rowsOf
 * reads a work area that is still there.
 */
#pragma once
// A print panel over a small period made in memory: PRAC0 and VYPLATY as the panel leaves them
// (marked as built for the period), and the company's DOD, DODM, STR, POJ and SLEVY_SP, all in the
// service object's session. Printing goes to a recording print dialog.

#include "dictionary/repair.h"
#include "outputs/panel/tiskv.h"
#include "payroll/tables/table_rows.h"
#include "payroll/tables/vyplaty_layout.h"
#include "platform/table/engine/session.h"
#include "platform/table/engine/workarea.h"
#include "platform/ui/dialogs.h"
#include "vq_class/app_state.h"
#include "vq_class/print/tiskw.h"
#include "vq_class/vq_proc.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>

namespace dufo::test {

// The text must be a valid number, since the parse result is dereferenced without a check.
inline Decimal money(const char* text) { return *Decimal::parse(QString::fromLatin1(text)); }

// The print dialog of tiskw: a preview that records the layout, the variables and the rows of the
// selected result set.
struct RecordingPrint : print::PrintDialogRunner, print::ReportOutput {
    // The rows are copied, but the variables are shared with the job that was printed.
    struct Job {
        QString layout, alias;
        std::shared_ptr<const expr::Variables> variables;
        std::vector<FieldRow> rows;
    };
    AppState* app = nullptr;
    QList<Job> jobs;

    // Goes straight to the preview, which comes back to this same object as the application's
    // report output.
    void run(print::fm_tiskw_logic& dialog) override { dialog.preview(); }
    print::OutputResult preview(const print::ReportJob& job, const QString&) override
    {
        Job j{job.layout, job.alias, job.variables, {}};
        DataSession* s = app->sessions->session(job.session);
        // A session or alias that is not found still gives a recorded job, only without rows.
        if (WorkArea* a = s ? s->area(job.alias) : nullptr) {
            // Reading the rows moves the record pointer, so it is put back afterwards and the
            // printing code finds the area where it left it.
            const qint64 at = a->recno();
            for (bool on = a->goTop(); on && !a->eof(); on = a->skip())
                j.rows.push_back(rowOf(*a));
            a->go(at);
        }
        jobs << j;
        return {};
    }
    // The remaining operations record nothing and return empty results, so a job appears in jobs
    // only if it went through preview.
    QList<print::Printer> printers() override { return {}; }
    QString defaultPrinter() override { return {}; }
    bool canExport() override { return false; }
    print::OutputResult print(const print::ReportJob&, const QString&, int, int, int) override { return {}; }
    print::OutputResult printAll(const print::ReportJob&, const QString&) override { return {}; }
    print::OutputResult design(const print::ReportJob&, const QString&) override { return {}; }
    print::ExportResult exportTo(const print::ReportJob&, const print::ExportRequest&,
                                 const print::ExportProgress&) override
    {
        return {};
    }
};

// Members are destroyed in reverse order: the panel goes before the application state it was made
// with, and the temporary folder goes last.
struct PanelFixture : ::testing::Test {
    QTemporaryDir dir;
    ui::ScriptedDialogs dialogs;
    AppState app;
    RecordingPrint printing;
    std::unique_ptr<outputs::tiskv> panel;
    WorkArea *prac0 = nullptr, *vyplaty = nullptr, *dod = nullptr, *dodm = nullptr, *str = nullptr, *poj = nullptr,
             *slevy = nullptr;

    DataSession& session() { return app.vq->session(); }

    // A result set with the fields of a dictionary table (memo fields left out), ordered by `tag`.
    WorkArea* table(const char* alias, const char* key, const char* tag = nullptr)
    {
        QList<FieldDef> fields;
        for (const FieldDef& f : tableFields(QString::fromLatin1(key)))
            if (f.type != 'M')
                fields << f;
        WorkArea* a = session().createCursor(QString::fromLatin1(alias), fields);
        // EXPECT and not ASSERT, because ASSERT cannot be used in a function that returns a value;
        // SetUp stops on the null pointer instead.
        EXPECT_TRUE(a) << alias;
        if (a && tag) {
            const QString t = QString::fromLatin1(tag);
            // The tag's name is also its key expression, so `tag` must name a field of the table,
            // as CCIS does for PRAC0.
            EXPECT_TRUE(a->table().createTag({t, t, QString(), false, false}));
            EXPECT_TRUE(a->setOrder(t));
        }
        return a;
    }

    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        app.startFolder = dir.path();
        app.dialogs = &dialogs;
        // The company's open period. It stays 202503 when a test moves the panel elsewhere with
        // period().
        app.obdobi = Period(202503);
        app.ccfrep = QStringLiteral("REP\\");
        printing.app = &app;
        app.reportOutput = &printing;
        app.tiskwDialog = &printing;

        prac0 = table("PRAC0", "PRAC", "CCIS");
        str = table("STR", "STR", "SCIS");
        poj = table("POJ", "POJ", "JCIS");
        dod = table("DOD", "DOD");
        dodm = table("DODM", "DODM");
        slevy = table("SLEVY_SP", "SLEVY_SP");
        vyplaty = cre_cur_v(session(), 2);
        ASSERT_TRUE(prac0 && str && poj && dod && dodm && slevy && vyplaty);
        // The one row of DOD, which settings() later changes in place.
        ASSERT_TRUE(appendRow(*dod, FieldRow().with(u"DOBDZ", Value(Decimal(202503)))));
        ASSERT_TRUE(appendRow(*str, FieldRow().with(u"SCIS", Value(Decimal(1))).with(u"SNAZ", Value("Výroba"))));
        ASSERT_TRUE(appendRow(*str, FieldRow().with(u"SCIS", Value(Decimal(2))).with(u"SNAZ", Value("Správa"))));

        panel = std::make_unique<outputs::tiskv>(app, session());
        panel->Init();
        period(202503);
    }

    // The panel's period, with PRAC0 and VYPLATY taken as built for it.
    void period(int obdobi)
    {
        // Rows already added keep the DOBD they were given, so a test that changes the period
        // empties VYPLATY before adding new ones.
        panel->obdobi = panel->obdobi_o = panel->obdobi_v = obdobi;
    }

    void employee(qint64 ccis, const char* cpri, const char* cjme, std::initializer_list<std::pair<const char*, Value>> more = {})
    {
        // Goes to PRAC0, the employees as of the period. Values are read as UTF-8 for the Czech
        // letters, while field names are plain Latin-1.
        FieldRow r = FieldRow()
                         .with(u"CCIS", Value(Decimal(ccis)))
                         .with(u"CPRI", Value(QString::fromUtf8(cpri)))
                         .with(u"CJME", Value(QString::fromUtf8(cjme)));
        for (const auto& [name, value] : more)
            r.with(QString::fromLatin1(name), value);
        ASSERT_TRUE(appendRow(*prac0, r));
    }

    void row(qint64 ccis, int dslm, const Decimal& amount, std::initializer_list<std::pair<const char*, Value>> more = {})
    {
        FieldRow r = FieldRow()
                         .with(u"DOBD", Value(Decimal(panel->obdobi)))
                         .with(u"DPRAC", Value(Decimal(ccis)))
                         .with(u"DSLM", Value(Decimal(dslm)))
                         .with(u"DCASTKA", Value(amount));
        for (const auto& [name, value] : more)
            r.with(QString::fromLatin1(name), value);
        ASSERT_TRUE(appendRow(*vyplaty, r));
    }

    void settings(std::initializer_list<std::pair<const char*, Value>> values)
    {
        // Writes to the first row of DOD and stops at the first field that cannot be replaced.
        ASSERT_TRUE(dod->goTop());
        for (const auto& [name, value] : values)
            ASSERT_TRUE(dod->replace(QString::fromLatin1(name), value)) << name;
    }

    // The rows of a result set in its order, each as the values of `fields` joined by "|".
    static QStringList rowsOf(WorkArea& a, std::initializer_list<const char*> fields)
    {
        QStringList out;
        // Leaves the area at its end and does not restore the position.
        for (bool on = a.goTop(); on && !a.eof(); on = a.skip()) {
            QStringList cells;
            for (const char* f : fields) {
                const Value v = *a.value(QString::fromLatin1(f));
                // Normalizing drops trailing zeros, so an expected 15000 matches whatever number
                // of decimals the field has.
                if (v.type() == Value::Type::Number || v.type() == Value::Type::Integer)
                    cells << v.number().normalized().toString();
                else if (v.type() == Value::Type::Logical)
                    cells << (v.logical() ? QStringLiteral("true") : QStringLiteral("false"));
                else
                    cells << v.text().trimmed();
            }
            out << cells.join(QLatin1Char('|'));
        }
        return out;
    }
};

}  // namespace dufo::test
