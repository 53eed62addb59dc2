/*
 * Copies the insurer editor's values into the current row of the work area and writes the row with
 * zapis; both functions return false at end of file.
 */
#include "settings/codelists/pojistovny.h"

#include "platform/table/engine/workarea.h"
#include "records/poj.h"
#include "settings/codelists/codelist.h"

namespace dufo::codelists {

using PojF = rec::POJ::F;

bool ulozPojistovnu(WorkArea& poj, const rec::POJ& r)
{
    if (poj.eof())
        return false;
    // This table alone decides what the save covers, so a new detail field needs its own pair
    // here.
    const std::pair<const char16_t*, Value> fields[] = {
        {u"JNAZ", Value(r.jnaz)},         {u"JUCT", Value(r.juct)},         {u"JVAR", Value(r.jvar)},
        {u"JKON", Value(r.jkon)},         {u"JKOD", Value(r.jkod)},         {u"JDPP", Value(r.jdpp)},
        {u"DUCH_SP", Value(r.duch_sp)},   {u"JNAZEV1", Value(r.jnazev1)},   {u"JNAZEV2", Value(r.jnazev2)},
        {u"JULICE", Value(r.julice)},     {u"JPSC", Value(r.jpsc)},         {u"JMESTO", Value(r.jmesto)},
        {u"JTELEFON", Value(r.jtelefon)}, {u"JFAX", Value(r.jfax)},         {u"JEMAIL", Value(r.jemail)},
        {u"JOSOBA", Value(r.josoba)},
    };
    // The first field that cannot be replaced ends the save before zapis is reached.
    for (const auto& [name, value] : fields)
        if (!poj.replace(QStringView(name), value))
            return false;
    return zapis(poj);
}

bool ulozExportniAdresar(WorkArea& poj, const QString& folder)
{
    return !poj.eof() && poj.replace(PojF::exsoub, Value(folder)) && zapis(poj);
}

}  // namespace dufo::codelists
