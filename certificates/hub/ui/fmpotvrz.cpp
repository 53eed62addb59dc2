/*
 * Shows the hub's window and passes its fields to the logic object. Each printing button goes
 * through run(), which first copies the fields into logic_, so the logic works with what the
 * window shows at the click. The employee field has its own path: Enter, leaving the field or a
 * double click leads to tpracLeft() or tpracPicker(), which may open the picker and then show the
 * name. The flags db_cl and escape_ keep that path from starting at the wrong moment.
 */
#include "certificates/hub/ui/fmpotvrz.h"

#include "certificates/hub/ui/declarations.h"
#include "certificates/hub/ui/fmobd_58.h"
#include "certificates/hub/ui/fmzapoc.h"
#include "certificates/hub/ui/hub_table.h"
#include "forms/ui/escape.h"
#include "forms/ui/pickers/fmvyprac.h"
#include "forms/ui/pickers/picker_widgets.h"
#include "forms/ui/screen_stage.h"
#include "platform/table/engine/session.h"
#include "platform/table/engine/workarea.h"
#include "vq_class/app_state.h"
#include "vq_class/ui/controls/base_controls.h"
#include "vq_class/ui/controls/period_controls.h"
#include "vq_class/vq_proc.h"

#include <QCheckBox>
#include <QEvent>
#include <QFocusEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace dufo::certificates {

namespace {

const QString kNumber = QStringLiteral("9999999999");  // employee numbers are ten digits

// Only a real key press counts. Qt may send a ShortcutOverride for the same key first, and
// answering both would handle one Enter twice.
bool isEnter(QEvent* e)
{
    if (e->type() != QEvent::KeyPress)
        return false;
    const int key = static_cast<QKeyEvent*>(e)->key();
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

}  // namespace

// Builds the controls, lays them out and connects them; the start values come later, in Init().
// Object names matter here, because the connections at the end find the buttons by name.
fmpotvrz::fmpotvrz(forms::Desktop& desktop) : frmchild(desktop), logic_(app())
{
    setWindowTitle(QStringLiteral("Potvrzení"));
    setHelpTopic(240);

    tprac_ = new pickers::MaskBox(kNumber, this);
    tprac_->setObjectName(QStringLiteral("tprac"));
    tprac_->setAlignment(Qt::AlignRight);
    tprac_->setFixedWidth(fontMetrics().horizontalAdvance(QStringLiteral("99999999999")) + 12);
    tprac_->installEventFilter(this);
    tnprac_ = new QLineEdit(this);
    tnprac_->setObjectName(QStringLiteral("tnprac"));
    // The name is display only; showName() fills it from PRAC.
    tnprac_->setEnabled(false);
    tnprac_->setMinimumWidth(fontMetrics().horizontalAdvance(QLatin1Char('W')) * 16);
    rok_ = new dufo::rok(this);
    rok_->setObjectName(QStringLiteral("Rok1"));
    rok_->setRange(1990, 2200);
    obdobi_ = new vq_2obdobi(this);
    automat_ = new vq_checkbox(QStringLiteral("Atomatický tisk všech aktivních"), this);
    automat_->setObjectName(QStringLiteral("automat"));
    automat_->setToolTip(QStringLiteral("Vytiskne žádost pro všechny aktivní pracovníly"));
    automat_->installEventFilter(this);

    auto button = [this](const QString& caption, const QString& name) {
        auto* b = new vq_commandbutton(caption, this);
        b->setObjectName(name);
        // Without auto-default, Enter in another field does not press one of the printing buttons.
        b->setAutoDefault(false);
        return b;
    };
    auto* grid = new QGridLayout;
    int row = 0;
    // Adds one captioned row with its buttons pushed to the right. `row` is captured by reference
    // and advances with each call, so the order of the calls is the order on the screen.
    auto line = [&](const QString& caption, std::initializer_list<QPushButton*> buttons) {
        grid->addWidget(new QLabel(caption, this), row, 0);
        auto* h = new QHBoxLayout;
        h->addStretch(1);
        for (QPushButton* b : buttons)
            h->addWidget(b);
        grid->addLayout(h, row, 1);
        ++row;
    };
    const QString tisk = QStringLiteral("Tisk");
    line(QStringLiteral("Pro daň z příjmů za rok (zálohy na DP ZČ):"), {button(tisk, QStringLiteral("zdanitelne"))});
    line(QStringLiteral("Pro daň z příjmů  - srážková daň z DPP:"), {button(tisk, QStringLiteral("srazkova"))});
    line(QStringLiteral("Pro dávky sociální podpory za období:"),
         {button(QStringLiteral("Tisk celkem"), QStringLiteral("celkem")), button(QStringLiteral("Tisk po měs."), QStringLiteral("pomes"))});
    line(QStringLiteral("Hrubý a čistý měsíční výdělek:"), {button(tisk, QStringLiteral("cisty"))});
    line(QStringLiteral("Průměrný hrubý a čistý měsíční výdělek:"), {button(tisk, QStringLiteral("prumerny"))});
    line(QStringLiteral("Pro úřad práce - pro dávky PvN:"), {button(tisk, QStringLiteral("up"))});
    line(QStringLiteral("Potvrzení o zaměstnání (zápočtový list):"), {button(tisk, QStringLiteral("zapocet"))});
    line(QStringLiteral("Potvrzení exekucí pro ČSSZ"), {button(tisk, QStringLiteral("exekuce"))});
    line(QStringLiteral("Potvrzení o zálohách na důchodové spoření:"), {button(tisk, QStringLiteral("ds"))});
    line(QStringLiteral("Prohlášení poplatníka daně z příjmů - tiskopis"), {button(tisk, QStringLiteral("prohlaseni"))});
    line(QStringLiteral("Žádost o roční zúčtovaní zál. a daň. zv. - tiskopis"), {button(tisk, QStringLiteral("zadost"))});
    line(QStringLiteral("Oznámení o uplatňování slevy na soc. pojištění zaměstnanci:"), {button(tisk, QStringLiteral("sleva"))});
    grid->setColumnStretch(0, 1);
    QPushButton* konec = button(QStringLiteral("Konec"), QStringLiteral("konec"));
    forms::escapeClicks(*this, *konec);

    auto* head = new QGridLayout;
    head->addWidget(new QLabel(QStringLiteral("Pracovník:"), this), 0, 0);
    auto* who = new QHBoxLayout;
    who->addWidget(tprac_);
    who->addWidget(tnprac_, 1);
    head->addLayout(who, 0, 1);
    head->addWidget(new QLabel(QStringLiteral("Rok:"), this), 1, 0);
    auto* year = new QHBoxLayout;
    year->addWidget(rok_);
    year->addSpacing(20);
    year->addWidget(automat_);
    year->addStretch(1);
    head->addLayout(year, 1, 1);
    head->addWidget(new QLabel(QStringLiteral("Období:"), this), 2, 0);
    head->addWidget(obdobi_, 2, 1, Qt::AlignLeft);
    head->setColumnStretch(1, 1);

    auto* bottom = new QHBoxLayout;
    bottom->addStretch(1);
    bottom->addWidget(konec);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(head);
    layout->addSpacing(8);
    layout->addLayout(grid);
    layout->addStretch(1);
    layout->addLayout(bottom);

    // Makes the click handler of a certificate that goes through the hub's table. The kind is
    // captured by value because the handler runs long after this lambda's parameter is gone.
    const auto kind = [this](Kind k) {
        return [this, k] { run([this, k] { return logic_.certifikat(hubTable(), k, this); }); };
    };
    // The names must match those given to the buttons above: button() returns null for an unknown
    // name, and the connection would then not be made.
    connect(this->button(QStringLiteral("zdanitelne")), &QPushButton::clicked, this, kind(Kind::Zdanitelne));
    connect(this->button(QStringLiteral("srazkova")), &QPushButton::clicked, this, kind(Kind::Srazkova));
    connect(this->button(QStringLiteral("cisty")), &QPushButton::clicked, this, kind(Kind::Cisty));
    connect(this->button(QStringLiteral("prumerny")), &QPushButton::clicked, this, kind(Kind::Prumerny));
    connect(this->button(QStringLiteral("up")), &QPushButton::clicked, this, kind(Kind::UradPrace));
    connect(this->button(QStringLiteral("zapocet")), &QPushButton::clicked, this, kind(Kind::Zapocet));
    connect(this->button(QStringLiteral("exekuce")), &QPushButton::clicked, this, kind(Kind::ExekuceCssz));
    connect(this->button(QStringLiteral("celkem")), &QPushButton::clicked, this, [this] { run([this] { return logic_.socialniCelkem(); }); });
    connect(this->button(QStringLiteral("pomes")), &QPushButton::clicked, this, [this] { run([this] { return logic_.socialniPoMesicich(); }); });
    connect(this->button(QStringLiteral("ds")), &QPushButton::clicked, this, [this] { run([this] { return logic_.duchodoveSporeni(); }); });
    connect(this->button(QStringLiteral("prohlaseni")), &QPushButton::clicked, this, [this] { run([this] { return logic_.prohlaseni(); }); });
    connect(this->button(QStringLiteral("zadost")), &QPushButton::clicked, this, [this] { run([this] { return logic_.zadost(); }); });
    connect(this->button(QStringLiteral("sleva")), &QPushButton::clicked, this, [this] { run([this] { return logic_.slevaSp(); }); });
    connect(automat_, &QCheckBox::toggled, this, [this](bool on) { logic_.automat = on; });
    connect(konec, &QPushButton::clicked, this, [this] { release_form(); });
}

// Finds a button by its object name; null when there is none of that name.
QPushButton* fmpotvrz::button(const QString& name) const { return findChild<QPushButton*>(name); }

// logic_.Init() has to come first, since the year and period fields are filled from the values it
// computes.
bool fmpotvrz::Init(const QList<Value>&)
{
    logic_.Init();
    tprac_->setText(QStringLiteral("0"));
    tnprac_->clear();
    rok_->setValue(logic_.rok);
    obdobi_->vq_obdobi1->setValue(logic_.obd1);
    obdobi_->vq_obdobi2->setValue(logic_.obd2);
    automat_->setChecked(false);
    // The focus starts on the check box and not on the employee field, where leaving the starting
    // 0 would open the picker.
    automat_->setFocus();
    return true;
}

// The fields are the source and logic_ holds the copy, so a value set only in logic_ is
// overwritten at the next button click.
void fmpotvrz::takeInputs()
{
    logic_.rok = rok_->value();
    logic_.obd1 = obdobi_->vq_obdobi1->value();
    logic_.obd2 = obdobi_->vq_obdobi2->value();
    logic_.automat = automat_->isChecked();
    logic_.cprac = tprac_->number();
}

// The result of the work is not used here, as the logic shows its own messages.
void fmpotvrz::run(const std::function<bool()>& work)
{
    takeInputs();
    // Read before the work runs, so the decision rests on what the clerk had entered at the click.
    // With no employee chosen the focus then goes to the employee field, except in the automatic
    // run, which needs none.
    const bool needed = logic_.cprac == 0;
    work();
    if (needed && !logic_.automat)
        tprac_->setFocus();
}

// An unknown number clears the name but is still stored in logic_.cprac; vybran() looks it up
// again and refuses it before anything is printed.
void fmpotvrz::showName()
{
    const qint64 n = tprac_->number();
    tnprac_->setText(logic_.najdi(n).value_or(QString()));
    tnprac_->setCursorPosition(0);
    logic_.cprac = n;
}

// Runs when the employee field is left or Enter is pressed. A number that PRAC does not have, 0
// included, opens the picker, started from that number.
void fmpotvrz::tpracLeft()
{
    // The picker itself takes the focus from the field; without this test that would open a second
    // picker over the first.
    if (db_cl)
        return;
    const qint64 n = tprac_->number();
    if (!logic_.najdi(n))
        pick(n);
    // Reads the field again and does not reuse n, because pick() may have written another number
    // into it.
    showName();
}

// Opens the picker even when the number is already valid. db_cl covers just the time the picker is
// open, and the name is refreshed after it is lowered.
void fmpotvrz::tpracPicker()
{
    db_cl = true;
    pick(tprac_->number());
    db_cl = false;
    showName();
}

// The picker's answer is the row on which it leaves PRAC; standing past the last row means that
// nothing was chosen, and the field then keeps its number.
void fmpotvrz::pick(qint64 first)
{
    // Set before the picker opens, so that it is given this window's session, the one whose PRAC
    // is read below.
    app().shared_datasession = dataSession();
    const QString alias = QStringLiteral("PRAC");
    pickers::fmvyprac(app(), first, alias);
    if (WorkArea* p = session().area(alias)) {
        // Row and number are read before the filter is cleared and the order changed, since either
        // step may move the table. The chosen row is then restored by its record number.
        const qint64 at = p->recno();
        const bool chosen = !p->eof();
        const qint64 n = chosen ? p->value(u"CCIS").value_or(Value()).integer() : 0;
        p->clearFilter();
        p->setOrder(QStringLiteral("CCIS"));
        if (chosen) {
            p->go(at);
            tprac_->setText(QString::number(n));
        }
    }
}

bool fmpotvrz::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == tprac_) {
        switch (event->type()) {
        // Qt offers a key as ShortcutOverride before a shortcut takes it, so Esc is noticed here
        // even if no KeyPress follows. Every other key resets the flag.
        case QEvent::ShortcutOverride:
        case QEvent::KeyPress:
            escape_ = static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape;
            if (isEnter(event)) {
                tpracLeft();
                focusNextChild();
                return true;
            }
            break;
        case QEvent::FocusOut: {
            const Qt::FocusReason why = static_cast<QFocusEvent*>(event)->reason();
            // Leaving with Esc must not open the picker on the way out. A popup menu or a switch
            // to another window also takes the focus, but the clerk has not finished with the
            // field then.
            if (!escape_ && !db_cl && why != Qt::PopupFocusReason && why != Qt::ActiveWindowFocusReason)
                tpracLeft();
            break;
        }
        case QEvent::MouseButtonDblClick:
            tpracPicker();
            // The event ends here, so the field does not also act on the double click itself.
            return true;
        default:
            break;
        }
    } else if (watched == automat_) {
        // leaving the box moves on and never changes it; only the space bar does
        if (event->type() == QEvent::FocusIn)
            app().vq->wait(QStringLiteral("Změna hodnoty - MEZERNÍKEM"), 1500);
        // Enter is consumed after moving the focus, so the check box never sees it.
        if (isEnter(event)) {
            focusNextChild();
            return true;
        }
    }
    return frmchild::eventFilter(watched, event);
}

// Gathers the hub window and the two dialogs declared in their own files into one list for
// registration.
forms::WindowDeclarations hubWindows()
{
    const QString code = QStringLiteral("FMPOTVRZ");
    return {forms::registryWindow<fmpotvrz>({code, QStringLiteral("Potvrzení"), forms::TitleRule::Fixed, forms::PassedOn::Nothing, {}, std::nullopt}, {forms::frameScreen(code)}), fmzapocWindow(),
            fmobd_58Window()};
}

}  // namespace dufo::certificates
