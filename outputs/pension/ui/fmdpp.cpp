/*
 * Lets the user set the interval, the range of employees and one insurer, then prints the pension
 * contributions from them through logic_. Init fills the controls from the logic's defaults, and
 * takeInputs copies them back just before each print, so between those two moments the controls
 * hold the current values. eventFilter turns focus changes and double clicks in the three masked
 * boxes into prac1Left, prac2Left, pojLeft and pojPicker. The flags escape_ and db_cl, kept
 * between events, decide whether leaving a box counts. The insurer picker works on the shared POJ
 * area, which pick filters and then releases again.
 */
#include "outputs/pension/ui/fmdpp.h"

#include "forms/ui/escape.h"
#include "forms/ui/pickers/fmvybstr.h"
#include "forms/ui/pickers/picker_widgets.h"
#include "forms/ui/screen_stage.h"
#include "platform/table/engine/session.h"
#include "platform/table/engine/workarea.h"
#include "vq_class/app_state.h"
#include "vq_class/ui/controls/base_controls.h"
#include "vq_class/ui/controls/period_controls.h"

#include <QEvent>
#include <QFocusEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace dufo::outputs {

fmdpp::fmdpp(forms::Desktop& desktop) : frmchild(desktop), logic_(app())
{
    setWindowTitle(QStringLiteral("Příspěvky na penzijní připojištění"));
    setHelpTopic(280);
    // The object name matters as much as the caption: button() finds the control by it. The
    // controls get this form as parent, so Qt deletes them with it.
    auto button = [this](const QString& caption, const QString& name) {
        auto* b = new vq_commandbutton(caption, this);
        b->setObjectName(name);
        return b;
    };
    auto box = [this](const QString& mask, const QString& name) {
        auto* b = new pickers::MaskBox(mask, this);
        b->setObjectName(name);
        b->setAlignment(Qt::AlignRight);
        // Room for the whole mask and one digit more, with 12 pixels for the frame: a mask of ten
        // nines is measured as eleven.
        b->setFixedWidth(fontMetrics().horizontalAdvance(mask + QLatin1Char('9')) + 12);
        // Without the filter the form would not see the box lose focus, and neither the range nor
        // the insurer's name would be updated.
        b->installEventFilter(this);
        return b;
    };
    obdobi_ = new vq_2obdobi(this);
    // employee numbers have ten digits
    prac1_ = box(QStringLiteral("9999999999"), QStringLiteral("prac1"));
    prac2_ = box(QStringLiteral("9999999999"), QStringLiteral("prac2"));
    poj_ = box(QStringLiteral("99"), QStringLiteral("poj"));
    nazev_ = new QLineEdit(this);
    nazev_->setEnabled(false);
    nazev_->setMinimumWidth(fontMetrics().horizontalAdvance(QLatin1Char('W')) * 16);

    QPushButton* poobdobi = button(QStringLiteral("Po období"), QStringLiteral("poobdobi"));
    QPushButton* celkem = button(QStringLiteral("Celkem"), QStringLiteral("celkem"));
    QPushButton* konec = button(QStringLiteral("Konec"), QStringLiteral("konec"));
    forms::escapeClicks(*this, *konec);

    auto* g = new QGridLayout;
    g->addWidget(new QLabel(QStringLiteral("Období:"), this), 0, 0);
    g->addWidget(obdobi_, 0, 1, Qt::AlignLeft);
    g->addWidget(new QLabel(QStringLiteral("Pracovníci od:"), this), 1, 0);
    auto* range = new QHBoxLayout;
    range->addWidget(prac1_);
    range->addWidget(new QLabel(QStringLiteral("-"), this));
    range->addWidget(prac2_);
    range->addStretch(1);
    g->addLayout(range, 1, 1);
    g->addWidget(new QLabel(QStringLiteral("Pojišťovna (0 - vše):"), this), 2, 0);
    auto* insurer = new QHBoxLayout;
    insurer->addWidget(poj_);
    insurer->addWidget(nazev_, 1);
    g->addLayout(insurer, 2, 1);
    g->setColumnStretch(1, 1);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(poobdobi);
    bottom->addWidget(celkem);
    bottom->addStretch(1);
    bottom->addWidget(konec);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(g);
    layout->addStretch(1);
    layout->addLayout(bottom);

    // The logic prints from its own fields, so the inputs must be taken over first; otherwise the
    // period and the employee range would still be the ones from Init.
    connect(poobdobi, &QPushButton::clicked, this, [this] {
        takeInputs();
        logic_.tisk(false);
    });
    connect(celkem, &QPushButton::clicked, this, [this] {
        takeInputs();
        logic_.tisk(true);
    });
    connect(konec, &QPushButton::clicked, this, [this] { release_form(); });
}

// Null when no button bears the name.
QPushButton* fmdpp::button(const QString& name) const { return findChild<QPushButton*>(name); }

bool fmdpp::Init(const QList<Value>&)
{
    logic_.Init();
    obdobi_->vq_obdobi1->setValue(logic_.obd1);
    obdobi_->vq_obdobi2->setValue(logic_.obd2);
    prac1_->setText(QString::number(logic_.prac1));
    prac2_->setText(QString::number(logic_.prac2));
    poj_->setText(QString::number(logic_.poj));
    nazev_->setText(logic_.nazevPoj(0));
    return true;
}

// Copies the five inputs as they stand, with no check of order or of the insurer's code; those
// checks happen when a box is left.
void fmdpp::takeInputs()
{
    logic_.obd1 = obdobi_->vq_obdobi1->value();
    logic_.obd2 = obdobi_->vq_obdobi2->value();
    logic_.prac1 = prac1_->number();
    logic_.prac2 = prac2_->number();
    logic_.poj = int(poj_->number());
}

// The box just left wins: with 50 entered as first and 20 as last, the last becomes 50.
void fmdpp::prac1Left()
{
    if (prac2_->number() < prac1_->number())
        prac2_->setText(QString::number(prac1_->number()));
}

// The mirror case: with 50 as first and 20 entered as last, the first becomes 20.
void fmdpp::prac2Left()
{
    if (prac1_->number() > prac2_->number())
        prac1_->setText(QString::number(prac2_->number()));
}

// Runs the picker over POJ limited to the rows with JDPP set, and puts the chosen code into the
// box. With `first` 0 the picker gets an empty value instead of a code. Does nothing when POJ is
// not open.
void fmdpp::pick(int first)
{
    WorkArea* p = session().area(QStringLiteral("POJ"));
    if (!p)
        return;
    // The picker takes the focus from the box; the flag keeps that FocusOut from calling pojLeft,
    // which could open a second picker.
    db_cl = true;
    // A row whose JDPP cannot be read counts as false and stays hidden.
    p->setFilter([](WorkArea& a) { return a.value(u"JDPP").value_or(Value(false)).logical(); });
    app().shared_datasession = dataSession();
    pickers::fmvybstr(app(), QStringLiteral("POJ"), QStringLiteral("JCIS"), QStringLiteral("JNAZ"),
                      first ? Value(Decimal(first)) : Value());
    // The choice is read from the row on which POJ stands after the picker; at the end of the
    // table the box keeps its old code.
    if (!p->eof())
        poj_->setText(QString::number(p->value(u"JCIS").value_or(Value()).integer()));
    p->clearFilter();
    db_cl = false;
}

void fmdpp::pojLeft()
{
    const int code = int(poj_->number());
    if (code != 0 && !logic_.pojistovna(code))
        pick(0);
    // Read again, because pick may have replaced the code.
    logic_.poj = int(poj_->number());
    nazev_->setText(logic_.nazevPoj(logic_.poj));
    // A name longer than the box then shows its beginning.
    nazev_->setCursorPosition(0);
}

void fmdpp::pojPicker()
{
    pick(int(poj_->number()));
    logic_.poj = int(poj_->number());
    nazev_->setText(logic_.nazevPoj(logic_.poj));
}

// Watches the events of the three boxes and hands them on to the base class, except for a double
// click on the insurer box, which ends here.
bool fmdpp::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == prac1_ || watched == prac2_ || watched == poj_) {
        switch (event->type()) {
        case QEvent::ShortcutOverride:
        case QEvent::KeyPress:
            // Remembers just the last key, so any key after Escape clears the flag.
            // ShortcutOverride is watched too, as Qt sends it ahead of the key press and a
            // shortcut may consume the key before KeyPress arrives.
            escape_ = static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape;
            break;
        case QEvent::FocusOut: {
            const Qt::FocusReason why = static_cast<QFocusEvent*>(event)->reason();
            // A popup menu or a switch to another window does not count as leaving the box, since
            // the user comes back to it.
            if (escape_ || why == Qt::PopupFocusReason || why == Qt::ActiveWindowFocusReason)
                break;
            if (watched == prac1_)
                prac1Left();
            else if (watched == prac2_)
                prac2Left();
            else if (!db_cl)
                pojLeft();
            break;
        }
        case QEvent::MouseButtonDblClick:
            if (watched == poj_) {
                pojPicker();
                return true;
            }
            break;
        default:
            break;
        }
    }
    return frmchild::eventFilter(watched, event);
}

forms::WindowDeclarations pensionWindows()
{
    const QString code = QStringLiteral("FMDPP");
    return {forms::registryWindow<fmdpp>({code, QStringLiteral("Příspěvky na penzijní připojištění")},
                                         {forms::fittedFrameScreen(code)})};
}

}  // namespace dufo::outputs
