/*
 * Builds the attendance toolbar on top of the main one: the base constructor creates its buttons,
 * some are then hidden, and developer and attendance buttons are added. A click first passes
 * refused() and then either shows a message with diagnostic text or hands a window code to
 * frm_reg. The list of attendance buttons runs parallel to attendanceButtons(), and both the named
 * pointers and the rights go by position in it. Init works out the enabled state and has to follow
 * each general switching on or off.
 */
#include "vq_class/ui/dochaz/tlbhlavni.h"

#include "platform/codepage/codepage.h"
#include "platform/table/engine/session.h"
#include "platform/table/engine/workarea.h"
#include "platform/table/file/paths.h"
#include "forms/frm_admin.h"
#include "forms/ui/desktop.h"
#include "vq_class/app_state.h"
#include "vq_class/dochaz/control_rules.h"
#include "vq_class/ui/dochaz/buttons.h"
#include "vq_class/vq_proc.h"
#include "platform/ui/standard_icons.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QStyle>
#include <QToolButton>

namespace dufo::dochaz {

namespace {

// The main toolbar's payroll buttons are not on this toolbar.
void hideOn(QToolBar& bar, QWidget* w)
{
    // A toolbar wraps each added widget in an action that governs its visibility, so hiding the
    // widget itself would not last. The matching action is hidden instead; a null widget is passed
    // over.
    if (!w)
        return;
    for (QAction* a : bar.actions())
        if (bar.widgetForAction(a) == w)
            a->setVisible(false);
}

}  // namespace

tlbhlavni::tlbhlavni(forms::Desktop& desktop, QWidget* parent)
    : forms::tlbhlavni(desktop, parent), desktop_(desktop)
{
    for (QWidget* w : {static_cast<QWidget*>(firmy), static_cast<QWidget*>(prac), static_cast<QWidget*>(vyplaty),
                       static_cast<QWidget*>(nemoci), static_cast<QWidget*>(kalk), static_cast<QWidget*>(archiv)})
        hideOn(*this, w);

    const AppState& app = desktop_.app();
    // The empty folder is tested first, so no search is made without a start folder.
    vyvojShown_ = !app.startFolder.isEmpty()
        && paths::resolveExisting(QStringLiteral("KVOZ.PJX"), app.startFolder).has_value();
    // One row per button: object name, icon, tooltip and the method a click runs.
    const struct {
        const char* name;
        QStyle::StandardPixmap pixmap;
        const char* tip;
        void (tlbhlavni::*run)();
    } dev[] = {
        {"vyvoj_tabulky", QStyle::SP_FileDialogDetailedView, "Otevřené tabulky datové relace", &tlbhlavni::showTables},
        {"vyvoj_relace", QStyle::SP_FileDialogListView, "Formuláře a jejich datové relace", &tlbhlavni::showSessions},
        {"vyvoj_chyby", QStyle::SP_MessageBoxWarning, "Konec protokolu chyb", &tlbhlavni::showErrorLog},
    };
    for (const auto& d : dev) {
        auto* b = new QToolButton(this);
        b->setObjectName(QString::fromLatin1(d.name));
        b->setIcon(ui::standardIcon(this, d.pixmap));
        b->setToolTip(QString::fromUtf8(d.tip));
        QAction* a = addWidget(b);
        // The buttons are created in either case and only their actions are hidden, so `vyvoj`
        // holds all three even when none is shown.
        a->setVisible(vyvojShown_);
        // Copied because `d` refers to an array local to the constructor, which is gone by the
        // time of a click.
        const auto run = d.run;
        connect(b, &QToolButton::clicked, this, [this, run] {
            if (!refused())
                (this->*run)();
        });
        vyvoj << b;
    }
    addSeparator();

    for (const ToolbarButton& def : attendanceButtons()) {
        auto* b = new cmdbutton(this);
        b->setObjectName(QString::fromLatin1(def.name));
        b->setText(QString::fromUtf8(def.caption));
        b->setToolTip(QString::fromUtf8(def.tooltip));
        b->setToolButtonStyle(Qt::ToolButtonTextOnly);
        addWidget(b);
        const QString code = QString::fromLatin1(def.code);
        connect(b, &QToolButton::clicked, this, [this, code] {
            if (!refused())
                frm_reg(desktop_, Value(code));
        });
        buttons_ << b;
    }
    // These positions follow the order of attendanceButtons(). Reordering its rows would make the
    // names point at other buttons, and fewer than five rows would put at() out of range.
    pracovnici = buttons_.at(0);
    stav = buttons_.at(1);
    DOCHAZKA = buttons_.at(2);
    mesic = buttons_.at(3);
    TISKY = buttons_.at(4);
    Init();
}

// Has to be called again after the rights change, as nothing in this class watches them.
void tlbhlavni::Init()
{
    const security* rights = desktop_.app().osecurity.get();
    const auto& defs = attendanceButtons();
    // Two conditions meet: the toolbar is switched on and the row of rights at the same index
    // allows the button.
    for (int i = 0; i < buttons_.size(); ++i)
        buttons_.at(i)->setEnabled(enabled() && buttonAllowed(rights, defs.at(i).pravo));
}

void tlbhlavni::setall(bool on)
{
    forms::tlbhlavni::setall(on);
    for (QToolButton* b : vyvoj)
        b->setEnabled(on);
    // Comes last so that enabled() is read after the base call, and so that a general switching on
    // does not enable a button the rights deny.
    Init();
}

bool tlbhlavni::refused() const
{
    // Both conditions are needed: a modal dialog with no registered window open does not block the
    // buttons.
    return desktop_.forms().posledni() > 0 && QApplication::activeModalWidget();
}

void tlbhlavni::showTables()
{
    AppState& app = desktop_.app();
    DataSession& s = app.vq->session();
    // A heading with the session number, then one line per open table, such as "3: DNY, pořadí KOD
    // (vybraná)". Order and filter appear only when set.
    QStringList lines{QStringLiteral("Datová relace %1").arg(s.id())};
    for (WorkArea* a : s.areas()) {
        QString line = QStringLiteral("%1: %2").arg(a->slot()).arg(a->alias());
        if (!a->order().isEmpty())
            line += QStringLiteral(", pořadí ") + a->order();
        if (!a->filterText().isEmpty())
            line += QStringLiteral(", filtr ") + a->filterText();
        if (a == s.current())
            line += QStringLiteral(" (vybraná)");
        lines << line;
    }
    app.vq->zprava({lines.join(QLatin1Char('\n')), app.msgcap, ui::Icon::Information,
                               ui::Buttons::Ok, ui::Answer::Ok});
}

void tlbhlavni::showSessions()
{
    AppState& app = desktop_.app();
    const forms::frm_admin& f = desktop_.forms();
    QStringList lines;
    // Windows are numbered from 1 up to and including posledni(); a number without a window gives
    // null and is skipped.
    for (int i = 1; i <= f.posledni(); ++i)
        if (const forms::RegisteredWindow* w = f.form(i))
            lines << QStringLiteral("%1 - datová relace %2").arg(w->caption()).arg(w->dataSession());
    if (lines.isEmpty())
        lines << QStringLiteral("Žádný otevřený formulář.");
    app.vq->zprava({lines.join(QLatin1Char('\n')), app.msgcap, ui::Icon::Information,
                               ui::Buttons::Ok, ui::Answer::Ok});
}

void tlbhlavni::showErrorLog()
{
    AppState& app = desktop_.app();
    QStringList lines;
    // A log that is missing, cannot be opened or has no lines ends in the same message that it is
    // empty.
    if (const auto path = paths::resolveExisting(QStringLiteral("chyby.!!!"), app.startFolder)) {
        QFile f(*path);
        // Empty lines are dropped here and so do not count towards the lines shown.
        if (f.open(QIODevice::ReadOnly))
            lines = decode(f.readAll(), CodePage::Windows1250).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }
    // Keeps the last 20 lines: of 35 the first 15 are skipped, while for 8 the start would be -12
    // and is raised to 0, so all are shown.
    const QString text = lines.isEmpty() ? QStringLiteral("Protokol chyb je prázdný.")
                                         : lines.mid(qMax(0, int(lines.size()) - 20)).join(QLatin1Char('\n'));
    app.vq->zprava({text, app.msgcap, ui::Icon::Information, ui::Buttons::Ok, ui::Answer::Ok});
}

}  // namespace dufo::dochaz
