/*
 * Puts a window over PaymentOrder, which holds the data and does the work. Init() creates the
 * logic and binds the grid to its item set; until then order_ is null. A logic button runs in
 * three steps: take() copies the fields into the logic, the action runs, and obnov() shows the
 * outcome. Shortcut keys are caught by an event filter on the whole application and go to the same
 * logic, followed by obnov().
 */
#include "bank/ui/fmvypr.h"

#include "bank/payment_order.h"
#include "bank/ui/fmjplatby.h"
#include "forms/ui/escape.h"
#include "platform/table/engine/session.h"
#include "platform/table/engine/workarea.h"
#include "vq_class/app_state.h"
#include "vq_class/ui/controls/vq_datum.h"
#include "vq_class/ui/grid/vq_grid.h"
#include "vq_class/vq_proc.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace dufo::bank {

fmvypr::fmvypr(AppState& app, QWidget* parent) : frmmodal(app, parent)
{
    setWindowTitle(QStringLiteral("Výběr položek pro tisk hromadného příkazu"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    // Escape closes the window as rejected, the same way as the "Zpět" button.
    forms::onEscape(*this, [this] { reject(); });

    grid_ = new vq_grid(app.vq.get(), this);
    grid_->horizontalHeader()->setStretchLastSection(true);
    // AnyKeyPressed is left out here, unlike in fmjplatby, so typing in the list does not open a
    // cell editor.
    grid_->setEditTriggers(QAbstractItemView::SelectedClicked | QAbstractItemView::EditKeyPressed);
    datum_ = new vq_datum(this);
    celkem_ = new QLineEdit(this);
    celkem_->setReadOnly(true);
    celkem_->setAlignment(Qt::AlignRight);
    cislo_ = new QSpinBox(this);
    // The spin box bounds the number that take() can pass on to 0 to 999.
    cislo_->setRange(0, 999);
    // Focus by click only keeps Tab from moving into this field, where the shortcut keys would
    // count as typing.
    cislo_->setFocusPolicy(Qt::ClickFocus);
    soubor_ = new QLineEdit(this);
    soubor_->setFocusPolicy(Qt::ClickFocus);

    const auto button = [this](const QString& text, const QString& tip, auto action) {
        auto* b = new QPushButton(text, this);
        b->setAutoDefault(false);
        b->setToolTip(tip);
        // The order matters: without take() first the action would work with old field values, and
        // without obnov() after it the list and total would stay as they were.
        connect(b, &QPushButton::clicked, this, [this, action] {
            take();
            action();
            obnov();
        });
        return b;
    };
    // Built apart from the others because leaving needs neither take() nor obnov().
    auto* zpet = new QPushButton(QStringLiteral("Zpět"), this);
    zpet->setAutoDefault(false);
    connect(zpet, &QPushButton::clicked, this, &QDialog::reject);
    auto* tisk = button(QStringLiteral("Tisk"), QStringLiteral("Tisk hromadného příkazu k úhradě"), [this] { order_->tisk(); });
    auto* vse = button(QStringLiteral("Vše"), QStringLiteral("Označit všechny položky"), [this] { order_->vse(); });
    auto* nic = button(QStringLiteral("Nic"), QStringLiteral("Zrušit označení všech"), [this] { order_->nic(); });
    auto* jine = button(QStringLiteral("Jiné platby"), QString(), [this] {
        // The logic gets the window as a callback and so needs no knowledge of it; true tells it
        // that a row of JPLATBY was chosen.
        order_->jinePlatby([this] { return jinaPlatba(this->app(), dataSession(), this); });
    });
    export_ = button(QStringLiteral("Do banky"), QStringLiteral("Vytvoření souboru pro odeslání do banky"), [this] { order_->exportBanka(); });
    auto* ucto = button(QStringLiteral("Do účetnictví"), QStringLiteral("Vytvoření souboru pro export do účetnictví VQ-ORVA"),
                        [this] { order_->doUcetnictvi(); });

    auto* fields = new QGridLayout;
    fields->addWidget(new QLabel(QStringLiteral("Datum platby:"), this), 0, 0);
    fields->addWidget(datum_, 0, 1);
    fields->addWidget(new QLabel(QStringLiteral("Částka:"), this), 0, 2);
    fields->addWidget(celkem_, 0, 3);
    fields->addWidget(new QLabel(QStringLiteral("Číslo souboru:"), this), 0, 4);
    fields->addWidget(cislo_, 0, 5);
    fields->addWidget(new QLabel(QStringLiteral("Soubor:"), this), 1, 0);
    fields->addWidget(soubor_, 1, 1, 1, 5);
    fields->setColumnStretch(3, 1);
    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {tisk, vse, nic, jine, export_, ucto})
        buttons->addWidget(b);
    buttons->addStretch(1);
    buttons->addWidget(zpet);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 8, 8, 8);
    layout->addWidget(new QLabel(QStringLiteral("Výběr položek (dvojklik):"), this));
    layout->addWidget(grid_, 1);
    layout->addLayout(fields);
    layout->addLayout(buttons);
    resize(900, 520);
    // Installed last, when the widgets that eventFilter() looks at exist. Being on the
    // application, it sees keys whichever child has the focus.
    qApp->installEventFilter(this);
}

fmvypr::~fmvypr()
{
    // The counterpart of the constructor's last step, done before the members and the base are
    // torn down.
    qApp->removeEventFilter(this);
}

bool fmvypr::Init(const QList<Value>&)
{
    order_ = std::make_unique<PaymentOrder>(app(), session());
    // The item set is asked for only after the logic has started up; if that fails the window does
    // not open.
    if (!order_->Init())
        return false;
    WorkArea* pom = order_->pomss1();
    grid_->setRecordSource(pom);
    grid_->setColumnCount(6);
    grid_->setColumn(1, {QStringLiteral("CAST"), QStringLiteral("Částka"), 90, 1, true, false, QStringLiteral("9999999.99"), {}});
    grid_->setColumn(2, {QStringLiteral("UCET"), QStringLiteral("Číslo účtu"), 150, 0, true, true, {}, {}});
    grid_->setColumn(3, {QStringLiteral("POPIS"), QStringLiteral("Popis položky"), 280, 0, true, true, {}, {}});
    grid_->setColumn(4, {QStringLiteral("VARS"), QStringLiteral("Variab.s."), 90, 1, true, true, QStringLiteral("9999999999"), {}});
    grid_->setColumn(5, {QStringLiteral("KONS"), QStringLiteral("Kon.s."), 55, 1, true, false, QStringLiteral("9999"), {}});
    grid_->setColumn(6, {QStringLiteral("SPEC"), QStringLiteral("Spes.s."), 90, 1, true, true, QStringLiteral("9999999999"), {}});
    // The two colours are independent: a chosen row has blue text, a row with TISK -1 a pink
    // background, and a row can have both. A value that cannot be read falls back to black on
    // white.
    grid_->setRowColours([](WorkArea& a) {
        GridRowColours c;
        const auto v = a.value(u"VYBER");
        const auto t = a.value(u"TISK");
        c.foreground = v && v->logical() ? QColor(0, 0, 255) : QColor(0, 0, 0);
        c.background = t && t->integer() == -1 ? QColor(255, 192, 255) : QColor(255, 255, 255);
        return c;
    });
    grid_->gridModel().setCellWriter([this](int column, const Value& value) {
        WorkArea* a = order_->pomss1();
        // The writer counts columns from 0 while setColumn() counts from 1, so 0 is CAST. An
        // amount goes through the logic; other cells are written straight to their field.
        if (column == 0)
            return order_->setAmount(value.number());
        return a->replace(grid_->gridModel().fieldOf(column), value);
    });
    grid_->vyber = [this] {
        // Counted from 0, columns 0 to 3 are CAST, UCET, POPIS and VARS. A double-click in KONS or
        // SPEC does not change the choice.
        if (grid_->currentIndex().column() <= 3) {
            order_->vyber();
            obnov();
        }
    };
    export_->setText(order_->exportCaption);
    export_->setEnabled(order_->exportEnabled);
    // The date and the file name are loaded into their fields only here; obnov() rewrites just the
    // total and the number.
    datum_->setDate(order_->datum);
    cislo_->setValue(static_cast<int>(order_->exp_cislo));
    soubor_->setText(order_->exp_soubor);
    obnov();
    return true;
}

void fmvypr::take()
{
    // Needs order_, so it may run only after Init() has created the logic.
    order_->datum = datum_->date();
    order_->exp_cislo = cislo_->value();
    order_->exp_soubor = soubor_->text();
}

void fmvypr::obnov()
{
    // The mask "99 999 999.99": blanks between the thousands, a decimal comma.
    celkem_->setText(order_->celkem.format(2, true).replace(QLatin1Char('.'), QLatin1Char(' ')));
    // Written back from the logic so that a number changed by the last step is shown.
    cislo_->setValue(static_cast<int>(order_->exp_cislo));
    grid_->gridModel().reload();
    grid_->refresh();
    // Focus returns to the list, where "+", "-", "*" and "/" work again at once.
    grid_->setFocus();
}

bool fmvypr::eventFilter(QObject* watched, QEvent* event)
{
    // The filter receives events of every object in the program, so all but key presses meant for
    // this window go on to the base class.
    if (event->type() != QEvent::KeyPress || !isActiveWindow())
        return frmmodal::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);
    QWidget* focus = QApplication::focusWidget();
    // What is typed into a text, a number or a cell stays there.
    if (!focus || focus->window() != this || qobject_cast<QLineEdit*>(focus) || qobject_cast<QAbstractSpinBox*>(focus)
        || (focus != grid_ && grid_->isAncestorOf(focus)))
        return frmmodal::eventFilter(watched, event);
    // The typed character is compared rather than a key code, so the signs work from the main keys
    // and the number pad alike.
    const QString t = key->text();
    std::function<void()> step;
    if (t == QLatin1String("+"))
        step = [this] { order_->oznac(); };
    else if (t == QLatin1String("-"))
        step = [this] { order_->odznac(); };
    else if (t == QLatin1String("*"))
        step = [this] { order_->vse(); };
    else if (t == QLatin1String("/"))
        step = [this] { order_->nic(); };
    // An empty step means some other key, which is passed on untouched.
    if (!step)
        return frmmodal::eventFilter(watched, event);
    step();
    obnov();
    // True consumes the key press, so the focused widget does not handle it as well.
    return true;
}

}  // namespace dufo::bank
