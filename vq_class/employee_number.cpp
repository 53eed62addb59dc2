// The employee's number.
#include "vq_class/employee_number.h"

#include "platform/value/decimal.h"
#include "platform/value/runtime.h"

#include <algorithm>

namespace dufo {

std::optional<EmployeeNumber> EmployeeNumber::parse(QStringView text)
{
    text = text.trimmed();
    const auto digit = [](QChar c) { return c >= u'0' && c <= u'9'; };
    // Ten digits fit 64 bits, so toLongLong cannot overflow. Signs and inner blanks are refused;
    // "0" parses, though isValid then rejects it.
    if (text.isEmpty() || text.size() > 10 || !std::all_of(text.begin(), text.end(), digit))
        return std::nullopt;
    return EmployeeNumber(text.toLongLong());
}

QString EmployeeNumber::format() const { return rt::str(Decimal(n_), 10); }

}  // namespace dufo
