/*
 * Draws a horizontal header whose captions, colours and type come from a per-column list kept
 * here, laid over what the model gives. Callers size the list with setSectionCount, write through
 * the references that section returns, then call changed to have the result drawn. Painting is
 * split: initStyleOptionForIndex puts text and colours into the style option, and paintSection
 * puts the matching font on the painter.
 */
#include "vq_class/ui/dochaz/vq_header.h"

#include <QContextMenuEvent>
#include <QPainter>
#include <QStyleOptionHeader>

namespace dufo::dochaz {

vq_header::vq_header(QWidget* parent) : QHeaderView(Qt::Horizontal, parent)
{
    setSectionsClickable(true);
    setSectionsMovable(true);
    setHighlightSections(false);
    setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    QFont f(QStringLiteral("Tahoma"), 8);
    setFont(f);
}

void vq_header::setSectionCount(int n)
{
    sections_.resize(std::max(0, n));
    changed();
}

vq_header::Section& vq_header::section(int n)
{
    // n is not range-checked, so setSectionCount must have covered it; a resize can leave earlier
    // references dangling.
    return sections_[n];
}

const vq_header::Section& vq_header::section(int n) const
{
    return sections_[n];
}

void vq_header::changed()
{
    viewport()->update();
    updateGeometry();
}

void vq_header::initStyleOptionForIndex(QStyleOptionHeader* option, int logicalIndex) const
{
    // The base fills in the model's values first; run later, it would overwrite the list's.
    QHeaderView::initStyleOptionForIndex(option, logicalIndex);
    if (logicalIndex < 0 || logicalIndex >= sections_.size())
        return;
    const Section& s = sections_[logicalIndex];
    option->text = s.caption;
    if (s.foreground.isValid())
        option->palette.setColor(QPalette::ButtonText, s.foreground);
    if (s.background.isValid()) {
        option->palette.setColor(QPalette::Button, s.background);
        option->palette.setColor(QPalette::Window, s.background);
    }
    QFont f = font();
    f.setBold(s.bold);
    f.setUnderline(s.underline);
    // Must describe the same font paintSection sets, or captions are measured for another width
    // than they are drawn with.
    option->fontMetrics = QFontMetrics(f);
}

void vq_header::paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const
{
    if (logicalIndex >= 0 && logicalIndex < sections_.size()) {
        QFont f = font();
        f.setBold(sections_[logicalIndex].bold);
        f.setUnderline(sections_[logicalIndex].underline);
        painter->setFont(f);
    }
    QHeaderView::paintSection(painter, rect, logicalIndex);
}

QSize vq_header::sizeHint() const
{
    // room for a bold caption whichever sections are bold
    QSize size = QHeaderView::sizeHint();
    QFont f = font();
    f.setBold(true);
    size.setHeight(std::max(size.height(), QFontMetrics(f).height() + 6));
    return size;
}

void vq_header::contextMenuEvent(QContextMenuEvent* event)
{
    const int section = logicalIndexAt(event->pos());
    // logicalIndexAt gives -1 beside the last section: no signal then, but the event is still
    // accepted and goes no further.
    if (section >= 0)
        emit rightClicked(section);
    event->accept();
}

}  // namespace dufo::dochaz
