/*
 * Lets the clerk choose an employee and a year and opens the window that works on them. The event
 * filter turns leaving a box, Enter and a double click into calls of pracLeft(), pracPicker() and
 * rokLeft(). An employee number not found in PRAC opens the picker, and a refused year goes back
 * to the last accepted one. vypocti() checks both once more and passes them to the window whose
 * code kontrolaVypoctu() returns. The flags escape_ and picking_ keep the picker from opening
 * while the clerk is escaping or already picking.
 */
#include "tax/ui/fmdane.h"

#include "forms/ui/desktop.h"
#include "forms/ui/escape.h"
#include "forms/ui/pickers/fmvyprac.h"
#include "forms/ui/pickers/picker_widgets.h"
#include "forms/ui/screen_stage.h"
#include "payroll/tables/table_rows.h"
#include "platform/table/engine/session.h"
#include "platform/table/engine/workarea.h"
#include "tax/choice.h"
#include "tax/ui/declarations.h"
#include "vq_class/app_state.h"
#include "vq_class/ui/controls/base_controls.h"
#include "vq_class/ui/controls/period_controls.h"
#include "vq_class/vq_proc.h"

#include <QEvent>
#include <QFocusEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace dufo::tax {

namespace {

const QString kNumber = QStringLiteral("9999999999");  // employee numbers are ten digits
const QString kPrac = QStringLiteral("PRAC");
constexpr int kHelpTopic = 290;

}  // namespace

fmdane::fmdane(forms::Desktop& desktop) : frmchild(desktop)
{
    setWindowTitle(QStringLiteral("Výpočet daně z příjmů FO"));
    setHelpTopic(kHelpTopic);

    prac_ = new pickers::MaskBox(kNumber, this);
    prac_->setObjectName(QStringLiteral("prac"));
    prac_->setAlignment(Qt::AlignRight);
    prac_->setFixedWidth(fontMetrics().horizontalAdvance(QStringLiteral("99999999999")) + 12);
    // This box and the year box are watched by eventFilter(), where their checks on leaving are
    // started.
    prac_->installEventFilter(this);
    jmeno_ = new QLineEdit(this);
    jmeno_->setReadOnly(true);
    jmeno_->setFocusPolicy(Qt::NoFocus);
    jmeno_->setMinimumWidth(fontMetrics().horizontalAdvance(QLatin1Char('W')) * 18);
    rok_ = new dufo::rok(this);
    rok_->setObjectName(QStringLiteral("rok"));
    rok_->installEventFilter(this);
    vypocet_ = new vq_commandbutton(QStringLiteral("Výpočet"), this);
    vypocet_->setObjectName(QStringLiteral("vypocet"));
    konec_ = new vq_commandbutton(QStringLiteral("Konec"), this);
    konec_->setObjectName(QStringLiteral("konec"));
    forms::escapeClicks(*this, *konec_);

    auto* g = new QGridLayout;
    g->addWidget(new QLabel(QStringLiteral("Pracovník:"), this), 0, 0);
    auto* one = new QHBoxLayout;
    one->addWidget(prac_);
    one->addWidget(jmeno_, 1);
    g->addLayout(one, 0, 1);
    g->addWidget(new QLabel(QStringLiteral("Rok:"), this), 1, 0);
    g->addWidget(rok_, 1, 1, Qt::AlignLeft);
    g->setColumnStretch(1, 1);

    auto* bottom = new QHBoxLayout;
    bottom->addStretch(1);
    bottom->addWidget(vypocet_);
    bottom->addWidget(konec_);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(g);
    layout->addStretch(1);
    layout->addLayout(bottom);

    connect(vypocet_, &QPushButton::clicked, this, &fmdane::vypocti);
    connect(konec_, &QPushButton::clicked, this, [this] { release_form(); });
}

bool fmdane::usefiles()
{
    // OPRAC beside them: the year by months reads the employee's snapshots of the closed periods.
    for (const char* t : {"STR", "SLM", "DETI", "DETI_R", "DOD", "ROKDATA", "NEMDATA", "MESDATA", "PRAC", "OPRAC"})
        if (!openTable(app(), QString::fromLatin1(t)))
            return false;
    DataSession& s = session();
    s.area(QStringLiteral("STR"))->setOrder(QStringLiteral("SCIS"));
    s.area(QStringLiteral("SLM"))->setOrder(QStringLiteral("LCIS"));
    s.area(kPrac)->setOrder(QStringLiteral("CCIS"));
    // Runs only when all the tables above are open, since a failed one has already returned.
    zajistiSlozky(app(), s);
    return true;
}

bool fmdane::Init(const QList<Value>&)
{
    prac_->setText(QStringLiteral("0"));
    jmeno_->clear();
    // Wide on purpose of the check: the box lets an unsuitable year through so that rokLeft() can
    // refuse it with a message. It also has to precede setValue(), which is held to the range.
    rok_->setRange(1, 9999);
    // The proposed year doubles as the first one rokLeft() can fall back to.
    lastYear_ = navrhRoku(app().obdobi.toInt());
    rok_->setValue(lastYear_);
    return true;
}

void fmdane::showName()
{
    QString name;
    // The name is read from the row the seek has just found. For 0 or an unknown number the seek
    // fails or is not made, and the box is emptied.
    if (WorkArea* p = session().area(kPrac); p && prac_->number() != 0 &&
                                             seekInTag(*p, QStringLiteral("CCIS"), Value(Decimal(prac_->number()))))
        name = p->value(u"CPRI").value_or(Value()).text().trimmed() + QLatin1Char(' ') +
               p->value(u"CJME").value_or(Value()).text().trimmed();
    jmeno_->setText(name);
    // Shows the start of a name too long for the box, as setText() leaves the cursor at its end.
    jmeno_->setCursorPosition(0);
}

void fmdane::pracLeft()
{
    WorkArea* p = session().area(kPrac);
    const qint64 n = prac_->number();
    // 0 is no employee; a window on its way out asks nothing
    if (p && n != 0 && isVisible() && !isReleased() && !seekInTag(*p, QStringLiteral("CCIS"), Value(Decimal(n))))
        pick(n);
    // Runs in every case, so the name follows the number even when the picker was cancelled.
    showName();
}

void fmdane::pracPicker()
{
    pick(prac_->number());
    showName();
}

void fmdane::pick(qint64 first)
{
    // The picker takes the focus from the number box, which could lead back here; the flag
    // prevents a second picker on top of the first.
    if (picking_)
        return;
    picking_ = true;
    // Without a choice the number in the box stays as it was.
    if (const std::optional<qint64> n = pickers::vyberPracovnika(app(), dataSession(), first, kPrac))
        prac_->setText(QString::number(*n));
    picking_ = false;
}

void fmdane::rokLeft()
{
    if (rokPovolen(rok_->value())) {
        lastYear_ = rok_->value();
        return;
    }
    app().vq->stop(rozmeziRoku());
    // The refused year is replaced by the last accepted one, and the focus returns for another
    // try.
    rok_->setValue(lastYear_);
    rok_->setFocus();
}

void fmdane::vypocti()
{
    // The button can be pressed without the year box having lost the focus, so the year is checked
    // here too. It is read only afterwards, because rokLeft() may have put back the earlier one.
    rokLeft();
    const qint64 ccis = prac_->number();
    const int year = rok_->value();
    const QString code = kontrolaVypoctu(app(), session(), ccis, year);
    // An empty code means there is no window to open. The focus goes to the number box only when
    // no employee was entered.
    if (code.isEmpty()) {
        if (ccis == 0)
            prac_->setFocus();
        return;
    }
    // Set before the window opens, because openModal() is given only the number and the year.
    app().shared_datasession = dataSession();
    desktop().openModal(code, {Value(Decimal(ccis)), Value(Decimal(year))}, this);
}

bool fmdane::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == prac_) {
        switch (event->type()) {
        case QEvent::ShortcutOverride:
        case QEvent::KeyPress: {
            const int key = static_cast<QKeyEvent*>(event)->key();
            // Qt sends ShortcutOverride ahead of the key press, so Escape is noted even when a
            // shortcut then takes the key. Any other key in the box clears the flag.
            escape_ = key == Qt::Key_Escape;
            // Limited to KeyPress, as the same key also arrives as ShortcutOverride and would be
            // handled twice. Returning true keeps Enter from going any further.
            if (event->type() == QEvent::KeyPress && (key == Qt::Key_Return || key == Qt::Key_Enter)) {
                pracLeft();
                focusNextChild();
                return true;
            }
            break;
        }
        case QEvent::FocusOut: {
            const Qt::FocusReason why = static_cast<QFocusEvent*>(event)->reason();
            // A context menu or a switch to another window also takes the focus, but the clerk has
            // not finished with the box, so nothing is checked then.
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
    } else if (watched == rok_ && event->type() == QEvent::FocusOut) {
        const Qt::FocusReason why = static_cast<QFocusEvent*>(event)->reason();
        if (why != Qt::PopupFocusReason && why != Qt::ActiveWindowFocusReason)
            rokLeft();
    }
    // Focus events and ordinary keys are only observed above and still pass on to the base class.
    return frmchild::eventFilter(watched, event);
}

forms::WindowDeclaration fmdaneWindow()
{
    const QString code = QStringLiteral("FMDANE");
    return forms::registryWindow<fmdane>({code, QStringLiteral("Výpočet daně z příjmů FO")}, {forms::frameScreen(code)});
}

forms::WindowDeclarations taxWindows() { return {fmdaneWindow()}; }

}  // namespace dufo::tax
