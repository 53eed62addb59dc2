// The grid text boxes.
#include "vq_class/ui/controls/vq_gtbox.h"

#include "vq_class/search/hledej.h"
#include "vq_class/ui/search/fm_hledej.h"
#include "vq_class/vq_proc.h"

#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMouseEvent>

namespace dufo {

// Text boxes that start a search from a grid cell, and a variant that also picks the row. search()
// and the function made by gridSearch() both fill a GridBoxSearch, prepare the dialog and call
// hledejZGridu(); success is then reported by the searched signal or the refresh callback.
vq_gtbox::vq_gtbox(vq_proc* vq, QWidget* parent) : vq_tbox(parent), vq_(vq) {}

bool vq_gtbox::search()
{
    if (!vq_)
        return false;
    GridBoxSearch box;
    box.fieldtype = fieldtype;
    box.fieldseek = fieldseek;
    box.fieldalias = fieldalias;
    box.controlSource = controlSource;
    box.inputMask = inputMaskCodes;
    box.format = formatCodes;
    // The column's values travel beside the box's own and replace none of them here.
    if (column) {
        box.inColumn = true;
        box.columnSource = column->controlSource;
        box.columnMask = column->inputMask;
        box.columnFormat = column->format;
    }
    ensureSearchDialog(*vq_);
    if (!hledejZGridu(vq_, box))
        return false;
    emit searched();
    return true;
}

void vq_gtbox::mouseReleaseEvent(QMouseEvent* e)
{
    // A release outside the box does not search, so the user can drag away to cancel.
    if (e->button() == Qt::RightButton && rect().contains(e->position().toPoint())) {
        e->accept();
        search();
        return;
    }
    vq_tbox::mouseReleaseEvent(e);
}

void vq_gtbox::contextMenuEvent(QContextMenuEvent* e)
{
    // No menu of the text box: the mouse's right click searches on release, the menu key here.
    e->accept();
    // A mouse request is only swallowed here; searching as well would run the search twice for one
    // click.
    if (e->reason() != QContextMenuEvent::Mouse)
        search();
}

vq_gtboxv::vq_gtboxv(vq_proc* vq, QWidget* parent) : vq_gtbox(vq, parent) {}

void vq_gtboxv::pick()
{
    // The box's own function takes precedence over a VyberTarget among the parents; with neither,
    // nothing happens.
    if (vyber) {
        vyber();
        return;
    }
    for (QWidget* w = parentWidget(); w; w = w->parentWidget())
        if (auto* target = dynamic_cast<VyberTarget*>(w)) {
            // The first match going outwards wins. VyberTarget is no QObject, hence dynamic_cast.
            target->vyber();
            return;
        }
}

void vq_gtboxv::keyPressEvent(QKeyEvent* e)
{
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        // Enter stops here, so it cannot also press a dialog's default button.
        e->accept();
        pick();
        return;
    }
    vq_gtbox::keyPressEvent(e);
}

void vq_gtboxv::mouseDoubleClickEvent(QMouseEvent* e)
{
    e->accept();
    pick();
}

GridSearch gridSearch(vq_proc* vq, std::function<void()> refresh)
{
    // The function keeps the bare pointer, so the service object must outlive it.
    return [vq, refresh = std::move(refresh)](const QString& field, const QString& type, const QString& mask,
                                              const QString& format, const QString& alias) {
        if (!vq)
            return;
        GridBoxSearch box;
        // A column without a type is searched as "C", the default of vq_gtbox::fieldtype too.
        box.fieldtype = type.isEmpty() ? QStringLiteral("C") : type;
        box.fieldalias = alias;
        box.controlSource = field;
        box.inputMask = mask;
        box.format = format;
        ensureSearchDialog(*vq);
        // refresh may be empty, and calling an empty std::function throws.
        if (hledejZGridu(vq, box) && refresh)
            refresh();
    };
}

}  // namespace dufo
