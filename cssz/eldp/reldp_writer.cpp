/*
 * Values are turned into attribute text by text(), and attr() passes what is not empty to doc_,
 * between the start() and end() of its element.
 */
#include "cssz/eldp/reldp_writer.h"

namespace dufo::cssz {

ReldpWriter::ReldpWriter()
    : doc_({CodePage::Windows1250, "\r", 5, authority::Unmappable::Reference, false})
{
}

void ReldpWriter::start(int, const QString& name) { doc_.start(name); }

void ReldpWriter::end() { doc_.end(); }

QString ReldpWriter::text(const Value& v)
{
    switch (v.type()) {
    case Value::Type::Text: return v.text().trimmed();
    case Value::Type::Number: {
        // Rounding comes before the zero test, so 0.3 becomes 0 and is left out just like a stored
        // zero.
        const Decimal d = v.number().round(0);
        return d.isZero() ? QString() : d.toString(0);
    }
    case Value::Type::Integer: return v.integer() == 0 ? QString() : QString::number(v.integer());
    case Value::Type::Date: return v.date().isValid() ? v.date().toString(Qt::ISODate) : QString();
    case Value::Type::Logical: return v.logical() ? QStringLiteral("X") : QString();
    default: return QString();
    }
}

void ReldpWriter::attr(const QString& name, const Value& value, const QString& label)
{
    const QString t = text(value);
    if (t.isEmpty()) {
        // Without a label, or without a target set by setMissing(), the value is dropped silently.
        if (!label.isEmpty() && missing_)
            *missing_ += QStringLiteral("  ") + label + QLatin1Char('\r');
        return;
    }
    doc_.attribute(name, t);
}

}  // namespace dufo::cssz
