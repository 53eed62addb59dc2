#pragma once
// Small helpers of the entry code: a failure with its text, a numeric field read as a number.

#include "platform/value/value.h"

#include <QString>
#include <optional>

namespace dufo::entry {

// Sets *error (when given) to `text`; always false.
inline bool fail(QString* error, const QString& text)
{
    if (error)
        *error = text;
    return false;
}

// The number of a field read from a row, zero when it could not be read.
inline Decimal num(const std::optional<Value>& v)
{
    return v ? v->number() : Decimal(0);
}

}  // namespace dufo::entry
