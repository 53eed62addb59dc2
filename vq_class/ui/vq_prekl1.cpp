// The caption walker.
#include "vq_class/ui/vq_prekl1.h"

#include "vq_class/vq_proc.h"

#include <QAbstractButton>
#include <QAbstractItemModel>
#include <QAbstractItemView>
#include <QGroupBox>
#include <QLabel>
#include <QTabBar>
#include <QTableView>
#include <QToolBox>
#include <QTreeView>
#include <QWidget>

namespace dufo {

// With " Jméno : " the trim leaves "Jméno :", the colon is cut off, the second trim leaves
// "Jméno", and the result is tx("Jméno") followed by ":".
QString prekladCaption(vq_proc& vq, const QString& caption)
{
    const QString t = caption.trimmed();
    // A lone ":" stops here; further down it would send an empty text to tx.
    if (t.size() <= 1)
        return t;
    if (t.endsWith(QLatin1Char(':')))
        return vq.tx(t.chopped(1).trimmed()) + QLatin1Char(':');
    return vq.tx(t);
}

namespace {

// Sets a caption through its setter only when the walk changed it (setting a label's text
// again would drop a picture it shows).
template <typename Get, typename Set>
void translate(vq_proc& vq, Get get, Set set)
{
    // The comparison is with the caption as read, so a caption that merely loses a blank at its
    // end counts as changed and is set.
    const QString before = get();
    const QString after = prekladCaption(vq, before);
    if (after != before)
        set(after);
}

void columnHeaders(vq_proc& vq, QAbstractItemView* view)
{
    QAbstractItemModel* model = view->model();
    if (!model)
        return;
    for (int c = 0; c < model->columnCount(); ++c) {
        const QVariant v = model->headerData(c, Qt::Horizontal, Qt::DisplayRole);
        // A header that is not a text, such as a plain number, stays as it is; toString would turn
        // it into text in the model.
        if (v.typeId() != QMetaType::QString)
            continue;
        translate(vq, [&] { return v.toString(); },
                  [&](const QString& t) { model->setHeaderData(c, Qt::Horizontal, t, Qt::DisplayRole); });
    }
}

}  // namespace

void vq_prekl1::preloz(QObject* object)
{
    if (!object)
        return;
    // This test stands before the widget test, so a plain object of that name ends the walk here
    // too. Qt disables the children of a disabled widget with it.
    if (object->objectName().compare(QLatin1String("WHELP"), Qt::CaseInsensitive) == 0) {
        if (auto* w = qobject_cast<QWidget*>(object))
            w->setEnabled(false);
        return;
    }
    auto* w = qobject_cast<QWidget*>(object);
    if (!w)
        return;
    // This runs before the return for views, so that a table or tree still gets its own headers
    // translated.
    captions(w);
    if (qobject_cast<QTableView*>(w) || qobject_cast<QTreeView*>(w))
        return;
    // The list is a copy, so a setter that adds a child to the widget does not disturb the running
    // loop.
    const QObjectList children = w->children();
    for (QObject* child : children) {
        // Layouts, actions and other children that are not widgets are skipped.
        if (child->isWidgetType())
            vq_prekl1(vq_).preloz(child);
    }
}

// The tests are independent, not alternatives: a group box with a window title gets both texts
// translated.
void vq_prekl1::captions(QWidget* w)
{
    if (!w->windowTitle().isEmpty())
        translate(vq_, [&] { return w->windowTitle(); }, [&](const QString& t) { w->setWindowTitle(t); });
    if (auto* label = qobject_cast<QLabel*>(w))
        translate(vq_, [&] { return label->text(); }, [&](const QString& t) { label->setText(t); });
    if (auto* button = qobject_cast<QAbstractButton*>(w))
        translate(vq_, [&] { return button->text(); }, [&](const QString& t) { button->setText(t); });
    if (auto* group = qobject_cast<QGroupBox*>(w))
        translate(vq_, [&] { return group->title(); }, [&](const QString& t) { group->setTitle(t); });
    if (auto* tabs = qobject_cast<QTabBar*>(w)) {
        for (int i = 0; i < tabs->count(); ++i)
            translate(vq_, [&] { return tabs->tabText(i); }, [&](const QString& t) { tabs->setTabText(i, t); });
    }
    if (auto* box = qobject_cast<QToolBox*>(w)) {
        for (int i = 0; i < box->count(); ++i)
            translate(vq_, [&] { return box->itemText(i); }, [&](const QString& t) { box->setItemText(i, t); });
    }
    // The static cast holds because both classes derive from QAbstractItemView.
    if (qobject_cast<QTableView*>(w) || qobject_cast<QTreeView*>(w))
        columnHeaders(vq_, static_cast<QAbstractItemView*>(w));
}

void preklad(vq_proc& vq, QWidget* form)
{
    vq_prekl1(vq).preloz(form);
}

}  // namespace dufo
