// The payroll run over a period.
#include "payroll/run/payroll_run.h"

#include "payroll/run/run_steps.h"
#include "payroll/run/run_write.h"
#include "payroll/tables/prac_tables.h"

#include "platform/table/engine/record_io.h"
#include "platform/table/engine/session.h"
#include "platform/table/engine/workarea.h"
#include "platform/table/file/paths.h"
#include "platform/table/query/query.h"
#include "platform/ui/dialogs.h"
#include "settings/company_settings.h"
#include "vq_class/app_state.h"
#include "vq_class/folders.h"
#include "vq_class/vq_proc.h"

namespace dufo {

namespace run {

// Returns false whatever happens, so that a caller can report and fail in one statement.
bool missingTable(AppState& app, const QString& alias)
{
    app.vq->zprava({QStringLiteral("VYPLATY: není otevřena tabulka ") + alias + QStringLiteral("."), app.msgcap,
                    ui::Icon::Stop, ui::Buttons::Ok, ui::Answer::Ok});
    return false;
}

// The shift is done in 64 bits and gives 1073741824. A cursor that could not be created is passed
// on as null for the caller to check.
WorkArea* newResultSet(DataSession& session)
{
    WorkArea* vyplaty = cre_cur_v(session, 2);
    if (vyplaty)
        vyplaty->table().file().setMemoryLimit(std::int64_t(1) << 30);
    return vyplaty;
}

// On null the user has already had the message, so callers just return false without another one.
WorkArea* needArea(AppState& app, DataSession& session, const char* alias)
{
    const QString name = QString::fromLatin1(alias);
    WorkArea* a = session.area(name);
    if (!a)
        missingTable(app, name);
    return a;
}

// Nothing is computed here: the stored rows of ROKDATA are copied into a new VYPLATY for the given
// periods and employees.
bool closedPeriods(AppState& app, DataSession& session, const Range& range, Period from, Period to)
{
    WorkArea* rokdata = needArea(app, session, "ROKDATA");
    if (!rokdata)
        return false;
    app.vq->wait(QStringLiteral("Počítám mzdu ..."));
    // The selected slot is noted before PracTables is set up and selected again after it. The
    // object itself lives until the function returns.
    const int current = session.currentSlot();
    PracTables object(app, session);
    if (current > 0)
        session.select(current);

    static const QStringList shared = {
        QStringLiteral("TYP"), QStringLiteral("DOBD"), QStringLiteral("DPRAC"), QStringLiteral("DSTR"),
        QStringLiteral("DSLM"), QStringLiteral("DATOD"), QStringLiteral("DATDO"), QStringLiteral("DNAKL"),
        QStringLiteral("DHOD"), QStringLiteral("DDNU"), QStringLiteral("DOVOL_S"), QStringLiteral("DPROC"),
        QStringLiteral("DCENA"), QStringLiteral("DCASTKA"), QStringLiteral("DSRU"), QStringLiteral("DSRS"),
        QStringLiteral("DSRV"), QStringLiteral("DSRK"), QStringLiteral("DATZOD"), QStringLiteral("DATZDO"),
        QStringLiteral("TRV_ID"), QStringLiteral("RUCNE"), QStringLiteral("TRV_TYP")};
    std::vector<query::Column> columns;
    QStringList present;
    // Only columns that ROKDATA really has are queried. present, columns and target run in
    // parallel, so the i-th value of a row goes to target[i].
    for (const QString& c : shared)
        if (rokdata->fieldIndex(c) >= 0) {
            columns.push_back(query::col(c));
            present << c;
        }

    WorkArea* vyplaty = newResultSet(session);
    if (!vyplaty)
        return false;
    Table& out = vyplaty->table();
    RecordBuilder b(out);
    std::vector<int> target;
    // A column VYPLATY lacks gets a negative index here, and b.set ignores it.
    for (const QString& c : present)
        target.push_back(out.fieldIndex(c));

    QString error;
    // The batch has to be opened before the query and ended after its last row; the flush of
    // VYPLATY comes only after that.
    TableBatch reading(rokdata->table(), TableBatch::Kind::Read);  // one state of ROKDATA, one lock
    const EmployeeRange& employees = range.employees;
    bool ok = query::Query::from(session, QStringLiteral("ROKDATA"))
                        .where(query::between(QStringLiteral("DOBD"), Value(Decimal(from.toInt())),
                                              Value(Decimal(to.toInt()))))
                        .where(query::between(QStringLiteral("DPRAC"), Value(Decimal(employees.first.toInt())),
                                              Value(Decimal(employees.last.toInt()))))
                        .select(columns)
                        .orderBy({query::asc(QStringLiteral("DPRAC")), query::asc(QStringLiteral("DSLM"))})
                        .forEach(
                            [&](const query::Row& row) {
                                b.start();
                                for (int i = 0; i < present.size(); ++i) {
                                    const Value v = row.value(present[i]);
                                    // Null and empty values are not written, so the zero or blank
                                    // from the template stays in the row.
                                    if (!v.isNull() && !v.isEmpty())
                                        b.set(target[static_cast<std::size_t>(i)], v);
                                }
                                b.append();
                                return true;
                            },
                            &error);
    reading.end();
    // The flush comes first in the condition and so runs even after a failed query. The query's
    // own error is kept then, since the flush error is taken only while ok still holds.
    if (!out.flush() && ok) {
        error = out.lastError();
        ok = false;
    }
    // This happens after a failure as well: VYPLATY stays open and selected with the rows copied
    // so far, and only the result tells the caller that it is incomplete.
    vyplaty->goTop();
    session.select(vyplaty->slot());
    app.vq->wait(QString());
    if (!ok) {
        app.vq->chyba(1, error, QStringLiteral("VYPLATY"));
        app.vq->zprava({QStringLiteral("VYPLATY: nepodařilo se načíst uložené mzdy z tabulky ROKDATA."), app.msgcap,
                        ui::Icon::Stop, ui::Buttons::Ok, ui::Answer::Ok});
    }
    return ok;
}

}  // namespace run

QString mesicDbfPath(const AppState& app)
{
    const QString name = companyFile(app, QStringLiteral("MESIC.DBF"));
    // When the path cannot be resolved, the company file name with normalized separators is
    // returned, so the caller gets a path either way.
    return paths::resolveForCreate(name, app.startFolder).value_or(paths::normalizeSeparators(name));
}

Period openPeriodOf(DataSession& session)
{
    WorkArea* dod = session.area(QStringLiteral("DOD"));
    if (!dod)
        return Period();
    // Reads the current record of DOD and moves it only when it stands past the end. Without DOD
    // the result is a default Period.
    if (dod->eof())
        dod->goTop();
    return Period(CompanySettings::read(*dod).dobdz);
}

bool vyplaty(AppState& app, DataSession& session, Period period, const std::optional<EmployeeRange>& employees,
             Period lastPeriod, const VyplatyOptions& options)
{
    run::Range range;
    if (employees)
        range.employees = *employees;
    // DOD is checked first because openPeriodOf would otherwise return a default Period without a
    // message, and the comparison below would choose the wrong branch.
    if (!run::needArea(app, session, "DOD"))
        return false;
    // Any period other than the open one is read from storage. A lastPeriod before period is
    // replaced by period: March with a lastPeriod of January reads March alone. For the open
    // period lastPeriod is not used, and for stored periods the options are not.
    if (period != openPeriodOf(session))
        return run::closedPeriods(app, session, range, period, lastPeriod >= period ? lastPeriod : period);
    return run::openPeriod(app, session, period, range, options);
}

}  // namespace dufo
