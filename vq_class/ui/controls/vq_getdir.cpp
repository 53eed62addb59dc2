// The path box.
#include "vq_class/ui/controls/vq_getdir.h"

#include "platform/table/file/paths.h"
#include "platform/ui/modal.h"
#include "vq_class/app_state.h"
#include "vq_class/controls/path_rules.h"
#include "vq_class/vq_proc.h"

#include <QDir>
#include <QEvent>
#include <QFileDialog>
#include <QFocusEvent>
#include <QHBoxLayout>

namespace dufo {

// A path entry made of a caption, a text box and a folder button. The text box is the only store
// of the path, so typing, setPath() and the folder dialog all show up as pathChanged. The
// controls:: functions decide what text results when the box is left or a folder is chosen; this
// class feeds them the text, vq_soubor and the base folder. busy_ is shared by leave() and
// chooseFolder() and keeps either from starting inside the other.
vq_getdir::vq_getdir(vq_proc& vq, QWidget* parent)
    : QWidget(parent),
      vq_label1(new vq_label(QStringLiteral("Zadejte cestu:"), this)),
      vq_tbox1(new vq_tbox(this)),
      vq_commandbutton1(new vq_commandbutton(QStringLiteral("..."), this)),
      vq_(vq)
{
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(vq_label1);
    layout->addWidget(vq_tbox1, 1);
    layout->addWidget(vq_commandbutton1);
    // Tab skips the button, but a click takes the focus from the box, so leave() handles the typed
    // path before the dialog opens.
    vq_commandbutton1->setFocusPolicy(Qt::ClickFocus);
    vq_commandbutton1->setFixedWidth(vq_commandbutton1->fontMetrics().horizontalAdvance(QStringLiteral("...")) + 16);
    vq_label1->setBuddy(vq_tbox1);
    // The filter lets this widget see the box's focus loss and double click without a subclass of
    // the box.
    vq_tbox1->installEventFilter(this);
    connect(vq_commandbutton1, &QPushButton::clicked, this, &vq_getdir::chooseFolder);
    connect(vq_tbox1, &QLineEdit::textChanged, this, &vq_getdir::pathChanged);
}

QString vq_getdir::path() const
{
    return vq_tbox1->text();
}

void vq_getdir::setPath(const QString& path)
{
    vq_tbox1->setText(path);
}

void vq_getdir::setCaption(const QString& caption)
{
    vq_label1->setText(caption);
}

QString vq_getdir::baseFolder() const
{
    const QString start = vq_.app().startFolder;
    return start.isEmpty() ? QDir::currentPath() : start;
}

void vq_getdir::leave()
{
    if (busy_)
        return;
    // A message shown during the check can move the focus and bring another FocusOut; the flag
    // stops that nested call.
    busy_ = true;
    const QString value = controls::getdirLeave(vq_, vq_tbox1->text(), vq_soubor, baseFolder());
    // setText() would reset the cursor and the undo history even for an equal text.
    if (value != vq_tbox1->text())
        vq_tbox1->setText(value);
    busy_ = false;
}

void vq_getdir::chooseFolder()
{
    if (busy_)
        return;
    busy_ = true;
    QString start = baseFolder();
    // The dialog opens at the path in the box if it exists, else at the base folder.
    if (const auto found = paths::resolveExisting(vq_tbox1->text().trimmed(), start))
        start = *found;
    QFileDialog dialog(this, QStringLiteral("Zvolte adresář"), start);
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOption(QFileDialog::ShowDirsOnly, true);
    dialog.setOption(QFileDialog::DontUseNativeDialog, true);
    const bool chosen = ui::runModal(dialog) == QDialog::Accepted && !dialog.selectedFiles().isEmpty();
    if (chosen) {
        const QString folder = QDir::toNativeSeparators(dialog.selectedFiles().constFirst());
        // An empty result leaves the text in the box as it was.
        if (const auto text = controls::getdirChosen(vq_, folder, vq_soubor, baseFolder()))
            vq_tbox1->setText(*text);
    }
    busy_ = false;
    vq_tbox1->setFocus();
}

bool vq_getdir::eventFilter(QObject* watched, QEvent* e)
{
    if (watched == vq_tbox1) {
        if (e->type() == QEvent::FocusOut) {
            // Leaving the box, not the program's window losing the focus.
            const Qt::FocusReason why = static_cast<QFocusEvent*>(e)->reason();
            if (why != Qt::ActiveWindowFocusReason && why != Qt::PopupFocusReason)
                leave();
        }
        else if (e->type() == QEvent::MouseButtonDblClick) {
            chooseFolder();
            // The double click is consumed, so the box does not also select a word. FocusOut is
            // passed on, because the box needs it for its own state.
            return true;
        }
    }
    return QWidget::eventFilter(watched, e);
}

}  // namespace dufo
