/*
 * Parses the comma-separated number lists, looks for the marker file of the customer module and
 * saves a line's detail. ulozLinku uses the parser to refuse a wrong sum list before the module's
 * fields are written.
 */
#include "linecosting/lines/linky.h"

#include "platform/table/engine/workarea.h"
#include "platform/table/file/paths.h"
#include "records/linky.h"

#include <QFileInfo>

namespace dufo::linecosting {

using LinkyF = rec::LINKY::F;

std::optional<QList<qint64>> ciselnySeznam(const QString& text)
{
    QList<qint64> out;
    if (text.trimmed().isEmpty())
        return out;
    for (const QString& raw : text.split(u',')) {
        const QString item = raw.trimmed();
        // i is the position of the first digit. An item with nothing after it, be it empty or a
        // lone minus, is refused: "101," fails on its empty second item.
        int i = item.startsWith(u'-') ? 1 : 0;
        // At most 18 digits are let through, because any such number fits into qint64; toLongLong
        // below can therefore not overflow.
        if (item.size() == i || item.size() - i > 18)
            return std::nullopt;
        for (int k = i; k < item.size(); ++k)
            if (item[k] < u'0' || item[k] > u'9')
                return std::nullopt;
        out << item.toLongLong();
    }
    return out;
}

bool keruCfg(const QString& startFolder)
{
    const auto f = paths::resolveInside(startFolder, QStringLiteral("KERU.CFG"));
    // A folder of that name does not count as the marker.
    return f && QFileInfo(*f).isFile();
}

QString spatnyVycet()
{
    return QStringLiteral("Špatně zadaný výčet středisek !");
}

namespace {

bool zapis(WorkArea& a)
{
    // An unbuffered area has nothing left to write after replace, so it counts as written.
    return a.buffering() == Buffering::None || a.write().ok();
}

}  // namespace

UlozeniLinky ulozLinku(WorkArea& linky, const LinkaUdaje& u, bool keru)
{
    if (linky.eof())
        return UlozeniLinky::Chyba;
    if (!linky.replace(LinkyF::nazev.view(), Value(u.nazev)) || !zapis(linky))
        return UlozeniLinky::Chyba;
    if (!keru)
        return UlozeniLinky::Ulozeno;
    // This tests whether the text is a list at all, not whether it has items; a blank sum list is
    // accepted and stored empty.
    if (!ciselnySeznam(u.suma_linek))
        return UlozeniLinky::SpatnaSumaLinek;
    if (!ciselnySeznam(u.suma_nakl))
        return UlozeniLinky::SpatnaSumaNakl;
    rec::Patch<rec::LINKY> p;
    p.set(LinkyF::u_vynosy, u.u_vynosy)
        .set(LinkyF::p_vynosy, u.p_vynosy.number())
        .set(LinkyF::p_naklady, u.p_naklady.number())
        .set(LinkyF::agentura, u.agentura)
        .set(LinkyF::suma_linek, u.suma_linek.trimmed())
        .set(LinkyF::suma_nakl, u.suma_nakl.trimmed());
    if (!linky.replace(rec::detail::areaValues(linky, rec::namedValues(p))) || !zapis(linky))
        return UlozeniLinky::Chyba;
    return UlozeniLinky::Ulozeno;
}

}  // namespace dufo::linecosting
