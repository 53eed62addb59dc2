/*
 * Shows one care benefit notification and lets the clerk assign it to an employee. The constructor
 * makes the controls that live as long as the dialog, and Init fills them from the current
 * XML_DATA record and lays them out. The employee number is checked on Enter or when focus leaves
 * its box, and a number not found opens the picker. Saving reads that number again and closes the
 * dialog only on success. The closing_ flag keeps focus changes during closing from starting
 * another lookup.
 */
#include "sickness/imports/ui/fmdavky25.h"

#include "forms/ui/pickers/fmvyprac.h"
#include "forms/ui/pickers/picker_widgets.h"
#include "platform/table/engine/session.h"
#include "platform/table/engine/workarea.h"
#include "records/prac.h"
#include "records/record.h"
#include "sickness/imports/benefit_dialogs.h"
#include "sickness/imports/ui/benefit_widgets.h"
#include "sickness/imports/xml_data.h"
#include "vq_class/app_state.h"
#include "vq_class/ui/controls/base_controls.h"

#include <QCheckBox>
#include <QEvent>
#include <QFocusEvent>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace dufo::sickness {

fmdavky25::fmdavky25(AppState& app, QWidget* parent) : frmmodal(app, parent)
{
    setWindowTitle(kBenefitDialogTitle);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    number_ = new pickers::MaskBox(QStringLiteral("99999"), this);
    number_->setObjectName(QStringLiteral("pracovnik"));
    // Zero stands for no employee chosen; showEmployee leaves the name blank for it.
    number_->setText(QStringLiteral("0"));
    // The filter brings the box's double clicks and focus changes to eventFilter.
    number_->installEventFilter(this);
    connect(number_, &QLineEdit::returnPressed, this, &fmdavky25::takeNumber);
    name_ = shownText(this, QString(), 30);
    ulozit_ = new QPushButton(QStringLiteral("Uložit"), this);
    // An auto-default button in a dialog may be pressed by Enter, which in the number box is meant
    // to look up the employee.
    ulozit_->setAutoDefault(false);
    connect(ulozit_, &QPushButton::clicked, this, &fmdavky25::save);
    const char* marks[] = {"Onemocněla", "Karanténa", "Nemuže pečovat"};
    const char* events[] = {"Vznik*)", "Trvani*)", "Ukončení*)"};
    for (int i = 0; i < 3; ++i) {
        marks_[i] = new vq_checkbox(QString::fromUtf8(marks[i]), this);
        marks_[i]->setEnabled(false);
        events_[i] = new vq_checkbox(QString::fromUtf8(events[i]), this);
        events_[i]->setEnabled(false);
    }
    // Only an empty container for now; Init puts the notification's boxes into it.
    values_ = new QWidget(this);
}

bool fmdavky25::Init(const QList<Value>& params)
{
    WorkArea* set = session().area(kXmlData);
    // Refuses before any layout is built when no record is current.
    if (!set || set->eof())
        return false;
    const BenefitRow row = readBenefitRow(*set);
    // A kind given by the caller takes precedence over the one in the record.
    const QString tagg = params.isEmpty() ? row.tagg : params.at(0).text();

    auto* person = new QGroupBox(QStringLiteral("Ošetrovaná osoba:"), values_);
    auto* pf = new QFormLayout(person);
    pf->addRow(QStringLiteral("Příjmení:"), shownText(person, row.os_prijmeni, 20));
    pf->addRow(QStringLiteral("Jméno"), shownText(person, row.os_jmeno, 20));
    pf->addRow(QStringLiteral("Rodné číslo:"), shownText(person, row.os_rdc, 12));
    auto* reasons = new QHBoxLayout;
    const int reason = careReason(row);
    for (int i = 0; i < 3; ++i) {
        // Reasons 1 to 3 match boxes 0 to 2, so at most one is ticked: reason 2 ticks "Karanténa",
        // and any other value ticks none.
        marks_[i]->setChecked(reason == i + 1);
        reasons->addWidget(marks_[i]);
    }
    pf->addRow(reasons);

    events_[0]->setChecked(row.podani == QLatin1String("OSE-Vznik"));
    events_[1]->setChecked(row.podani == QLatin1String("OSE-Trvani"));
    events_[2]->setChecked(row.podani == QLatin1String("OSE-Ukonceni"));
    auto* notification = new QGridLayout;
    for (int i = 0; i < 3; ++i)
        notification->addWidget(events_[i], 0, i);
    auto* df = new QFormLayout;
    df->addRow(QStringLiteral("Číslo rozhodnutí:"), shownText(values_, row.cislo_r, 20));
    df->addRow(QStringLiteral("Datum vystavení:"), shownDate(values_, row.datum_v));
    df->addRow(QStringLiteral("Datum od:"), shownDate(values_, row.datum_od));
    df->addRow(QStringLiteral("Trvání ke dni:"), shownDate(values_, row.datum_t));
    df->addRow(QStringLiteral("Datum do:"), shownDate(values_, row.datum_do));
    notification->addLayout(df, 1, 0, 1, 3);

    auto* right = new QVBoxLayout(values_);
    right->setContentsMargins(0, 0, 0, 0);
    right->addWidget(person);
    right->addLayout(notification);
    right->addWidget(new QLabel(QStringLiteral("*) podle notifikace"), values_));

    auto* kinds = new QGroupBox(QStringLiteral("Dávka"), this);
    auto* kl = new QVBoxLayout(kinds);
    kl->addWidget(benefitKindsChoice(kinds, tagg));
    kl->addStretch(1);
    auto* top = new QHBoxLayout;
    top->addWidget(kinds);
    top->addWidget(values_, 1);

    auto* employee = new QHBoxLayout;
    employee->addWidget(new QLabel(QStringLiteral("Pracovník:"), this));
    employee->addWidget(number_);
    employee->addWidget(name_, 1);
    employee->addSpacing(12);
    employee->addWidget(ulozit_);
    auto* box = new QVBoxLayout(this);
    box->addLayout(top);
    box->addLayout(employee);
    number_->setFocus();
    return true;
}

void fmdavky25::showEmployee()
{
    WorkArea* prac = session().area(QStringLiteral("PRAC"));
    const qint64 n = number_->number();
    // The order matters: the caption is taken from PRAC, so the employee has to be found first. A
    // failed search clears the name, and an old one cannot stay beside a new number.
    name_->setText(prac && n != 0 && seekEmployee(*prac, n) ? employeeCaption(*prac) : QString());
}

void fmdavky25::takeNumber()
{
    // Focus can also leave the box while the dialog is closing or hidden, and a picker must not
    // open then.
    if (closing_ || !isVisible())
        return;
    WorkArea* prac = session().area(QStringLiteral("PRAC"));
    if (!prac)
        return;
    if (!seekEmployee(*prac, number_->number()))
        pick();
    else
        showEmployee();
}

void fmdavky25::pick()
{
    WorkArea* prac = session().area(QStringLiteral("PRAC"));
    if (!prac)
        return;
    // Set before the picker is called, so that it is in place when the picker starts.
    app().shared_datasession = dataSession();
    // The number changes only if the picker reports a choice and PRAC stands on a record;
    // otherwise the typed number stays. The name is refreshed in both cases.
    if (pickers::fmvyprac(app(), number_->number(), QStringLiteral("prac")) && !prac->eof())
        number_->setText(QString::number(rec::get(*prac, rec::PRAC::F::ccis).toInt64()));
    showEmployee();
}

void fmdavky25::save()
{
    WorkArea* set = session().area(kXmlData);
    WorkArea* prac = session().area(QStringLiteral("PRAC"));
    if (!set || !prac)
        return;
    // A refused save keeps the dialog open with the cursor back in the number box, ready for
    // another number.
    if (!saveCareEmployee(app(), *set, *prac, number_->number())) {
        number_->setFocus();
        return;
    }
    accept();
}

bool fmdavky25::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == number_ && event->type() == QEvent::MouseButtonDblClick) {
        pick();
        // Consumes the event, so the box does not also select text on the double click.
        return true;
    }
    // leaving the box for another control of the dialog; not another window taking the focus,
    // nor the dialog closing
    if (watched == number_ && event->type() == QEvent::FocusOut) {
        const Qt::FocusReason why = static_cast<QFocusEvent*>(event)->reason();
        if (why == Qt::TabFocusReason || why == Qt::BacktabFocusReason || why == Qt::MouseFocusReason
            || why == Qt::ShortcutFocusReason)
            takeNumber();
    }
    return frmmodal::eventFilter(watched, event);
}

fmdavky25::~fmdavky25()
{
    // Set before the base classes destroy the child controls, which can still send focus events.
    closing_ = true;
}

void fmdavky25::done(int r)
{
    // Must precede the base call: hiding the dialog takes the focus from the number box, and
    // takeNumber would otherwise run for a dialog already finished.
    closing_ = true;
    frmmodal::done(r);
}

}  // namespace dufo::sickness
