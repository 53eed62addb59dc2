/*
 * Connects the ZARAZENI table to the generic code list, places its picker and turns the picked row
 * into card values. The functions share only the area's current row, so vybraneZarazeni reads
 * whichever row is current when it is called.
 */
#include "employees/classification/classification.h"

#include "platform/table/engine/workarea.h"
#include "platform/value/runtime.h"

namespace dufo::employees {

codelists::CodeList zarazeniList()
{
    codelists::CodeList list;
    list.alias = QStringLiteral("ZARAZENI");
    list.codeField = QStringLiteral("CISLO");
    list.nameField = QStringLiteral("POPIS");
    list.idField = QStringLiteral("ID");
    list.makeId = [] { return Value(rt::uniqueName()); };
    return list;
}

void najdiZarazeni(WorkArea& a, const QString& text)
{
    // CISLO stays the active order afterwards; of several equal descriptions the first in that
    // order wins.
    a.setOrder(QStringLiteral("CISLO"));
    a.goTop();
    const QString wanted = text.trimmed();
    if (wanted.isEmpty())
        return;
    for (; !a.eof(); a.skip(1))
        if (a.value(QStringLiteral("POPIS")).value_or(Value(QString())).text().trimmed() == wanted)
            return;
    a.goTop();
}

Zarazeni vybraneZarazeni(WorkArea& a)
{
    if (a.eof())
        return {};
    Zarazeni z;
    z.czar = a.value(QStringLiteral("POPIS")).value_or(Value(QString())).text().trimmed().left(30);
    const qint64 n = a.value(QStringLiteral("CISLO")).value_or(Value(0)).number().toInt64();
    // Number 42 gives "00042"; a longer number is kept whole.
    z.isCzisco = QStringLiteral("%1").arg(n, 5, 10, QLatin1Char('0'));
    return z;
}

}  // namespace dufo::employees
