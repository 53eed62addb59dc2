// The number of a new record.
#include "forms/ui/pickers/fmnew.h"

#include "forms/ui/escape.h"
#include "forms/ui/pickers/declarations.h"
#include "platform/table/engine/session.h"
#include "platform/table/engine/workarea.h"
#include "forms/pickers/new_number.h"
#include "forms/ui/pickers/picker_widgets.h"
#include "vq_class/app_state.h"
#include "vq_class/vq_proc.h"
#include "forms/ui/screen_stage.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace dufo {

// Runs a small modal dialog that edits a number or text in the caller's variable. The variable is
// held by reference, so it must outlive the dialog. The constructor makes the two buttons, and
// Init builds the entry box and the layout from the parameters. Enter or leaving the box runs
// validate, which may put another number into the box. take then stores the box's content and sets
// vysledek to true, while empty and reject clear the variable and set it to false.
fmnew::fmnew(AppState& app, Value& cisX, QWidget* parent) : frmmodal(app, parent), cisX_(cisX)
{
    // The handler reads storno_ only when it runs, so it can be installed before the button
    // exists.
    forms::onEscape(*this, [this] { storno_->click(); });
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    zalozit_ = new QPushButton(QStringLiteral("Založit"), this);
    storno_ = new QPushButton(QStringLiteral("Storno"), this);
    // QDialog lets Enter press an auto-default button. With both switched off, Enter in the box
    // only checks the number and moves the focus to "Založit".
    zalozit_->setAutoDefault(false);
    storno_->setAutoDefault(false);
    connect(zalozit_, &QPushButton::clicked, this, &fmnew::take);
    connect(storno_, &QPushButton::clicked, this, &fmnew::empty);
}

bool fmnew::Init(const QList<Value>& params)
{
    // A missing or non-logical first parameter leaves the check off.
    validateNumber_ = !params.isEmpty() && params.at(0).type() == Value::Type::Logical && params.at(0).logical();
    const QString caption = params.size() > 1 ? params.at(1).toText() : QString();
    const QString mask = params.size() > 2 && params.at(2).type() == Value::Type::Text
                             ? params.at(2).text() : QStringLiteral("9999999999");
    setWindowTitle(caption);
    cislo_ = new pickers::MaskBox(mask, this);
    // The mask decides the kind of value: a numeric one starts from the suggestion as a whole
    // number, or 0 if cisX_ holds no number.
    if (cislo_->numeric())
        cislo_->setText(cisX_.isNumeric() ? QString::number(cisX_.number().toInt64()) : QStringLiteral("0"));
    else
        cislo_->setText(cisX_.type() == Value::Type::Text ? cisX_.text().trimmed() : QString());
    cislo_->installEventFilter(this);
    // textEdited comes only from the user's typing, not from setText, so the number that
    // validate() writes into the box does not count as unchecked again.
    connect(cislo_, &QLineEdit::textEdited, this, [this] { checked_ = false; });
    connect(cislo_, &QLineEdit::returnPressed, this, [this] {
        validate();
        zalozit_->setFocus();
    });

    auto* row = new QHBoxLayout;
    row->addStretch(1);
    row->addWidget(cislo_);
    row->addStretch(1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(zalozit_);
    buttons->addWidget(storno_);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(row);
    layout->addLayout(buttons);
    // A caption 200 pixels wide gives a minimum of 320; one of 100 would give 220, so 280 applies.
    setMinimumWidth(std::max(280, fontMetrics().horizontalAdvance(caption) + 120));
    cislo_->setFocus();
    cislo_->selectAll();
    return true;
}

bool fmnew::eventFilter(QObject* watched, QEvent* event)
{
    // leaving the box other than by Esc (Storno empties the number anyway)
    if (watched == cislo_ && event->type() == QEvent::FocusOut && QApplication::focusWidget() != storno_)
        validate();
    return frmmodal::eventFilter(watched, event);
}

void fmnew::validate()
{
    // One entry can reach this point several times: Enter checks it, the focus then leaves the
    // box, and "Založit" checks once more. checked_ lets only the first call do the lookup.
    if (!validateNumber_ || checked_ || !cislo_->numeric())
        return;
    // Set before PRAC is looked up, so when PRAC is not open the typed number stays and is not
    // tried again until the next edit.
    checked_ = true;
    WorkArea* prac = session().area(QStringLiteral("PRAC"));
    if (!prac)
        return;
    const pickers::NewNumber n = pickers::dalsi_volne_cislo(*prac, cislo_->number());
    if (!n.waitText.isEmpty())
        app().vq->wait(n.waitText);
    cislo_->setText(QString::number(n.number));
}

void fmnew::take()
{
    // The button can be clicked without the box having lost the focus, for example from code, so
    // the check is repeated before the value is stored.
    validate();
    if (cislo_->numeric())
        cisX_ = Value(Decimal(cislo_->number()));
    else
        cisX_ = Value(cislo_->text());
    vysledek = Value(true);
    accept();
}

void fmnew::empty()
{
    // The cleared value keeps the type the mask asks for. cislo_ is null until Init has run, and
    // the number 0 is used then.
    cisX_ = cislo_ && !cislo_->numeric() ? Value(QString()) : Value(Decimal(0));
    vysledek = Value(false);
    accept();
}

void fmnew::reject()
{
    // the close box: nothing is created
    cisX_ = cislo_ && !cislo_->numeric() ? Value(QString()) : Value(Decimal(0));
    vysledek = Value(false);
    frmmodal::reject();
}

namespace pickers {

bool fmnew(AppState& app, bool validate, const QString& caption, const QString& mask, Value& cisX)
{
    dufo::fmnew dialog(app, cisX);
    const auto r = dialog.run({Value(validate), Value(caption), Value(mask)});
    return r && r->type() == Value::Type::Logical && r->logical();
}

}  // namespace pickers

forms::WindowDeclaration fmnewWindow()
{
    return forms::pictures(QStringLiteral("fmnew"), [](forms::ScreenStage& s) {
        // Static because the dialog keeps a reference to it, which must stay valid after this
        // lambda returns.
        static Value cisX(Decimal(0));
        return forms::dialogOnCompany<fmnew>(s, {Value(true), Value(QStringLiteral("Číslo nového pracovníka")),
                                                 Value(QStringLiteral("9999999999"))},
                                             cisX);
    });
}

}  // namespace dufo
