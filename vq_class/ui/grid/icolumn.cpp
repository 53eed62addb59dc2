#include "vq_class/ui/grid/icolumn.h"

#include "vq_class/ui/grid/vq_grid.h"

namespace dufo {

namespace {

QString textOf(const Value& v)
{
    return v.type() == Value::Type::Text ? v.text() : QString();
}

bool logicalOf(const Value& v)
{
    return v.type() == Value::Type::Logical && v.logical();
}

}  // namespace

void icolumn::nastav(int n, const Value& source, const Value& caption, const Value& width,
                     const Value& alignment, const Value& enabled, const Value& readonly)
{
    if (!grid || n < 1 || n > grid->columnCount())
        return;
    GridColumn c = grid->gridModel().column(n - 1);
    c.source = textOf(source).trimmed();
    c.caption = textOf(caption);
    if (width.isNumeric())
        c.width = int(width.number().toInt64());
    c.alignment = alignment.isNumeric() ? int(alignment.number().toInt64()) : 3;
    if (c.alignment < 0 || c.alignment > 3)
        c.alignment = 3;
    c.enabled = logicalOf(enabled);
    c.readOnly = logicalOf(readonly);
    grid->setColumn(n, c);
}

}  // namespace dufo
