// The month calendar.
#include "forms/ui/pickers/fmkalendar.h"

#include "forms/ui/escape.h"
#include "forms/ui/pickers/declarations.h"
#include "routines/calendar.h"
#include "routines/tables/routines_tables.h"
#include "vq_class/app_state.h"
#include "vq_class/vq_proc.h"
#include "forms/ui/screen_stage.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace dufo {

namespace {

QPushButton* button(const QString& text, const QString& tip, QWidget* parent)
{
    auto* b = new QPushButton(text, parent);
    b->setToolTip(tip);
    // Without autoDefault a focused button leaves Enter to the dialog, where keyPressEvent() turns
    // it into OK.
    b->setAutoDefault(false);
    return b;
}

// Gives the style sheet form, for example rgb(255,0,0), used by show_().
QString colour(const pickers::Rgb& c)
{
    return QStringLiteral("rgb(%1,%2,%3)").arg(c.r).arg(c.g).arg(c.b);
}

}  // namespace

fmkalendar::fmkalendar(AppState& app, QDate today, QWidget* parent) : frmmodal(app, parent), today_(today)
{
    // storno_ is created further down; the lambda reads the member only when it runs.
    forms::onEscape(*this, [this] { storno_->click(); });
    setWindowTitle(QStringLiteral(" Kalednář"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    setWindowFlag(Qt::WindowStaysOnTopHint);

    mesic_ = new QComboBox(this);
    for (int m = 1; m <= 12; ++m)
        mesic_->addItem(pmonth(m), m);
    mesic_->setToolTip(QStringLiteral("Vyberte měsíc pro zobrazení kalendáře"));
    rok_ = new QComboBox(this);
    // The index is the year less 1900, so 2024 is item 124. The handler below and show_() count on
    // the same base.
    for (int y = 1900; y <= 2100; ++y)
        rok_->addItem(QString::number(y), y);
    rok_->setToolTip(QStringLiteral("Vyberte rok pro zobarzení kalendáře"));
    rok_->setMaxVisibleItems(15);

    auto* lists = new QHBoxLayout;
    lists->addWidget(mesic_, 1);
    lists->addWidget(rok_);

    auto* grid = new QGridLayout;
    grid->setSpacing(2);
    const char* names[] = {"Po", "Út", "St", "Čt", "Pá", "So", "Ne"};
    for (int c = 0; c < 7; ++c) {
        auto* l = new QLabel(QString::fromUtf8(names[c]), this);
        l->setAlignment(Qt::AlignCenter);
        grid->addWidget(l, 0, c);
    }
    const int side = fontMetrics().horizontalAdvance(QStringLiteral("00")) + 18;
    // Six weeks of seven days, below the row of day names: button 9 lands in row 2, column 2. The
    // index i is also the index into the picker's days().
    for (int i = 0; i < 42; ++i) {
        auto* b = new QPushButton(this);
        b->setCheckable(true);
        b->setAutoDefault(false);
        b->setFixedSize(side + 8, side);
        // Arrow keys and double clicks on a day are handled in eventFilter().
        b->installEventFilter(this);
        connect(b, &QPushButton::clicked, this, [this, i] { clickDay(i); });
        days_[size_t(i)] = b;
        grid->addWidget(b, 1 + i / 7, i % 7);
    }

    dnes_ = button(QStringLiteral("Dnes ") + today_.toString(QStringLiteral("dd.MM.yyyy")),
                   QStringLiteral("Nastaví dnešní datum"), this);
    ok_ = button(QStringLiteral("OK"), QStringLiteral("Ukončí formulář s vybraným datumem"), this);
    storno_ = button(QStringLiteral("Storno"), QStringLiteral("Ukončí formulář bez změny datumu"), this);
    prazdne_ = button(QStringLiteral("Prázdné"), QStringLiteral("Ukončí kalendář a nastaví prázdné datum"), this);
    auto* buttons = new QGridLayout;
    buttons->addWidget(dnes_, 0, 0, 1, 3);
    buttons->addWidget(ok_, 1, 0);
    buttons->addWidget(storno_, 1, 1);
    buttons->addWidget(prazdne_, 1, 2);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(lists);
    layout->addLayout(grid);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // filling_ tells a change made by show_() from one made by the user; without it each redraw
    // would call the picker and redraw again. picker_ is null until Init() has run.
    connect(mesic_, &QComboBox::currentIndexChanged, this, [this](int i) {
        if (!filling_ && picker_ && i >= 0) {
            picker_->setMonth(i + 1);
            show_();
        }
    });
    connect(rok_, &QComboBox::currentIndexChanged, this, [this](int i) {
        if (!filling_ && picker_ && i >= 0) {
            picker_->setYear(1900 + i);
            show_();
        }
    });
    connect(dnes_, &QPushButton::clicked, this, [this] {
        picker_->showToday();
        show_();
    });
    // The buttons use picker_ without a test, so Init() has to run before they can be clicked.
    // Each of these three hands its date to finish().
    connect(ok_, &QPushButton::clicked, this, [this] { finish(picker_->ok()); });
    connect(storno_, &QPushButton::clicked, this, [this] { finish(picker_->storno()); });
    connect(prazdne_, &QPushButton::clicked, this, [this] { finish(pickers::CalendarPicker::prazdne()); });
}

fmkalendar::~fmkalendar() = default;

// Takes, by position, the date to show, the preselected date, the holiday marking and the limit to
// the shown month. A missing parameter or one of another type gets its default: today, no date,
// true and false.
bool fmkalendar::Init(const QList<Value>& params)
{
    auto date = [&](int i) {
        return params.size() > i && params.at(i).type() == Value::Type::Date ? params.at(i).date() : QDate();
    };
    auto flag = [&](int i, bool otherwise) {
        return params.size() > i && params.at(i).type() == Value::Type::Logical ? params.at(i).logical() : otherwise;
    };
    pickers::CalendarOptions o;
    o.show = date(0).isValid() ? date(0) : today_;
    o.preselected = date(1);
    o.markHolidays = flag(2, true);
    o.onlyShownMonth = flag(3, false);
    vq_proc* vq = app().vq.get();
    // The lambda holds a bare pointer, so the app's vq has to stay in place as long as the picker
    // is used.
    picker_ = std::make_unique<pickers::CalendarPicker>(o, today_, [vq](const QDate& d) { return psvatek(*vq, d); });
    // The result starts as the preselected date, before any button is pressed.
    vysledek = Value(o.preselected);
    mesic_->setEnabled(picker_->listsEnabled());
    rok_->setEnabled(picker_->listsEnabled());
    show_();
    return true;
}

// Redraws everything from the picker, which holds the state; the widgets are only its picture.
// Handlers therefore change the picker first and then call this.
void fmkalendar::show_()
{
    filling_ = true;
    // May 2024 selects item 4 of the months and item 124 of the years.
    mesic_->setCurrentIndex(picker_->month() - 1);
    rok_->setCurrentIndex(picker_->year() - 1900);
    filling_ = false;
    dnes_->setEnabled(picker_->todayEnabled());
    const auto& days = picker_->days();
    for (int i = 0; i < 42; ++i) {
        const pickers::DayButton& d = days[size_t(i)];
        QPushButton* b = days_[size_t(i)];
        b->setText(d.text);
        b->setEnabled(d.enabled);
        QString style = QStringLiteral("color: ") + colour(d.color) + u';';
        if (d.bold)
            style += QStringLiteral(" font-weight: bold;");
        b->setStyleSheet(style);
        // A click toggles a checkable button by itself, so the check marks are set again from the
        // picker's selection.
        b->setChecked(i == picker_->selected());
    }
    // The selection is negative when no day is chosen. Before the dialog is visible the focus is
    // left alone.
    if (picker_->selected() >= 0 && isVisible())
        days_[size_t(picker_->selected())]->setFocus();
}

// The picker answers with a text when it refuses the day and with an empty one when it takes it.
// The redraw follows in both cases, since the button's own check mark has already changed.
void fmkalendar::clickDay(int i)
{
    const QString refused = picker_->click(i);
    if (!refused.isEmpty()) {
        ui::MessageBox box;
        box.text = refused;
        box.caption = QStringLiteral("Informace");
        box.icon = ui::Icon::Exclamation;
        app().vq->zprava(box);
    }
    show_();
}

// The value is stored first, because accept() ends the dialog and run() then reads vysledek.
void fmkalendar::finish(const QDate& d)
{
    vysledek = Value(d);
    accept();
}

void fmkalendar::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        ok_->click();
        return;
    default:
        frmmodal::keyPressEvent(event);
    }
}

bool fmkalendar::eventFilter(QObject* watched, QEvent* event)
{
    const auto it = std::find(days_.begin(), days_.end(), watched);
    // Other watched objects, and events that reach the day buttons before Init(), go to the base
    // unchanged.
    if (it == days_.end() || !picker_)
        return frmmodal::eventFilter(watched, event);
    const int i = int(it - days_.begin());
    // Picks the day and confirms it in one go.
    if (event->type() == QEvent::MouseButtonDblClick) {
        clickDay(i);
        ok_->click();
        return true;
    }
    if (event->type() == QEvent::KeyPress) {
        // every day button: up and down move by a week, left and right by a day, within the month
        const int key = static_cast<QKeyEvent*>(event)->key();
        const int step = key == Qt::Key_Up ? -7 : key == Qt::Key_Down ? 7 : key == Qt::Key_Left ? -1
                         : key == Qt::Key_Right ? 1 : 0;
        if (step != 0) {
            const int to = i + step;
            // Up from button 10 goes to button 3; up from button 3 would give -4, so nothing
            // moves. A disabled day is not entered either.
            if (to >= 0 && to < 42 && days_[size_t(to)]->isEnabled()) {
                const QDate d = picker_->days()[size_t(to)].date;
                // A day of a neighbouring month gets the focus but is not picked, so the arrows do
                // not change the shown month.
                if (d.month() == picker_->month() && d.year() == picker_->year())
                    clickDay(to);
                days_[size_t(to)]->setFocus();
            }
            // The key is consumed even when nothing moved, otherwise the button would move the
            // focus by its own rule.
            return true;
        }
    }
    return frmmodal::eventFilter(watched, event);
}

// The result is set before the base closes the dialog. Without a picker, when Init() has not run,
// it is the empty date.
void fmkalendar::reject()
{
    // the close box: as Storno
    vysledek = Value(picker_ ? picker_->storno() : QDate());
    frmmodal::reject();
}

namespace pickers {

QDate fmkalendar(AppState& app, const QDate& show, const QDate& preselected, bool holidays, bool onlyMonth)
{
    dufo::fmkalendar dialog(app);
    const auto r = dialog.run({Value(show), Value(preselected), Value(holidays), Value(onlyMonth)});
    // A dialog that did not open leaves the caller's date as it was, while an empty date in the
    // result is a real answer.
    if (!r)
        return preselected;
    return r->type() == Value::Type::Date ? r->date() : QDate();
}

}  // namespace pickers

forms::WindowDeclaration fmkalendarWindow()
{
    return forms::pictures(QStringLiteral("fmkalendar"), [](forms::ScreenStage& s) {
        // One value serves both as the parameters and as the dialog's today, so the two cannot
        // differ around midnight.
        const QDate today = QDate::currentDate();
        return forms::dialogOnCompany<fmkalendar>(s, {Value(today), Value(today), Value(true), Value(false)}, today);
    });
}

}  // namespace dufo
