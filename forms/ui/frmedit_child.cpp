// The record edit window: its save bar and the questions before closing.
#include "forms/ui/frmedit_child.h"

#include "platform/table/engine/session.h"
#include "forms/ui/buttons.h"
#include "vq_class/app_state.h"
#include "vq_class/vq_proc.h"
#include "platform/ui/standard_icons.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QStyle>
#include <QVBoxLayout>

namespace dufo::forms {

frmedit_child::frmedit_child(Desktop& desktop, QWidget* parent) : frmparent(desktop, parent)
{
    setWindowTitle(QStringLiteral("Aktualizace položky"));
    nav_enabled = false;

    Buttons1 = new buttons(this);
    Buttons1->setObjectName(QStringLiteral("Buttons1"));
    // Click focus keeps the bar itself out of the Tab order.
    Buttons1->setFocusPolicy(Qt::ClickFocus);
    Buttons1->Cmdbutton1->setToolTip(QStringLiteral("Uložit změny"));
    Cmdbutton2 = new cmdbutton(Buttons1);
    Cmdbutton2->setObjectName(QStringLiteral("Cmdbutton2"));
    Cmdbutton2->setIcon(ui::standardIcon(this, QStyle::SP_DialogCancelButton));
    Cmdbutton2->setToolTip(QStringLiteral("Zrušit změny"));
    // The cast is unchecked, so the bar's layout has to be a QHBoxLayout; index 1 makes Cmdbutton2
    // its second item.
    static_cast<QHBoxLayout*>(Buttons1->layout())->insertWidget(1, Cmdbutton2);

    Buttons1->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);

    // The bar on top, the window's controls below it; what they do not fill stays at the bottom.
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(4, 0, 4, 4);
    outer->addWidget(Buttons1);
    layout_ = new QVBoxLayout;
    layout_->setContentsMargins(0, 0, 0, 0);
    outer->addLayout(layout_, 1);
    outer->addStretch(0);

    connect(Buttons1->Cmdbutton1, &QToolButton::clicked, this, &frmedit_child::saveClicked);
    connect(Cmdbutton2, &QToolButton::clicked, this, &frmedit_child::cancelClicked);
}

frmedit_child::~frmedit_child() = default;

// Stops at the first alias that is not open or refuses buffering; the aliases before it keep the
// buffering they were just given.
bool frmedit_child::useTableBuffering(const QStringList& aliasList)
{
    for (const QString& alias : aliasList) {
        WorkArea* a = session().area(alias);
        if (a && a->setBuffering(Buffering::OptimisticTable))
            continue;
        app().vq->zprava({QStringLiteral("Tabulku %1 nelze připravit pro úpravy.").arg(alias.trimmed().toUpper()),
                          app().msgcap, ui::Icon::Stop, ui::Buttons::Ok, ui::Answer::Ok});
        return false;
    }
    return true;
}

// Each call runs a fresh EditSave: the window's flags are copied in, and the two the protocol may
// change are copied back with the failed alias. Delete stays virtual through the lambda, so the
// subclass's version runs.
void frmedit_child::ulozeni_dat(int kind)
{
    EditSave save(app(), session());
    save.aliases = aliases;
    save.bylo_ulozeno = bylo_ulozeno;
    save.ukoncit_form = ukoncit_form;
    save.nova_polozka = nova_polozka;
    save.Delete = [this] { Delete(); };
    bool release = false;
    save.Release = [&release] { release = true; };
    if (clock_)
        save.setClock(clock_);
    save.ulozeni_dat(kind);
    bylo_ulozeno = save.bylo_ulozeno;
    ukoncit_form = save.ukoncit_form;
    failedAlias_ = save.failedAlias();
    // The window goes after the protocol has finished with its tables.
    if (release)
        closeSaved();
}

void frmedit_child::acceptTyped()
{
    // Leaving the control makes it hand its value to the buffer.
    QWidget* focus = QApplication::focusWidget();
    // Focus already on the bar, or in another window, means there is no typed value here to hand
    // over.
    if (focus && isAncestorOf(focus) && !Buttons1->isAncestorOf(focus))
        Buttons1->setFocus(Qt::OtherFocusReason);
}

// The base goes on to canClose(), which asks the question with kind 3.
bool frmedit_child::release_form()
{
    if (isReleased())
        return true;
    acceptTyped();
    return frmparent::release_form();
}

bool frmedit_child::canClose()
{
    // Set by closeSaved(): the question has been answered, and asking again would repeat the
    // protocol on the way out.
    if (skipQuestion_)
        return true;
    acceptTyped();
    ulozeni_dat(3);
    return ukoncit_form || isReleased();
}

// Closes without a second question. The qualified call passes by this class's release_form(), but
// the base still calls the virtual canClose(), which the flag answers. If the base refuses, for
// instance over unacceptable input, the flag is cleared so that the next close asks again.
void frmedit_child::closeSaved()
{
    if (isReleased())
        return;
    skipQuestion_ = true;
    if (!frmparent::release_form())
        skipQuestion_ = false;
}

void frmedit_child::saveClicked()
{
    acceptTyped();
    ulozeni_dat(1);
    // When ulozeni_dat() has already closed the window through Release, closeSaved() finds it
    // released and does nothing.
    if (ukoncit_form)
        closeSaved();
}

void frmedit_child::cancelClicked()
{
    acceptTyped();
    ulozeni_dat(2);
    if (ukoncit_form)
        closeSaved();
}

}  // namespace dufo::forms
