// Small pieces the pickers share.
#include "forms/ui/pickers/picker_widgets.h"

#include <QDialog>
#include <QPainter>
#include <QRegularExpressionValidator>

namespace dufo::pickers {

// Gives the pickers a header that paints one section bold, an entry box that takes its limits from
// a mask, and a lower bound on a dialog's size. The header stores just a section number, compared
// at each paint; the box settles its kind, length and width once, in its constructor.
BoldHeader::BoldHeader(QWidget* parent) : QHeaderView(Qt::Horizontal, parent)
{
    setHighlightSections(false);
    setSectionsClickable(true);
}

void BoldHeader::setBoldSection(int section)
{
    bold_ = section;
    // The whole header is repainted, since the section that was bold must lose it as the new one
    // gains it.
    viewport()->update();
}

void BoldHeader::paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const
{
    if (logicalIndex != bold_) {
        QHeaderView::paintSection(painter, rect, logicalIndex);
        return;
    }
    // The saved state keeps the bold font from reaching sections painted later with the same
    // painter.
    painter->save();
    QFont f = font();
    f.setBold(true);
    painter->setFont(f);
    QHeaderView::paintSection(painter, rect, logicalIndex);
    painter->restore();
}

MaskBox::MaskBox(const QString& mask, QWidget* parent) : vq_tbox(parent)
{
    const QString m = mask.trimmed();
    // "999" is three nines in three characters, so it takes up to three digits; "!" has no nine
    // and is text, and so is an empty mask, with length 1.
    numeric_ = !m.isEmpty() && m.count(QLatin1Char('9')) == m.size();
    if (numeric_) {
        setMaxLength(int(m.size()));
        setValidator(new QRegularExpressionValidator(
            QRegularExpression(QStringLiteral("\\d{0,%1}").arg(m.size())), this));
        setAlignment(Qt::AlignRight);
        setMinimumWidth(fontMetrics().horizontalAdvance(QString(std::max<int>(int(m.size()), 5), QLatin1Char('9'))) + 16);
    } else {
        const int length = m.isEmpty() ? 1 : int(m.size());
        setMaxLength(length);
        connect(this, &QLineEdit::textEdited, this, [this](const QString& t) {
            const QString up = t.toUpper();
            if (up != t) {
                // setText moves the cursor to the end, so a letter typed mid-text needs its
                // position back; it does not emit textEdited, so this handler is not entered
                // again.
                const int at = cursorPosition();
                setText(up);
                setCursorPosition(at);
            }
        });
        setMinimumWidth(fontMetrics().horizontalAdvance(QString(std::max(length, 5), QLatin1Char('W'))) + 16);
    }
}

void keepFirstSize(QDialog& dialog, int width, int height)
{
    dialog.setSizeGripEnabled(true);
    dialog.resize(width, height);
    dialog.setMinimumSize(width, height);
}

}  // namespace dufo::pickers
