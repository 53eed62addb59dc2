/*
 * Finds single rows in the tables open in a data session and returns them as plain records. Both
 * employee lookups go through byCcis, which works on the session's shared work area: it switches
 * the order to CCIS and leaves it there with the pointer moved, so code that is scanning the same
 * table has to keep and restore its own place.
 */
#include "cssz/eldp/eldp_tables.h"

#include "platform/table/engine/session.h"
#include "platform/table/engine/workarea.h"
#include "routines/tables/registration_tables.h"
#include "vq_class/app_state.h"
#include "vq_class/vq_proc.h"

namespace dufo::cssz {

namespace {

template <class R>
std::optional<R> byCcis(DataSession& session, const char* alias, qint64 ccis)
{
    WorkArea* a = session.area(QString::fromLatin1(alias));
    if (!a)
        return std::nullopt;
    if (a->order() != QLatin1String("CCIS"))
        a->setOrder(QStringLiteral("CCIS"));
    if (!a->seek(Value(ccis)))
        return std::nullopt;
    R r;
    rec::read(r, *a);
    return r;
}

}  // namespace

CompanySettings companyOf(DataSession& session)
{
    WorkArea* dod = session.area(QStringLiteral("DOD"));
    if (!dod)
        return {};
    // A pointer past the last row goes back to the first; an empty table has none to go to.
    if (dod->eof() && dod->recordCount() > 0)
        dod->goTop();
    return CompanySettings::read(*dod);
}

std::optional<rec::PRAC> employee(DataSession& session, qint64 ccis) { return byCcis<rec::PRAC>(session, "PRAC", ccis); }

std::optional<rec::PRAC_CSSZ> employeeCssz(DataSession& session, qint64 ccis)
{
    return byCcis<rec::PRAC_CSSZ>(session, "PRAC_CSSZ", ccis);
}

QString postaOf(AppState& app, DataSession& session, qint64 psc)
{
    // Without the postcode list in the session (a company may lack it) there is nothing to look up.
    if (psc == 0 || !session.area(QStringLiteral("PSC")))
        return QString();
    return posta5(*app.vq, session, Value(psc));
}

}  // namespace dufo::cssz
