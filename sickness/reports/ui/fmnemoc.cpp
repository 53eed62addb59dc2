/*
 * Lays out the window for the sickness reports and passes its inputs to fmnemoc_logic, which does
 * the work. Init() fills the boxes from the logic, and takeInputs() copies them back before each
 * output, so the logic never reads a widget itself. The employee box has a path of its own:
 * eventFilter() notices that it is left or double-clicked, pick() runs the picker over PRAC0, and
 * showName() shows the name. The flags escape_ and picking_ keep a loss of focus from starting
 * that lookup when it should not.
 */
#include "sickness/reports/ui/fmnemoc.h"

#include "forms/ui/escape.h"
#include "forms/ui/pickers/fmvyprac.h"
#include "forms/ui/pickers/picker_widgets.h"
#include "forms/ui/screen_stage.h"
#include "platform/table/engine/session.h"
#include "platform/table/engine/workarea.h"
#include "sickness/reports/ui/declarations.h"
#include "vq_class/app_state.h"
#include "vq_class/ui/controls/base_controls.h"
#include "vq_class/ui/controls/period_controls.h"

#include <QEvent>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace dufo::sickness {

namespace {

const QString kNumber = QStringLiteral("9999999999");  // employee numbers are ten digits
const QString kPrac0 = QStringLiteral("PRAC0");

// Accepts Return and the Enter of the keypad. The type is tested first because the cast is valid
// only for a key event.
bool isEnter(QEvent* e)
{
    if (e->type() != QEvent::KeyPress)
        return false;
    const int key = static_cast<QKeyEvent*>(e)->key();
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

}  // namespace

// The base frmchild is constructed before logic_, so app() can already be used to initialise it.
fmnemoc::fmnemoc(forms::Desktop& desktop) : frmchild(desktop), logic_(app())
{
    setWindowTitle(QStringLiteral("Nemocenské dávky"));
    // The object name is what button() finds a button by; the caption would not do, as three
    // buttons read "Tisk".
    auto button = [this](const QString& caption, const QString& name) {
        auto* b = new vq_commandbutton(caption, this);
        b->setObjectName(name);
        return b;
    };
    auto numberBox = [this] {
        auto* b = new pickers::MaskBox(kNumber, this);
        b->setAlignment(Qt::AlignRight);
        b->setFixedWidth(fontMetrics().horizontalAdvance(QStringLiteral("99999999999")) + 12);
        return b;
    };

    // The class needs its namespace here, because inside fmnemoc the plain name rok means the
    // member function.
    rok_ = new dufo::rok(this);
    obdobi_ = new vq_2obdobi(this);
    volba_ = new vq_optiongroup(Qt::Vertical, this);
    // The order of the options matters: the first is value 1 and the second value 2 in choose()
    // and takeInputs(). The event filter lets Enter move on from an option.
    for (const QString& option : {QStringLiteral("Pracovník"), QStringLiteral("Interval")})
        volba_->addOption(option)->installEventFilter(this);
    prac_ = numberBox();
    prac_->setObjectName(QStringLiteral("prac"));
    prac_->installEventFilter(this);
    jmeno_ = new QLineEdit(this);
    jmeno_->setReadOnly(true);
    // Without a focus policy the name is passed over when Enter or Tab moves the focus on from the
    // number.
    jmeno_->setFocusPolicy(Qt::NoFocus);
    jmeno_->setMinimumWidth(fontMetrics().horizontalAdvance(QLatin1Char('W')) * 16);
    prac1_ = numberBox();
    prac2_ = numberBox();

    QPushButton* pracovni = button(QStringLiteral("Pracovní"), QStringLiteral("pracovni"));
    QPushButton* kalendarni = button(QStringLiteral("Kalendářní"), QStringLiteral("kalendarni"));
    QPushButton* prehled = button(QStringLiteral("Tisk"), QStringLiteral("prehled"));
    QPushButton* pracovnici = button(QStringLiteral("Tisk"), QStringLiteral("pracovnici"));
    QPushButton* kontrola = button(QStringLiteral("Tisk"), QStringLiteral("kontrola"));
    QPushButton* konec = button(QStringLiteral("Konec"), QStringLiteral("konec"));
    forms::escapeClicks(*this, *konec);

    // The layouts made without a parent get one when they are added to an outer layout further
    // down.
    auto* g = new QGridLayout;
    g->addWidget(new QLabel(QStringLiteral("Dny nemoci:"), this), 0, 0);
    auto* year = new QHBoxLayout;
    year->addWidget(new QLabel(QStringLiteral("Rok:"), this));
    year->addWidget(rok_);
    year->addStretch(1);
    g->addLayout(year, 0, 1);
    auto* days = new QHBoxLayout;
    days->addWidget(pracovni);
    days->addWidget(kalendarni);
    g->addLayout(days, 0, 2, Qt::AlignRight);
    g->addWidget(new QLabel(QStringLiteral("Období:"), this), 1, 0);
    g->addWidget(obdobi_, 1, 1, Qt::AlignLeft);
    g->addWidget(new QLabel(QStringLiteral("Přehled náhrad za DPN:"), this), 2, 0, 1, 2);
    g->addWidget(prehled, 2, 2, Qt::AlignRight);
    g->setColumnStretch(1, 1);

    auto* lide = new QGroupBox(QStringLiteral("Pracovníci:"), this);
    // Widgets placed in this grid become children of the group box. button() still finds
    // "pracovnici" there, since findChild searches the whole tree below the window.
    auto* lideGrid = new QGridLayout(lide);
    lideGrid->addWidget(volba_, 0, 0, 2, 1, Qt::AlignTop);
    auto* one = new QHBoxLayout;
    one->addWidget(prac_);
    one->addWidget(jmeno_, 1);
    lideGrid->addLayout(one, 0, 1);
    auto* range = new QHBoxLayout;
    range->addWidget(prac1_);
    range->addWidget(new QLabel(QStringLiteral("-"), lide));
    range->addWidget(prac2_);
    range->addStretch(1);
    lideGrid->addLayout(range, 1, 1);
    lideGrid->addWidget(pracovnici, 1, 2, Qt::AlignBottom);
    lideGrid->setColumnStretch(1, 1);

    auto* check = new QHBoxLayout;
    check->addWidget(new QLabel(QStringLiteral("Kontrola výpočtu náhrady za neschopnost - vyčíslení chyb:"), this));
    check->addStretch(1);
    check->addWidget(kontrola);

    auto* bottom = new QHBoxLayout;
    bottom->addStretch(1);
    bottom->addWidget(konec);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(g);
    layout->addWidget(lide);
    layout->addLayout(check);
    layout->addStretch(1);
    layout->addLayout(bottom);

    // Connected only after the three number boxes exist, because choose() enables and disables
    // them.
    connect(volba_, &vq_optiongroup::valueChanged, this, &fmnemoc::choose);
    // Every output button takes the inputs first; without that the logic would print with the
    // values of the previous run.
    connect(pracovni, &QPushButton::clicked, this, [this] {
        takeInputs();
        logic_.dny(true);
    });
    connect(kalendarni, &QPushButton::clicked, this, [this] {
        takeInputs();
        logic_.dny(false);
    });
    connect(prehled, &QPushButton::clicked, this, [this] {
        takeInputs();
        logic_.prehled();
    });
    connect(pracovnici, &QPushButton::clicked, this, [this] {
        takeInputs();
        logic_.pracovnici();
    });
    connect(kontrola, &QPushButton::clicked, this, [this] {
        takeInputs();
        logic_.kontrola();
    });
    connect(konec, &QPushButton::clicked, this, [this] { release_form(); });
}

// Null when no button has that object name.
QPushButton* fmnemoc::button(const QString& name) const { return findChild<QPushButton*>(name); }

bool fmnemoc::Init(const QList<Value>&)
{
    // The logic sets its defaults first, as the boxes below are filled from its fields.
    logic_.Init();
    rok_->setValue(logic_.rok);
    obdobi_->vq_obdobi1->setValue(logic_.obd1);
    obdobi_->vq_obdobi2->setValue(logic_.obd2);
    prac_->setText(QString::number(logic_.prac));
    prac1_->setText(QString::number(logic_.prac1));
    prac2_->setText(QString::number(logic_.prac2));
    volba_->setValue(1);
    // Called directly as well, so the boxes are enabled correctly even if the group already stood
    // at 1 and reports no change.
    choose(1);
    return true;
}

void fmnemoc::choose(int option)
{
    // Any value other than 2 counts as the single employee.
    const bool interval = option == 2;
    prac_->setEnabled(!interval);
    prac1_->setEnabled(interval);
    prac2_->setEnabled(interval);
    logic_.interval = interval;
}

// Reads the boxes themselves, so a number counts even when the employee box was left with Escape
// and pracLeft() did not run.
void fmnemoc::takeInputs()
{
    logic_.rok = rok_->value();
    logic_.obd1 = obdobi_->vq_obdobi1->value();
    logic_.obd2 = obdobi_->vq_obdobi2->value();
    logic_.interval = volba_->value() == 2;
    logic_.prac = prac_->number();
    logic_.prac1 = prac1_->number();
    logic_.prac2 = prac2_->number();
}

void fmnemoc::showName()
{
    jmeno_->setText(logic_.jmeno(prac_->number()).value_or(QString()));
    // Shows a long name from its beginning instead of its end.
    jmeno_->setCursorPosition(0);
}

void fmnemoc::pracLeft()
{
    const qint64 n = prac_->number();
    // 0 stands for no employee chosen and opens no picker. For any other number the picker opens
    // only if PRAC0 lacks it.
    if (n != 0 && !logic_.jmeno(n))
        pick(n);
    // Read from the box again, because the picker may have replaced the number.
    logic_.prac = prac_->number();
    showName();
}

// Unlike pracLeft(), opens the picker for 0 and for a known number as well.
void fmnemoc::pracPicker()
{
    pick(prac_->number());
    logic_.prac = prac_->number();
    showName();
}

void fmnemoc::pick(qint64 first)
{
    // The picker takes the focus from the employee box, which could lead back here through
    // pracLeft(); the flag stops a second picker.
    if (picking_)
        return;
    picking_ = true;
    // Set before the picker is called, so that it finds this window's session with PRAC0 in it.
    app().shared_datasession = dataSession();
    pickers::fmvyprac(app(), first, kPrac0);
    if (WorkArea* p = session().area(kPrac0)) {
        // The choice comes back as the position in PRAC0, with end of file meaning none. Position
        // and number are taken before the filter is cleared, and the record is then set again;
        // without a choice the box keeps its number.
        const qint64 at = p->recno();
        const bool chosen = !p->eof();
        const qint64 n = chosen ? p->value(u"CCIS").value_or(Value()).integer() : 0;
        // the picker leaves its filter of the active employees behind
        p->clearFilter();
        if (chosen) {
            p->go(at);
            prac_->setText(QString::number(n));
        }
    }
    picking_ = false;
}

bool fmnemoc::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == prac_) {
        switch (event->type()) {
        case QEvent::ShortcutOverride:
        case QEvent::KeyPress:
            // Remembers whether the last key was Escape, for the FocusOut that may follow.
            // ShortcutOverride is watched too, because a key taken as a shortcut does not arrive
            // as a KeyPress.
            escape_ = static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape;
            if (isEnter(event)) {
                pracLeft();
                focusNextChild();
                // The key is used up here, so neither the box nor the window acts on it again.
                return true;
            }
            break;
        case QEvent::FocusOut: {
            const Qt::FocusReason why = static_cast<QFocusEvent*>(event)->reason();
            // A popup menu or a switch to another window takes the focus only for a while, so
            // neither counts as leaving the box.
            if (!escape_ && !picking_ && why != Qt::PopupFocusReason && why != Qt::ActiveWindowFocusReason)
                pracLeft();
            break;
        }
        case QEvent::MouseButtonDblClick:
            pracPicker();
            return true;
        default:
            break;
        }
    } else if (qobject_cast<QRadioButton*>(watched) && isEnter(event)) {
        focusNextChild();
        return true;
    }
    return frmchild::eventFilter(watched, event);
}

forms::WindowDeclaration fmnemocWindow()
{
    // The same code names the window and its frame screen, so the two have to change together.
    const QString code = QStringLiteral("FMNEMOC");
    return forms::registryWindow<fmnemoc>({code, QStringLiteral("Dočasné pracovní neschopnosti")},
                                          {forms::frameScreen(code)});
}

forms::WindowDeclarations sicknessReportWindows() { return {fmnemocWindow()}; }

}  // namespace dufo::sickness
