#pragma once
// The text boxes of grid columns. A right click on either opens the search dialog on the box's
// field (its own control source, else its column's); vq_gtboxv also picks the current row with
// Enter or a double click by calling its window's vyber.

#include "vq_class/ui/controls/base_controls.h"

#include <functional>
#include <optional>

namespace dufo {

class vq_proc;

// A window with a pick action (a picker): vq_gtboxv finds it among its parents.
class VyberTarget {
public:
    virtual ~VyberTarget() = default;
    virtual void vyber() = 0;
};

class vq_gtbox : public vq_tbox {
    Q_OBJECT
public:
    explicit vq_gtbox(vq_proc* vq, QWidget* parent = nullptr);

    QString fieldtype = QStringLiteral("C");
    QString fieldseek;
    QString fieldalias;
    // The box's own control source, input mask and format (the runtime's codes).
    QString controlSource;
    QString inputMaskCodes;
    QString formatCodes;

    // The grid column the box stands in, set by the grid that uses it.
    struct Column {
        QString controlSource;
        QString inputMask;
        QString format;
    };
    std::optional<Column> column;

    // The search of a right click; false when nothing was searched.
    bool search();

signals:
    // After a search: the column shows the record found.
    void searched();

protected:
    void contextMenuEvent(QContextMenuEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    vq_proc* vq_;
};

class vq_gtboxv : public vq_gtbox {
    Q_OBJECT
public:
    explicit vq_gtboxv(vq_proc* vq, QWidget* parent = nullptr);

    // The pick action; when empty, the nearest parent that is a VyberTarget.
    std::function<void()> vyber;
    void pick();

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
};

// What a grid calls on a right click in a cell (vq_grid::onSearch, given the column's field,
// type, mask, format and alias): the search of the service object, then `refresh` so that the
// grid shows the record found.
using GridSearch = std::function<void(const QString& field, const QString& type, const QString& mask,
                                      const QString& format, const QString& alias)>;
GridSearch gridSearch(vq_proc* vq, std::function<void()> refresh);

}  // namespace dufo
