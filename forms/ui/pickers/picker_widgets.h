#pragma once
// Small pieces the pickers share: a grid header that shows one section bold, the number box of
// a new record with its input mask, and the resizing rule of the list pickers.

#include "vq_class/ui/controls/base_controls.h"

#include <QHeaderView>

class QDialog;

namespace dufo::pickers {

// A horizontal header that draws one section (or none) in bold.
class BoldHeader : public QHeaderView {
    Q_OBJECT
public:
    explicit BoldHeader(QWidget* parent = nullptr);
    void setBoldSection(int section);
    int boldSection() const { return bold_; }

protected:
    void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override;

private:
    int bold_ = -1;
};

// The entry box of a mask: "9" for each digit of a number ("999": up to three digits), "!" for
// one character turned to a capital. The value of a number mask is a number, of "!" a text.
class MaskBox : public vq_tbox {
    Q_OBJECT
public:
    explicit MaskBox(const QString& mask, QWidget* parent = nullptr);
    bool numeric() const { return numeric_; }
    qint64 number() const { return text().trimmed().toLongLong(); }

private:
    bool numeric_ = true;
};

// A list picker opens at its first size and cannot be made smaller than that; its layout makes
// the grid follow the window.
void keepFirstSize(QDialog& dialog, int width, int height);

}  // namespace dufo::pickers
