// The employee's number.
#include "vq_class/employee_number.h"

#include "platform/value/decimal.h"
#include "platform/value/runtime.h"

namespace dufo {

std::optional<EmployeeNumber> EmployeeNumber::parse(QStringView text)
{
    text = text.trimmed();
    if (text.isEmpty() || text.size() > 10)
        return std::nullopt;
    qint64 n = 0;
    for (QChar c : text) {
        if (c < u'0' || c > u'9')
            return std::nullopt;
        n = n * 10 + (c.unicode() - u'0');
    }
    return EmployeeNumber(n);
}

QString EmployeeNumber::format() const { return rt::str(Decimal(n_), 10); }

}  // namespace dufo
