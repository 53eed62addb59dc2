#include "cssz/eldp/eldp_tables.h"

#include "platform/table/engine/session.h"
#include "platform/table/engine/workarea.h"
#include "records/psc.h"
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
    if (dod->eof() && dod->recordCount() > 0)
        dod->goTop();
    return CompanySettings::read(*dod);
}

std::optional<rec::PRAC> employee(DataSession& session, qint64 ccis) { return byCcis<rec::PRAC>(session, "PRAC", ccis); }

std::optional<rec::PRAC_CSSZ> employeeCssz(DataSession& session, qint64 ccis)
{
    return byCcis<rec::PRAC_CSSZ>(session, "PRAC_CSSZ", ccis);
}

QString valrc(const QString& text)
{
    QString out;
    for (const QChar c : text)
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            out += c;
    return out;
}

QString postaOf(AppState& app, DataSession& session, qint64 psc)
{
    if (psc == 0)
        return QString();
    WorkArea* a = session.area(QStringLiteral("PSC"));
    if (a) {
        if (a->order() != QLatin1String("PSC"))
            a->setOrder(QStringLiteral("PSC"));
        if (a->seek(Value(psc))) {
            QString name = rec::get(*a, rec::PSC::F::nazpost);
            name.remove(QLatin1Char(' '));
            return name.left(5);
        }
    }
    app.vq->info(QStringLiteral("V seznamu nebyla nalezena pošta PSČ: %1").arg(psc), app.msgcap);
    return QString();
}

}  // namespace dufo::cssz
