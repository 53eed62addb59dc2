#include "employees/list/employee_list.h"

#include "platform/table/engine/session.h"
#include "platform/table/engine/workarea.h"
#include "routines/texts.h"
#include "vq_class/app_state.h"
#include "vq_class/vq_proc.h"

#include <QDate>
#include <QStringList>

namespace dufo::employees {

namespace {

Value fieldOf(WorkArea& a, QStringView name)
{
    return a.value(name).value_or(Value());
}

// A buffered area (a window's session may buffer rows) writes the row at once.
bool commitRow(WorkArea& a)
{
    return a.buffering() == Buffering::None || !a.hasChanges() || a.write(false).ok();
}

// Visits every stored row that is not deleted, by record number, whatever the area's filter and
// order; the pointer is put back afterwards. The visit returns false to stop.
template <class F>
void eachRow(WorkArea& a, F&& visit)
{
    const qint64 at = a.recno();
    const std::uint32_t count = a.recordCount();
    for (std::uint32_t r = 1; r <= count; ++r) {
        if (!a.go(r) || a.isDeleted().value_or(true))
            continue;
        if (!visit())
            break;
    }
    a.go(at);
}

}  // namespace

std::optional<qint64> nejvyssiCislo(WorkArea& prac)
{
    std::optional<qint64> best;
    eachRow(prac, [&] {
        const qint64 n = fieldOf(prac, u"CCIS").integer();
        if (!best || n > *best)
            best = n;
        return true;
    });
    return best;
}

qint64 navrhCisla(std::optional<qint64> highest)
{
    if (!highest || *highest >= 99999)
        return 0;
    return *highest + 1;
}

bool obnovTexty(WorkArea& prac, WorkArea& poj, QString* error)
{
    const qint64 pojAt = poj.recno();
    const QString pojOrder = poj.order();
    bool ok = true;
    eachRow(prac, [&] {
        const int cpom = int(fieldOf(prac, u"CPOM").integer());
        const int czdan = int(fieldOf(prac, u"CZDAN").integer());
        const int cpoj = int(fieldOf(prac, u"CPOJ").integer());
        QString pojName = QStringLiteral("???");
        if (poj.setOrder(QStringLiteral("JCIS")) && poj.seek(Value(Decimal(cpoj))) && poj.found())
            pojName = fieldOf(poj, u"JNAZ").text();
        const std::pair<const char16_t*, QString> texts[] = {
            {u"CPOM_TX", dpom(cpom)}, {u"CZDAN_TX", ddan(czdan)}, {u"CPOJ_TX", pojName}};
        for (const auto& [field, text] : texts) {
            if (fieldOf(prac, field).text().trimmed() == text.trimmed())
                continue;
            if (!prac.replace(field, Value(text)) || !commitRow(prac)) {
                ok = false;
                if (error)
                    *error = prac.lastError();
                return false;
            }
        }
        return true;
    });
    poj.setOrder(pojOrder);
    poj.go(pojAt);
    return ok;
}

QString otazkaVyrazeni(qint64 ccis, const QString& jmeno, const QString& prijmeni)
{
    return QStringLiteral("Opravdu chcete vyřadit pracovníka %1  %2  %3 ?")
        .arg(QString::number(ccis), jmeno.trimmed(), prijmeni.trimmed());
}

QString otazkaRadku()
{
    return QStringLiteral("Vyřadit ze stálých složek mzdy ?\n"
                          "Měsíční data zůstanou zachována. Trvalé srážky se označí jako neplatné,\n"
                          "jen pokud pracovní poměr skončil před aktuálním obdobím.");
}

bool vyraditRadky(AppState& app, DataSession& session, qint64 ccis, const QDate& end, int period,
                  RetiredRows* done)
{
    RetiredRows counts;
    const QDate periodStart(period / 100, std::max(1, std::min(12, period % 100)), 1);
    const bool monthClosed = end.isValid() && end < periodStart;
    bool ok = true;
    for (const QString& alias : {QStringLiteral("ZALDATA"), QStringLiteral("TRVDATA")}) {
        const bool trv = alias == QStringLiteral("TRVDATA");
        if (trv && !monthClosed)
            continue;
        const bool wasOpen = session.area(alias) != nullptr;
        const int keepDs = app.vq->vratds();
        app.vq->nastavds(Value(session.id()));
        const bool opened = wasOpen || vquse(app, alias, alias, false, false, false, false);
        app.vq->nastavds(Value(keepDs));
        WorkArea* a = session.area(alias);
        if (!opened || !a) {
            ok = false;
            continue;
        }
        eachRow(*a, [&] {
            if (fieldOf(*a, u"DPRAC").integer() != ccis)
                return true;
            bool written = false;
            if (trv) {
                written = fieldOf(*a, u"NEPLAT").logical() || (a->replace(u"NEPLAT", Value(true)) && commitRow(*a));
                counts.invalid += written ? 1 : 0;
            } else {
                written = a->deleteRecord() && commitRow(*a);
                counts.standing += written ? 1 : 0;
            }
            if (!written) {
                app.vq->chyba(1, a->lastError(), QStringLiteral("VYRADIT/") + alias);
                ok = false;
            }
            return written;
        });
        if (!wasOpen)
            session.close(alias);
    }
    if (done)
        *done = counts;
    return ok;
}

bool oznacVyrazeni(WorkArea& prac, const QDate& end, QString* error)
{
    if (prac.replace(u"CVYR", Value(true)) && prac.replace(u"CDATK", Value(end)) && commitRow(prac))
        return true;
    if (error)
        *error = prac.lastError();
    return false;
}

bool stalDoMesicnich(AppState& app, DataSession& session)
{
    const int keepDs = app.vq->vratds();
    app.vq->nastavds(Value(session.id()));
    QStringList opened;
    auto open = [&](const QString& alias, bool exclusive) {
        if (session.area(alias))
            return !exclusive;
        if (!vquse(app, alias, alias, false, exclusive))
            return false;
        opened << alias;
        return true;
    };
    bool ok = open(QStringLiteral("SLM"), false) && open(QStringLiteral("MESDATA"), true) &&
              open(QStringLiteral("ZALDATA"), false);
    app.vq->nastavds(Value(keepDs));
    int dnum = 0;
    if (WorkArea* dod = session.area(QStringLiteral("DOD")))
        dnum = int(dod->value(u"DNUM").value_or(Value()).integer());
    if (ok) {
        WorkArea& mes = *session.area(QStringLiteral("MESDATA"));
        WorkArea& zal = *session.area(QStringLiteral("ZALDATA"));
        WorkArea& slm = *session.area(QStringLiteral("SLM"));
        ok = mes.table().zap();
        if (!ok)
            app.vq->chyba(1, mes.table().lastError(), QStringLiteral("DO_MES_DAT/MESDATA"));
        for (zal.goTop(); ok && !zal.eof(); zal.skip(1)) {
            if (zal.isDeleted().value_or(false))
                continue;
            FieldValues row;
            for (int f = 0; f < zal.fieldCount(); ++f) {
                const QString name = zal.fields().at(f).name;
                const int to = mes.fieldIndex(name);
                if (to >= 0 && name != QStringLiteral("DATOD") && name != QStringLiteral("DATDO"))
                    row.emplace_back(to, zal.value(f).value_or(Value()));
            }
            const qint64 component = fieldOf(zal, u"DSLM").integer();
            QString kind;
            for (slm.goTop(); !slm.eof(); slm.skip(1))
                if (fieldOf(slm, u"LCIS").integer() == component) {
                    kind = fieldOf(slm, u"LTYP").text().trimmed().toUpper();
                    break;
                }
            if (kind == QStringLiteral("D") || kind == QStringLiteral("M")) {
                const int amount = mes.fieldIndex(u"DCASTKA"), days = mes.fieldIndex(u"DDNU");
                std::erase_if(row, [&](const auto& v) { return v.first == amount || v.first == days; });
                row.emplace_back(amount, fieldOf(zal, u"DCENA"));
                row.emplace_back(days, Value(Decimal(dnum)));
            }
            if (!mes.append(row) || !commitRow(mes)) {
                app.vq->chyba(1, mes.lastError(), QStringLiteral("DO_MES_DAT/MESDATA"));
                ok = false;
            }
        }
    }
    for (const QString& alias : opened)
        session.close(alias);
    return ok;
}

}  // namespace dufo::employees
