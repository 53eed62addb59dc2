/*
 * Rebuilds MESDATA from ZALDATA for a new month. PRAC and SLM are first read into lookup tables,
 * so each standing row is then handled without searching them again. MESDATA is emptied only after
 * all four tables are found, and each copied row is adjusted in memory before it is appended. The
 * function starts no transaction, so undoing a partial fill is up to the caller.
 */
#include "payroll/period/new_month_rows.h"

#include "platform/table/engine/session.h"
#include "platform/table/engine/workarea.h"
#include "records/mesdata.h"
#include "records/prac.h"
#include "records/slm.h"
#include "records/zaldata.h"

#include <QHash>

namespace dufo {

using PracF = rec::PRAC::F;
using SlmF = rec::SLM::F;
using MesF = rec::MESDATA::F;
using ZalF = rec::ZALDATA::F;

namespace {

bool failWith(QString* error, const QString& text)
{
    if (error)
        *error = text;
    return false;
}

// The two facts of a PRAC row that decide whether an employee's rows are copied and with how many
// hours.
struct Employee {
    bool ended = false;
    Decimal hoursPerDay;
};

}  // namespace

bool fillNewMonthRows(DataSession& session, int dnum, NewMonth month, QString* error)
{
    WorkArea* mes = session.area(QStringLiteral("MESDATA"));
    WorkArea* zal = session.area(QStringLiteral("ZALDATA"));
    WorkArea* prac = session.area(QStringLiteral("PRAC"));
    WorkArea* slm = session.area(QStringLiteral("SLM"));
    if (!mes || !zal || !prac || !slm)
        return failWith(error, QStringLiteral("Tabulky MESDATA, ZALDATA, PRAC a SLM musí být otevřeny."));

    // Keyed by CCIS; if a number occurs twice, the later row wins.
    QHash<qint64, Employee> employees;
    for (bool ok = prac->goTop(); ok && !prac->eof(); ok = prac->skip()) {
        Employee e;
        e.ended = rec::get(*prac, PracF::cvyr);
        e.hoursPerDay = rec::get(*prac, PracF::chodd);
        employees.insert(rec::get(*prac, PracF::ccis).toInt64(), e);
    }
    QHash<int, bool> monthly;  // component -> monthly-wage kind
    for (bool ok = slm->goTop(); ok && !slm->eof(); ok = slm->skip())
        monthly.insert(rec::get(*slm, SlmF::lcis).toInt(),
                       rec::get(*slm, SlmF::ltyp).trimmed().toUpper() == QLatin1String("M"));

    // From here on the old month's rows are gone, so the checks that can refuse without a loss
    // stand above.
    if (!mes->table().zap())
        return failWith(error, QStringLiteral("MESDATA: ") + mes->table().lastError());
    mes->goTop();

    static const char* const copied[] = {"DPRAC", "DSTR", "DSLM", "DNAKL", "DATOD", "DATDO",
                                         "DHOD", "DDNU", "DPROC", "DCENA", "DCASTKA"};
    // Field positions are looked up once. A name absent from either table is dropped, so every
    // index in the pairs is valid.
    std::vector<std::pair<int, int>> columns;  // ZALDATA field -> MESDATA field
    for (const char* name : copied) {
        const int from = zal->fieldIndex(QString::fromLatin1(name));
        const int to = mes->fieldIndex(QString::fromLatin1(name));
        if (from >= 0 && to >= 0)
            columns.emplace_back(from, to);
    }
    const int dcastka = mes->fieldIndex(MesF::dcastka), dddnu = mes->fieldIndex(MesF::ddnu),
              ddhod = mes->fieldIndex(MesF::dhod);
    for (bool ok = zal->goTop(); ok && !zal->eof(); ok = zal->skip()) {
        const qint64 employee = rec::get(*zal, ZalF::dprac).toInt64();
        const auto e = employees.constFind(employee);
        // The end test must come before e is read: an employee missing from PRAC has no entry, and
        // the row is copied.
        if (month == NewMonth::AfterMonthClose && e != employees.constEnd() && e->ended)
            continue;
        FieldValues row;
        for (const auto& [from, to] : columns)
            row.emplace_back(to, zal->value(from).value_or(Value()));
        const int component = rec::get(*zal, ZalF::dslm).toInt();
        // A component missing from SLM counts as not monthly, and its row is copied unchanged.
        if (monthly.value(component, false)) {
            const Decimal cena = rec::get(*zal, ZalF::dcena);
            // An employee missing from PRAC gets zero hours, so DHOD becomes 0 after a month
            // close.
            const Decimal hours = e != employees.constEnd() ? e->hoursPerDay : Decimal();
            // With DCENA 30000, CHODD 8 and dnum 21, a month close gives DCASTKA 30000, DDNU 21
            // and DHOD 168. For January DHOD stays as copied.
            for (auto& [field, value] : row) {
                if (field == dcastka)
                    value = Value(cena);
                else if (field == dddnu)
                    value = Value(Decimal(dnum));
                else if (field == ddhod && month == NewMonth::AfterMonthClose)
                    value = Value(hours * Decimal(dnum));
            }
        }
        // The first failed append ends the fill with the earlier rows already in MESDATA.
        if (!mes->table().append(row))
            return failWith(error, QStringLiteral("MESDATA: ") + mes->table().lastError());
    }
    // The area is refreshed and put at the top, since the rows were appended through the table
    // beneath it.
    mes->refresh();
    mes->goTop();
    return true;
}

}  // namespace dufo
