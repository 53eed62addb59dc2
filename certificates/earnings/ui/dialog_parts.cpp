/*
 * Supplies what fmup and fmexcssz have in common: the disabled employee row at the top of their
 * grids, and for printing a one-row work area plus an object that answers the property names a
 * layout asks for. The employee row is read from PRAC once, while the dialog is being built, so it
 * does not follow a later move in that table.
 */
#include "certificates/earnings/ui/dialog_parts.h"

#include "platform/expr/context.h"
#include "platform/table/engine/session.h"
#include "platform/table/engine/workarea.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>

namespace dufo::certificates {

std::array<QLineEdit*, 4> employeeBoxes(QWidget* parent, QGridLayout* grid, int row, DataSession& session)
{
    std::array<QLineEdit*, 4> boxes{};
    WorkArea* prac = session.area(QStringLiteral("PRAC"));
    const auto field = [prac](const char16_t* name) {
        return prac && !prac->eof() ? prac->value(QStringView(name)).value_or(Value()) : Value();
    };
    // Without PRAC, or with PRAC at its end, field gives a null Value. The null test leaves the
    // number box empty in that case.
    const Value ccis = field(u"CCIS");
    const QString values[] = {ccis.isNull() ? QString() : QString::number(ccis.number().toInt64()), field(u"CPRI").text().trimmed(),
                              field(u"CJME").text().trimmed(), field(u"CTITL").text().trimmed()};
    const int widths[] = {11, 24, 16, 10};
    auto* line = new QHBoxLayout;
    line->setContentsMargins(0, 0, 0, 0);
    for (int i = 0; i < 4; ++i) {
        auto* box = new QLineEdit(values[i], parent);
        box->setEnabled(false);
        if (i == 0)
            box->setAlignment(Qt::AlignRight);
        box->setFixedWidth(box->fontMetrics().horizontalAdvance(QString(widths[i], QLatin1Char('9'))) + 12);
        line->addWidget(box);
        boxes[size_t(i)] = box;
    }
    line->addStretch(1);
    // The row spans the columns the grid has at this moment, so a caller must widen its grid
    // before calling.
    grid->addLayout(line, row, 0, 1, grid->columnCount() > 0 ? grid->columnCount() : 1);
    return boxes;
}

QLabel* rightCaption(const QString& text, QWidget* parent)
{
    auto* l = new QLabel(text, parent);
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return l;
}

HandOverObject::HandOverObject(std::shared_ptr<const expr::Variables> values, Extra extra)
    : values_(std::move(values)), extra_(std::move(extra))
{
}

std::optional<Value> HandOverObject::property(const QString& name) const
{
    // A null Value from extra_ still counts as an answer and ends the search; only nullopt passes
    // the name on to values_.
    if (extra_)
        if (std::optional<Value> v = extra_(name))
            return v;
    if (values_)
        if (const Value* v = values_->find(name))
            return *v;
    return std::nullopt;
}

bool onePrintRow(DataSession& session, const QString& alias, const QString& field, char type, int width, bool reuse)
{
    WorkArea* a = reuse ? session.area(alias) : nullptr;
    if (!a) {
        // With reuse, this point is reached only when the alias is not open, so there is nothing
        // to close.
        if (!reuse)
            (void)session.close(alias);
        a = session.createCursor(alias, {{field, type, width, 0}});
        if (!a || !a->appendBlank())
            return false;
    }
    a->goTop();
    session.select(a->slot());
    return true;
}

}  // namespace dufo::certificates
