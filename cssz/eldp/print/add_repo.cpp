/*
 * Places fields on a report band, turning millimetres into whole layout units; the printer shift
 * is added before the conversion, so the sum is rounded once.
 */
#include "cssz/eldp/print/add_repo.h"

namespace dufo::cssz::eldp {

int formUnits(const Decimal& mm) { return (mm * Decimal(kUnitsPerMm)).round(0).toInt(); }

void add_repo(report::Band& band, const OverlayShift& shift, report::ObjectKind kind, const Decimal& down,
              const Decimal& right, const Decimal& length, const QString& expression, QChar type)
{
    report::Object o;
    o.kind = kind;
    o.text = expression;
    o.y = formUnits(down + shift.vpoz);
    o.x = formUnits(right + shift.hpoz);
    // A length of 40 mm gives (40 + 0.5) * 398 = 16119 units.
    o.width = formUnits(length + Decimal::parse(u"0.5").value());
    o.height = kOverlayFieldHeight;
    o.font = report::Font{QStringLiteral("Arial"), 9, true, false};
    o.align = type.toUpper() == u'N' ? report::Align::Right : report::Align::Left;
    band.objects.push_back(std::move(o));
}

}  // namespace dufo::cssz::eldp
