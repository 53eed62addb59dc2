/*
 * Carries out the steps of the import's dialogs on the caller's PRAC and XML_DATA areas. The
 * position of PRAC is the shared state: seekEmployee moves it, and the caption, the picker and the
 * care allowance's saving then read the row it stands on. The two save steps check their input
 * first and write to XML_DATA only when it passes.
 */
#include "sickness/imports/benefit_dialogs.h"

#include "forms/pickers/list_pickers.h"
#include "platform/table/engine/workarea.h"
#include "platform/value/runtime.h"
#include "records/prac.h"
#include "records/record.h"
#include "sickness/imports/xml_data.h"
#include "vq_class/app_state.h"
#include "vq_class/vq_proc.h"

namespace dufo::sickness {

namespace {

using PracF = rec::PRAC::F;

}  // namespace

bool openSurnamePicker(WorkArea& prac, qint64 first, const QString& surname)
{
    const QString wanted = surname.trimmed();
    // The filter stays on the area after this function returns, so it holds its own copy of the
    // surname.
    prac.setFilter([wanted](WorkArea& a) {
        return !rec::get(a, PracF::cvyr) && rec::get(a, PracF::cpri).trimmed() == wanted;
    });
    prac.setOrder(QStringLiteral("CCIS"));
    // The preset employee is kept only if he also passes the filter; with another surname or a
    // retired employee the picker starts on the first matching row. False means nobody matches.
    if (first != 0 && seekEmployee(prac, first) && prac.isVisible())
        return true;
    return prac.goTop();
}

void closeSurnamePicker(WorkArea& prac)
{
    // The position is noted before the filter goes and restored afterwards, so the chosen employee
    // stays current; at end of file there is no row to return to.
    const qint64 at = prac.recno();
    const bool atEnd = prac.eof();
    prac.clearFilter();
    if (!atEnd)
        prac.go(at);
    pickers::zavriVyberPrac(prac);
}

QStringList benefitKinds()
{
    return {QStringLiteral("nemocenské"), QStringLiteral("ošetřovné"), QStringLiteral("pen. pomoc v mateřství"),
            QStringLiteral("vyrovnávací příspěvek"), QStringLiteral("Otcovská"), QStringLiteral("Dlouhodobé ošetřovné")};
}

int benefitKindIndex(const QString& tagg)
{
    if (tagg.trimmed() == QLatin1String("OSE"))
        return 1;
    if (tagg.trimmed() == QLatin1String("PPM"))
        return 2;
    return -1;
}

int careReason(const BenefitRow& row)
{
    const QString marks[] = {row.onemocnela, row.karantena, row.nemuze};
    // The order of the marks decides: with both the second and the third set to "A" the result is
    // 2.
    for (int i = 0; i < 3; ++i)
        if (marks[i].trimmed() == QLatin1String("A"))
            return i + 1;
    return 0;
}

bool seekEmployee(WorkArea& prac, qint64 number)
{
    if (number == 0)
        return false;
    if (prac.order() != QLatin1String("CCIS"))
        prac.setOrder(QStringLiteral("CCIS"));
    return prac.seek(Value(Decimal(number)));
}

QString employeeCaption(WorkArea& prac)
{
    if (prac.eof())
        return {};
    return rec::get(prac, PracF::cpri).trimmed() + QLatin1Char(' ') + rec::get(prac, PracF::cjme).trimmed();
}

bool saveCareEmployee(AppState& app, WorkArea& set, WorkArea& prac, qint64 number)
{
    if (!seekEmployee(prac, number)) {
        app.vq->stop(QStringLiteral("Nejprve vyberte pracovníka (např. dvojklikem myši)."));
        return false;
    }
    // The whole row is read, four fields are replaced and it is written back, so the other data of
    // the notification stay as they were.
    BenefitRow row = readBenefitRow(set);
    row.jmeno = rec::get(prac, PracF::cjme);
    row.prijmeni = rec::get(prac, PracF::cpri);
    row.rod_cislo = rec::get(prac, PracF::crodc);
    row.ccis = rec::get(prac, PracF::ccis).toInt64();
    return writeRow(set, row);
}

bool saveMaternityStart(AppState& app, WorkArea& set, const QDate& start, int dobdz)
{
    // Year and month are joined into the form of the period: 14 March 2025 gives 202503.
    if (!start.isValid() || start.year() * 100 + start.month() != dobdz) {
        app.vq->warning(QStringLiteral("Datum začátku nástupu na mateřskou není v období: ")
                        + rt::str(Decimal(qint64(dobdz)), 10) + QStringLiteral("!"));
        return false;
    }
    BenefitRow row = readBenefitRow(set);
    row.datum_od = start;
    return writeRow(set, row);
}

}  // namespace dufo::sickness
