/*
 * Builds the small layout blocks from plain Qt labels and layouts, and leaves the bound check and
 * date boxes to the RecordControls passed in. captionIndent supplies the left margin that puts a
 * continuation under its check box's text, and checkLines stacks the two. datePairs sets
 * right-aligned captions beside its boxes. No state is kept between calls, but fitDateBoxes
 * touches only boxes that already exist under its root, so it has to run after they are made.
 */
#include "sickness/attachments/ui/priloha_widgets.h"

#include "forms/ui/fields/record_controls.h"
#include "vq_class/ui/controls/vq_datum.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QStyle>
#include <QVBoxLayout>

namespace dufo::sickness::priloha {

QLabel* label(const QString& text, QWidget* parent)
{
    return new QLabel(text, parent);
}

QLabel* caption(const QString& text, QWidget* parent)
{
    auto* l = new QLabel(text, parent);
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return l;
}

QLabel* heading(const QString& text, QWidget* parent)
{
    auto* l = new QLabel(text, parent);
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
    return l;
}

QLabel* continuation(const QString& text, QWidget* parent)
{
    auto* l = new QLabel(text, parent);
    l->setContentsMargins(captionIndent(parent), 0, 0, 0);
    return l;
}

QWidget* checkLines(RecordControls& c, QWidget* parent, rec::NEM_PRIL& p, const rec::Field<rec::NEM_PRIL, bool>& field,
                    const QString& text, const QStringList& further)
{
    auto* w = new QWidget(parent);
    auto* l = new QVBoxLayout(w);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(0);
    l->addWidget(c.check(w, p, field, text));
    for (const QString& line : further)
        l->addWidget(continuation(line, w));
    return w;
}

int captionIndent(const QWidget* w)
{
    // Both measures come from the widget's style, so the indent follows the platform: a 13 pixel
    // indicator and a 6 pixel gap give 19.
    return w->style()->pixelMetric(QStyle::PM_IndicatorWidth) + w->style()->pixelMetric(QStyle::PM_CheckBoxLabelSpacing);
}

void fitDateBoxes(QWidget* root)
{
    // The search goes through all levels below root. The sample text has one digit more than a
    // dd.mm.yyyy date, and each box is measured in its own font, so set fonts first.
    for (vq_datum* box : root->findChildren<vq_datum*>())
        box->setFixedWidth(box->fontMetrics().horizontalAdvance(QStringLiteral("00.00.00000")) + 34);
}

QWidget* strip(QWidget* parent, const QList<QWidget*>& controls)
{
    auto* w = new QWidget(parent);
    auto* l = new QHBoxLayout(w);
    l->setContentsMargins(0, 0, 0, 0);
    for (QWidget* c : controls) {
        // From here the strip owns the control, whatever parent it was made under; entries must
        // not be null.
        c->setParent(w);
        l->addWidget(c);
    }
    l->addStretch(1);
    return w;
}

QWidget* datePairs(RecordControls& c, QWidget* parent, rec::NEM_PRIL& p, const QList<DateField>& od,
                   const QList<DateField>& do_, int perRow)
{
    auto* w = new QWidget(parent);
    auto* g = new QGridLayout(w);
    g->setContentsMargins(0, 0, 0, 0);
    g->setHorizontalSpacing(4);
    for (int i = 0; i < od.size(); ++i) {
        // A pair takes five columns, the fifth being the gap: with perRow 2, i = 3 lands in row 1
        // from column 5. perRow must be above 0, and do_ at least as long as od.
        const int row = i / perRow, col = (i % perRow) * 5;
        g->addWidget(caption(QStringLiteral("od"), w), row, col);
        g->addWidget(c.date(w, p, od[i]), row, col + 1);
        g->addWidget(caption(QStringLiteral("do"), w), row, col + 2);
        g->addWidget(c.date(w, p, do_[i]), row, col + 3);
        // The last pair of a row gets no gap: with perRow 2, column 4 passes (4 < 9) and column 9
        // does not.
        if (col + 4 < perRow * 5 - 1)
            g->setColumnMinimumWidth(col + 4, 16);
    }
    g->setColumnStretch(perRow * 5, 1);
    return w;
}

}  // namespace dufo::sickness::priloha
