// The post office of a postcode.
#include "routines/tables/registration_tables.h"

#include "platform/table/engine/session.h"
#include "platform/table/engine/workarea.h"
#include "records/psc.h"
#include "vq_class/vq_proc.h"

namespace dufo {

namespace {

// A text that does not read as a whole number gives 0, and 0 is then looked up like any other
// code.
qint64 postcodeOf(const Value& psc)
{
    if (psc.isNumeric())
        return psc.number().round(0).toInt64();
    return psc.text().trimmed().toLongLong();
}

std::optional<QString> nazpost(DataSession& session, qint64 psc)
{
    WorkArea* area = session.area(QStringLiteral("PSC"));
    if (!area)
        return std::nullopt;
    // The area's order and direction are kept so that they can be put back after the seek, which
    // needs the PSC tag.
    const QString order = area->order();
    const bool descending = area->isDescending();
    const bool ordered = order.compare(u"PSC", Qt::CaseInsensitive) == 0 || area->setOrder(QStringLiteral("PSC"));
    std::optional<QString> out;
    if (ordered && area->seek(Value(Decimal(psc)), false))
        out = rec::get(*area, rec::PSC::F::nazpost);
    // Restores only an order that was changed above. An empty order name has no direction, hence
    // the nullopt.
    if (ordered && order.compare(u"PSC", Qt::CaseInsensitive) != 0)
        area->setOrder(order, order.isEmpty() ? std::nullopt : std::optional<bool>(descending));
    return out;
}

}  // namespace

QString posta5(vq_proc& vq, DataSession& session, const Value& psc, const QString& posta)
{
    // A text of blanks alone counts as missing and goes on to the lookup.
    if (!posta.trimmed().isEmpty())
        return posta;
    const qint64 code = postcodeOf(psc);
    // A row found with a blank name gives an empty text without the message; the message is for a
    // failed lookup only.
    if (const std::optional<QString> name = nazpost(session, code))
        return QString(*name).remove(u' ').left(5);
    vq.info(QStringLiteral("V seznamu nebyla nalezena pošta PSČ: %1").arg(code));
    return {};
}

QString posta5(vq_proc& vq, const Value& psc, const QString& posta)
{
    return posta5(vq, vq.session(), psc, posta);
}

}  // namespace dufo
