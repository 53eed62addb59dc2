#pragma once
// The rows of a work area as text, to compare with a table of expected rows.

#include "platform/table/engine/workarea.h"

#include <QStringList>

namespace dufo::testing {

// Each row from the top as "v1|v2|...": texts trimmed, numbers without trailing zeros.
inline QStringList rowsOf(WorkArea& a)
{
    QStringList out;
    for (bool on = a.goTop(); on && !a.eof(); on = a.skip()) {
        QStringList r;
        const auto values = a.values();
        for (const Value& v : *values) {
            if (v.isNumeric()) {
                QString n = v.number().toString();
                if (n.contains(u'.')) {
                    while (n.endsWith(u'0'))
                        n.chop(1);
                    if (n.endsWith(u'.'))
                        n.chop(1);
                }
                r << n;
            } else {
                r << v.toText().trimmed();
            }
        }
        out << r.join(u'|');
    }
    return out;
}

}  // namespace dufo::testing
