#pragma once
// A print panel on a small company for a past period (its stored rows in ROKDATA and its
// snapshot in OPRAC, so no payroll is computed), with a print dialog that records each report
// and the rows of its result set, and the report output faked.

#include "outputs/panel/tiskv.h"
#include "outputs/rows_text.h"
#include "payroll/run_fixture.h"
#include "vq_class/print/engine/engine_run.h"
#include "vq_class/print/print_fixture.h"

#include <memory>

namespace dufo::testing {

// DUFO_LAYOUT_PDF=<folder> also writes each report printed as <layout>.pdf there through the
// report engine, to look at (pdftoppm).
struct RecordingRunner : print::PrintDialogRunner {
    AppState* app = nullptr;
    test::FakeOutput* output = nullptr;
    QStringList reports;
    QList<QStringList> rows;  // of the work area selected for the report
    void run(print::fm_tiskw_logic& dialog) override
    {
        reports << dialog.report();
        WorkArea* a = app->vq->session().current();
        rows << (a ? rowsOf(*a) : QStringList());
        dialog.print();
        const QString pdf = qEnvironmentVariable("DUFO_LAYOUT_PDF");
        if (!pdf.isEmpty() && output && !output->calls.isEmpty()) {
            QDir().mkpath(pdf);
            print::ExportRequest request;
            request.file = pdf + u'/' + dialog.report() + QStringLiteral(".pdf");
            request.type = QStringLiteral("PDF");
            EXPECT_TRUE(print::exportJob(*app, output->calls.last().job, request, {}).finished) << dialog.report().toStdString();
        }
    }
};

struct PanelOutputs : test::RunFixture {
    void SetUp() override
    {
        RunFixture::SetUp();
        app.reportOutput = &output;
        app.tiskwDialog = &runner;
        app.ccfrep = QStringLiteral("REP\\");
        runner.app = &app;
        runner.output = &output;
        ASSERT_TRUE(app.vq->use(QStringLiteral("SLEVY_SP"), app.ccfcis + QStringLiteral("SLEVY_SP")));
        panel = std::make_unique<outputs::tiskv>(app, *s);
        panel->Init();
        panel->obdobi = period;
    }

    // The employee as of the period.
    void snapshot(FieldRow row) { put("OPRAC", row.with(u"COBDZ", Value(Decimal(period)))); }
    // A stored row of the period.
    void stored(qint64 ccis, int component, const char* amount, int nakl = 0)
    {
        put("ROKDATA", wage(ccis, component, *Decimal::parse(QString::fromLatin1(amount)))
                           .with(u"DOBD", Value(Decimal(period)))
                           .with(u"DNAKL", Value(Decimal(nakl))));
    }
    // The value of a variable the last report was given.
    QString variable(const char* name) const
    {
        if (output.calls.isEmpty() || !output.calls.last().job.variables)
            return QStringLiteral("<none>");
        const Value* v = output.calls.last().job.variables->find(QString::fromLatin1(name));
        return v ? v->toText().trimmed() : QStringLiteral("<none>");
    }

    int period = 202502;
    test::FakeOutput output;
    RecordingRunner runner;
    std::unique_ptr<outputs::tiskv> panel;
};

}  // namespace dufo::testing
