// The main toolbar.
#include "forms/ui/tlbhlavni.h"

#include "platform/table/file/paths.h"
#include "forms/frm_admin.h"
#include "forms/ui/desktop.h"
#include "vq_class/app_state.h"
#include "platform/ui/standard_icons.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QPainter>
#include <QStyle>

namespace dufo::forms {

namespace {

// Appends a caption button to the end of the bar, so the order of these calls in the constructor
// is the order on screen. The button shows text only, and a caller that wants an icon too has to
// change the style afterwards, as is done for kalk and archiv.
cmdrunbutton* runButton(QToolBar* bar, const QString& name, const QString& caption, const QString& tip)
{
    auto* b = new cmdrunbutton(bar);
    b->setObjectName(name);
    b->setText(caption);
    b->setToolTip(tip);
    b->setToolButtonStyle(Qt::ToolButtonTextOnly);
    bar->addWidget(b);
    return b;
}

// The caller makes the button, so a plain QToolButton and a cmdbutton can share this code. The
// calls assign the member inside the argument list, which sets it before the button is placed on
// the bar.
QToolButton* picture(QToolBar* bar, QToolButton* b, const QString& name, QStyle::StandardPixmap pixmap,
                     const QString& tip, bool enabled)
{
    b->setObjectName(name);
    b->setIcon(ui::standardIcon(bar, pixmap));
    b->setToolTip(tip);
    b->setEnabled(enabled);
    bar->addWidget(b);
    return b;
}

// A pocket calculator: a display above a grid of keys.
QIcon calculatorIcon()
{
    QIcon icon;
    // The picture is drawn afresh for each size instead of being scaled from one pixmap. All
    // coordinates are in a 16-unit square: side 24 gives u = 1.5, so the body 11 units wide
    // becomes 16.5 pixels.
    for (int side : {16, 24, 32}) {
        QPixmap pm(side, side);
        pm.fill(Qt::transparent);
        QPainter p(&pm);
        const qreal u = side / 16.0;
        p.scale(u, u);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(QColor(50, 60, 70), 1));
        p.setBrush(QColor(200, 205, 212));
        p.drawRoundedRect(QRectF(2.5, 0.5, 11, 15), 1.5, 1.5);
        p.setBrush(QColor(190, 225, 190));
        p.drawRect(QRectF(4.5, 2.5, 7, 3));
        p.setPen(Qt::NoPen);
        // The keys lie 2.5 units apart: the columns start at 4.5, 7 and 9.5, and the last one ends
        // at 11.3, inside the body, which ends at 13.5. The bottom right key is the red one.
        for (int row = 0; row < 3; ++row)
            for (int col = 0; col < 3; ++col)
                p.fillRect(QRectF(4.5 + col * 2.5, 7.5 + row * 2.5, 1.8, 1.8),
                           col == 2 && row == 2 ? QColor(200, 60, 40) : QColor(50, 60, 70));
        // The painter has to let go of pm before the pixmap is passed to the icon.
        p.end();
        icon.addPixmap(pm);
    }
    return icon;
}

}  // namespace

// Controls appear from left to right in the order they are added here. The click handlers ask
// refused() at the moment of the click, because the enabled state alone does not tell whether a
// modal dialog is open.
tlbhlavni::tlbhlavni(Desktop& desktop, QWidget* parent) : QToolBar(parent), desktop_(desktop)
{
    setObjectName(QStringLiteral("tlbhlavni"));
    setWindowTitle(QStringLiteral("Toolbar"));
    setMovable(false);
    setFloatable(false);
    setAllowedAreas(Qt::TopToolBarArea);
    setAcceptDrops(false);
    setContextMenuPolicy(Qt::PreventContextMenu);

    combo1 = new QComboBox(this);
    combo1->setObjectName(QStringLiteral("combo1"));
    combo1->setEditable(false);
    combo1->setToolTip(QStringLiteral("Aktivace vybraného formuláře"));
    combo1->setFocusPolicy(Qt::NoFocus);
    combo1->setMinimumContentsLength(28);
    combo1->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    // The window list starts disabled, like the three buttons after it, until Refresh finds a
    // registered window.
    combo1->setEnabled(false);
    combo1->installEventFilter(this);
    addWidget(combo1);
    // The signal activated comes only from a choice by the user. With currentIndexChanged, the
    // setCurrentIndex calls in addTitle, removeTitle and selectTitle would run chooseEntry and
    // activate windows again.
    connect(combo1, &QComboBox::activated, this, &tlbhlavni::chooseEntry);
    addSeparator();

    picture(this, cmdCloseActive = new QToolButton(this), QStringLiteral("cmdCloseActive"),
            QStyle::SP_DialogCloseButton, QStringLiteral("Zavřít aktuální formulář"), false);
    connect(cmdCloseActive, &QToolButton::clicked, this, [this] {
        if (!refused())
            desktop_.forms().closeActive();
    });
    picture(this, cmdPreForm = new QToolButton(this), QStringLiteral("cmdPreForm"), QStyle::SP_ArrowBack,
            QStringLiteral("Zpět na předchozí formulář"), false);
    // Going back needs a second window to go to, hence refused(true).
    connect(cmdPreForm, &QToolButton::clicked, this, [this] {
        if (!refused(true))
            desktop_.forms().preForm();
    });
    picture(this, CmdMinAll = new cmdbutton(this), QStringLiteral("CmdMinAll"), QStyle::SP_TitleBarMinButton,
            QStringLiteral("Minimalizovat formuláře"), false);
    connect(CmdMinAll, &QToolButton::clicked, this, [this] {
        if (!refused())
            desktop_.forms().minAll();
    });
    addSeparator();
    picture(this, cmdHelp = new QToolButton(this), QStringLiteral("cmdHelp"), QStyle::SP_DialogHelpButton,
            QStringLiteral("Nápověda"), true);
    connect(cmdHelp, &QToolButton::clicked, this, [this] {
        if (!refused())
            help();
    });
    addSeparator();

    firmy = runButton(this, QStringLiteral("firmy"), QStringLiteral("Firmy"), QStringLiteral("Výběr firmy"));
    connect(firmy, &QToolButton::clicked, this, [this] {
        if (!refused() && desktop_.hooks().nast_fm)
            desktop_.hooks().nast_fm();
    });
    prac = runButton(this, QStringLiteral("prac"), QStringLiteral("Pracovníci"), QStringLiteral("Pracovníci"));
    connect(prac, &QToolButton::clicked, this, [this] {
        if (!refused())
            frm_reg(desktop_, Value(QStringLiteral("fmPrac")));
    });
    vyplaty = runButton(this, QStringLiteral("vyplaty"), QStringLiteral("Výplaty"),
                        QStringLiteral("Zadání a výpočet výplat"));
    connect(vyplaty, &QToolButton::clicked, this, [this] {
        if (!refused())
            frm_reg(desktop_, Value(QStringLiteral("fmVyplaty")));
    });
    nemoci = runButton(this, QStringLiteral("nemoci"), QStringLiteral("Neschop."),
                       QStringLiteral("Nemocenské dávky"));
    connect(nemoci, &QToolButton::clicked, this, [this] {
        if (!refused())
            frm_reg(desktop_, Value(QStringLiteral("fmNEMDATA")));
    });
    kalk = runButton(this, QStringLiteral("kalk"), QStringLiteral("Kalkulačka"), QStringLiteral("Mzdový kalkulačka"));
    kalk->setIcon(calculatorIcon());
    kalk->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    connect(kalk, &QToolButton::clicked, this, [this] {
        if (!refused())
            frm_reg(desktop_, Value(QStringLiteral("FMKALKUL")), Value(0));
    });
    archiv = runButton(this, QStringLiteral("archiv"), QStringLiteral("Archiv"), QStringLiteral("Tisk sestav z archivu"));
    archiv->setIcon(ui::standardIcon(this, QStyle::SP_DirIcon));
    archiv->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    connect(archiv, &QToolButton::clicked, this, [this] {
        if (!refused())
            openArchive();
    });

    const AppState& app = desktop_.app();
    // Read once, as both the caption below and the choice in openArchive depend on it. An empty
    // start folder counts as no KERU.CFG, without a search.
    keru_ = !app.startFolder.isEmpty()
        && paths::resolveExisting(QStringLiteral("KERU.CFG"), app.startFolder).has_value();
    if (!desktop_.multiCompany())
        firmy->setEnabled(false);
    if (keru_) {
        archiv->setText(QStringLiteral("Výkony"));
        archiv->setToolTip(QStringLiteral("KeRu - výkony linek"));
    }
    // Comes last because nastav and the Refresh it calls touch firmy and the window controls,
    // which must exist by then.
    nastav();
}

// posledni() serves as the number of registered windows. With none, an active modal dialog does
// not block a click; with one and no dialog, refused() is false but refused(true) is true.
bool tlbhlavni::refused(bool needsTwo) const
{
    const int n = desktop_.forms().posledni();
    if (n > 0 && QApplication::activeModalWidget())
        return true;
    return needsTwo && n < 2;
}

// A negative row means no entry. The window is looked up by its text in combo1, so the entries
// have to follow the windows' titles, which is what renameTitle is for.
void tlbhlavni::chooseEntry(int row)
{
    if (row < 0 || refused())
        return;
    desktop_.forms().activateTitle(combo1->itemText(row));
}

// Topic 0 is passed when no window is active. Without a help hook the click does nothing.
void tlbhlavni::help()
{
    int topic = 0;
    if (RegisteredWindow* w = desktop_.forms().activeWindow())
        topic = w->helpTopic();
    if (desktop_.hooks().help)
        desktop_.hooks().help(topic);
}

// Without KERU.CFG the button opens FMARCHIV. With it, the hook cfg_keru_ma chooses between two
// windows, and a hook that is not set counts as false and gives FMKERU.
void tlbhlavni::openArchive()
{
    if (!keru_) {
        frm_reg(desktop_, Value(QStringLiteral("FMARCHIV")));
        return;
    }
    const bool ma = desktop_.hooks().cfg_keru_ma && desktop_.hooks().cfg_keru_ma();
    frm_reg(desktop_, Value(ma ? QStringLiteral("FMKERU_MA") : QStringLiteral("FMKERU")));
}

void tlbhlavni::addTitle(const QString& title)
{
    // addItem appends, so the new title is the last row, and the next line makes it current.
    combo1->addItem(title);
    combo1->setCurrentIndex(combo1->count() - 1);
}

// Removes the first entry with this text and no more, so one of two equal titles stays. Afterwards
// the last entry is shown; with an empty list the index is -1, which QComboBox takes as no
// selection.
void tlbhlavni::removeTitle(const QString& title)
{
    for (int i = 0; i < combo1->count(); ++i) {
        if (combo1->itemText(i) == title) {
            combo1->removeItem(i);
            break;
        }
    }
    combo1->setCurrentIndex(combo1->count() - 1);
}

// A title that is not in the list leaves the selection as it was.
void tlbhlavni::selectTitle(const QString& title)
{
    for (int i = 0; i < combo1->count(); ++i) {
        if (combo1->itemText(i) == title) {
            combo1->setCurrentIndex(i);
            return;
        }
    }
}

// Changes the text in place, so the entry keeps its row and the selection does not move.
void tlbhlavni::renameTitle(const QString& from, const QString& to)
{
    for (int i = 0; i < combo1->count(); ++i) {
        if (combo1->itemText(i) == from) {
            combo1->setItemText(i, to);
            return;
        }
    }
}

QStringList tlbhlavni::titles() const
{
    QStringList out;
    for (int i = 0; i < combo1->count(); ++i)
        out << combo1->itemText(i);
    return out;
}

// Does nothing while setall(false) is in force; otherwise a window opening or closing would enable
// controls that were switched off on purpose. One window is enough to enable cmdPreForm, though
// its click still needs two.
void tlbhlavni::Refresh()
{
    if (!enabled_)
        return;
    const bool any = desktop_.forms().posledni() > 0;
    combo1->setEnabled(any);
    cmdCloseActive->setEnabled(any);
    cmdPreForm->setEnabled(any);
    CmdMinAll->setEnabled(any);
}

// Sets all the controls alike, whatever the mode or the number of windows. After setall(true),
// nastav brings back the finer state: firmy by company mode, the window controls by Refresh.
void tlbhlavni::setall(bool enabled)
{
    enabled_ = enabled;
    // The casts give the list a single element type, which the loop over a braced list needs.
    for (QWidget* w : {static_cast<QWidget*>(combo1), static_cast<QWidget*>(cmdCloseActive),
                       static_cast<QWidget*>(cmdPreForm), static_cast<QWidget*>(CmdMinAll),
                       static_cast<QWidget*>(cmdHelp), static_cast<QWidget*>(firmy),
                       static_cast<QWidget*>(prac), static_cast<QWidget*>(vyplaty),
                       static_cast<QWidget*>(nemoci), static_cast<QWidget*>(kalk),
                       static_cast<QWidget*>(archiv)})
        w->setEnabled(enabled);
}

// Leaves everything alone while the toolbar is switched off, so it may be called at any time.
void tlbhlavni::nastav()
{
    if (!enabled_)
        return;
    firmy->setEnabled(desktop_.multiCompany());
    Refresh();
}

// Returning true ends the event here, so neither the press nor the release of a key reaches
// combo1.
bool tlbhlavni::eventFilter(QObject* watched, QEvent* event)
{
    // The window list is used with the mouse only.
    if (watched == combo1 && (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease))
        return true;
    return QToolBar::eventFilter(watched, event);
}

// Accepting the event keeps a double click on the bar from travelling on to the parent widget.
void tlbhlavni::mouseDoubleClickEvent(QMouseEvent* event)
{
    event->accept();
}

}  // namespace dufo::forms
