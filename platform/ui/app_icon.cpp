/*
 * Paints the program's sign at any requested size and collects seven sizes into one icon, so that
 * each is drawn for its own pixels instead of being scaled.
 */
#include "platform/ui/app_icon.h"

#include <QFont>
#include <QPainter>

namespace dufo::ui {

QPixmap programSign(int side)
{
    QPixmap pix(side, side);
    pix.fill(Qt::transparent);
    QPainter p(&pix);
    p.setRenderHint(QPainter::Antialiasing);
    // The outline grows with the picture but stays at least one pixel: 1 at side 16, 2 at side 96.
    // The box is inset by the same width, because the pen is centred on the edge and would
    // otherwise be clipped.
    const qreal pen = qMax(1.0, side / 48.0);
    const QRectF box(pen, pen, side - 2 * pen, side - 2 * pen);
    p.setBrush(QColor(181, 219, 219));
    p.setPen(QPen(QColor(40, 90, 110), pen));
    p.drawRoundedRect(box, side * 0.15, side * 0.15);
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setBold(true);
    p.setPen(QColor(40, 90, 110));
    if (side >= 40) {
        f.setPixelSize(qRound(side * 0.22));
        p.setFont(f);
        p.drawText(box, Qt::AlignCenter, QStringLiteral("DUFO"));
    } else {
        // too small for the word: its first letter
        f.setPixelSize(qRound(side * 0.7));
        p.setFont(f);
        p.drawText(box, Qt::AlignCenter, QStringLiteral("D"));
    }
    return pix;
}

QIcon applicationIcon()
{
    QIcon icon;
    for (int side : {16, 24, 32, 48, 64, 128, 256})
        icon.addPixmap(programSign(side));
    return icon;
}

}  // namespace dufo::ui
