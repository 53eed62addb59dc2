/*
 * Builds the statistics window: a tab widget with the inputs of an interval, a year and a
 * twelve-month window, and rows of buttons laid out from the table of statisButtons(). Data makes
 * a round trip through one `statis` object: takeInputs() copies the controls into it, refresh()
 * writes most of them back, and a button's run() takes the inputs and then hands the object to its
 * statistic. The pages "Rok" and "12 měsíců" each have their own controls for the same employee
 * range, so the page being left must be read before the other is refreshed. usefiles() has to come
 * before Init(), which works on the `statis` created there.
 */
#include "outputs/statistics/ui/fmstatis.h"

#include "forms/ui/escape.h"
#include "forms/ui/pickers/picker_widgets.h"
#include "forms/ui/screen_stage.h"
#include "outputs/statistics/statis.h"
#include "outputs/statistics/ui/declarations.h"
#include "outputs/statistics/ui/statis_buttons.h"
#include "platform/ui/save_dialog.h"
#include "platform/ui/standard_icons.h"
#include "vq_class/app_state.h"
#include "vq_class/ui/controls/base_controls.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace dufo::outputs {

namespace {

const QString kNumber = QStringLiteral("9999999999");  // employee numbers are ten digits

// An edit field for at most `n` digits; the pattern starts at zero digits, so the field may be
// left empty. It is one digit wider than its content: for n = 3 the width of "9999" plus 14
// pixels.
QLineEdit* digits(QWidget* parent, int n, const QString& tooltip)
{
    auto* e = new QLineEdit(parent);
    e->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d{0,%1}").arg(n)), e));
    e->setMaxLength(n);
    e->setAlignment(Qt::AlignRight);
    e->setFixedWidth(e->fontMetrics().horizontalAdvance(QString(n + 1, QLatin1Char('9'))) + 14);
    e->setToolTip(tooltip);
    return e;
}

// An empty field gives 0, since toInt() returns 0 for text that is no number. For the centre
// filters that 0 means all, and for a component it means none was entered.
int number(const QLineEdit* e) { return e->text().trimmed().toInt(); }

}  // namespace

// Steps a YYYYMM value month by month, so that the carry into the year is checked after each step.
// Up from 202412: 202413 has month 13 and becomes 202501. Down from 202501: 202500 has month 0 and
// becomes 202412. Plain addition would stop at numbers that are no period.
void obdobi12::stepBy(int steps)
{
    int p = value();
    for (int i = 0; i < std::abs(steps); ++i) {
        p += steps > 0 ? 1 : -1;
        if (p % 100 == 0)
            p = (p / 100 - 1) * 100 + 12;
        else if (p % 100 >= 13)
            p = (p / 100 + 1) * 100 + 1;
    }
    setValue(p);
    selectAll();
}

fmstatis::fmstatis(forms::Desktop& desktop) : frmchild(desktop)
{
    setWindowTitle(QStringLiteral("Statistiky"));
    setHelpTopic(230);
}

fmstatis::~fmstatis() = default;

// Creates the `statis` on the window's session and gives the result of opening its tables. Init()
// and the page builders dereference logic_ without a test, so they depend on this having run.
bool fmstatis::usefiles()
{
    logic_ = std::make_unique<statis>(app(), session());
    return logic_->open();
}

bool fmstatis::Init(const QList<Value>&)
{
    statis& st = *logic_;
    // The starting values must be there before the pages are built: intervalPage() fills its list
    // from `sestavy`, and the limits of the interval and refresh() read the periods and filters.
    st.Init();
    st.chooseFile = [this](const QString& prompt, const QString& button, const QString& types) {
        return chooseFile(prompt, button, types);
    };

    // The box stands below the tabs, so it is one setting for all three pages.
    excel_ = new vq_checkbox(QStringLiteral("Exportovat přes MS Excel"), this);
    pages_ = new QTabWidget(this);
    // The order of the tabs is fixed by the page numbers used elsewhere: takeInputs() takes 0 as
    // the page without a range and 2 as the twelve months, and the window's pictures select pages
    // 0 to 2. The tabs are added before currentChanged is connected, because the first addTab()
    // already emits it, while the controls of the other pages do not exist yet.
    pages_->addTab(intervalPage(), QStringLiteral("Interval období"));
    pages_->addTab(rokPage(), QStringLiteral("Rok"));
    pages_->addTab(mesicePage(), QStringLiteral("12 měsíců"));
    // The inputs of the page left are taken before the page shown refreshes its controls.
    connect(pages_, &QTabWidget::currentChanged, this, [this](int index) {
        // The tab widget already reports the new page here, so the page being left is known only
        // from shownPage_.
        takeInputs(shownPage_);
        shownPage_ = index;
        refresh();
    });
    konec_ = new vq_commandbutton(QStringLiteral("Konec"), this);
    konec_->setObjectName(QStringLiteral("konec"));
    forms::escapeClicks(*this, *konec_);
    connect(konec_, &QPushButton::clicked, this, [this] { release_form(); });

    auto* bottom = new QHBoxLayout;
    bottom->addWidget(excel_);
    bottom->addStretch(1);
    bottom->addWidget(konec_);
    auto* box = new QVBoxLayout(this);
    box->addWidget(pages_);
    box->addLayout(bottom);

    // The interval's periods cannot be typed beyond their starting values.
    obdobi_->vq_obdobi1->setMaximum(st.obd1);
    obdobi_->vq_obdobi2->setMaximum(st.obd2);
    // The interval's periods are set only here; refresh() leaves them alone, so a change of page
    // keeps what was entered.
    obdobi_->vq_obdobi1->setValue(st.obd1);
    obdobi_->vq_obdobi2->setValue(st.obd2);
    refresh();
    return true;
}

// Closes the tables but keeps the `statis` object. The test covers a release without a preceding
// usefiles(), when there is nothing to close.
void fmstatis::Release()
{
    if (logic_)
        logic_->close();
}

QWidget* fmstatis::intervalPage()
{
    auto* page = new QWidget(this);
    auto* g = new QGridLayout(page);
    obdobi_ = new vq_2obdobi(page);
    g->addWidget(new QLabel(QStringLiteral("Období:"), page), 0, 0);
    g->addWidget(obdobi_, 0, 1, 1, 5, Qt::AlignLeft);

    // The component box, its unit list and the list of `sestavy` get no place in the grid here;
    // addButtons() puts them in front of the buttons they belong to.
    cslm1_ = digits(page, 3, QStringLiteral("Číslo mzdové složky"));
    cslm1_->setObjectName(QStringLiteral("cslm1"));
    prehl1_ = new vq_combobox(page);
    // The order carries meaning: the index plus 1 is stav_prehl1, so "hodinách" at index 2 is
    // stored as 3, hours.
    prehl1_->addItems({QStringLiteral("vše"), QStringLiteral("Kč"), QStringLiteral("hodinách"), QStringLiteral("dnech")});
    prehl1_->setFocusPolicy(Qt::ClickFocus);
    sestavy_ = new vq_combobox(page);
    sestavy_->setObjectName(QStringLiteral("sestavy"));
    // The identifier travels as the item's data and takeInputs() reads it back from the selected
    // item; with an empty list it reads 0.
    for (const auto& [text, id] : logic_->sestavy)
        sestavy_->addItem(text, id);
    addButtons(page, g, 1, int(StatisPage::Interval));
    return page;
}

QWidget* fmstatis::rokPage()
{
    auto* page = new QWidget(this);
    auto* g = new QGridLayout(page);
    rok_ = new dufo::rok(page);
    rok_->setToolTip(QStringLiteral("Rok"));
    g->addWidget(new QLabel(QStringLiteral("Rok:"), page), 0, 0);
    g->addWidget(rok_, 0, 1, Qt::AlignLeft);
    akt_ = new vq_checkbox(QStringLiteral("Akt."), page);
    akt_->setToolTip(QStringLiteral("Použít zadání postižení a délku směny podle aktuálního stavu v pracovnících"));
    int row = 1;
    // Adds the range controls and moves the outer `row` on, as it is captured by reference:
    // starting at 1 the range takes rows 1 to 3, the check box gets row 4 and the buttons start at
    // row 5.
    const auto range = [&](Range& r) {
        r.prac1 = new pickers::MaskBox(kNumber, page);
        r.prac2 = new pickers::MaskBox(kNumber, page);
        for (auto* b : {r.prac1, r.prac2}) {
            b->setAlignment(Qt::AlignRight);
            b->setFixedWidth(b->fontMetrics().horizontalAdvance(QStringLiteral("99999999999")) + 14);
        }
        r.prac1->setToolTip(QStringLiteral("Číslo pracovníka OD"));
        r.prac2->setToolTip(QStringLiteral("Číslo pracovníka DO"));
        r.vypls = digits(page, 3, QStringLiteral("Číslo výplatního střediska"));
        r.nakls = digits(page, 3, QStringLiteral("Číslo nákladového střediska"));
        auto* lide = new QHBoxLayout;
        lide->addWidget(r.prac1);
        lide->addWidget(new QLabel(QStringLiteral("-"), page));
        lide->addWidget(r.prac2);
        lide->addStretch(1);
        g->addWidget(new QLabel(QStringLiteral("Pracovníci:"), page), row, 0);
        g->addLayout(lide, row++, 1, 1, 5);
        g->addWidget(new QLabel(QStringLiteral("Výplatní středisko (0=vše):"), page), row, 0);
        g->addWidget(r.vypls, row++, 1, Qt::AlignLeft);
        g->addWidget(new QLabel(QStringLiteral("Nákladové středisko (0=vše):"), page), row, 0);
        g->addWidget(r.nakls, row++, 1, Qt::AlignLeft);
    };
    range(rokRange_);
    g->addWidget(akt_, row++, 1, Qt::AlignLeft);
    addButtons(page, g, row, int(StatisPage::Rok));
    return page;
}

QWidget* fmstatis::mesicePage()
{
    auto* page = new QWidget(this);
    auto* g = new QGridLayout(page);
    obd3_ = new obdobi12(page);
    g->addWidget(new QLabel(QStringLiteral("12 měsíců od období:"), page), 0, 0);
    g->addWidget(obd3_, 0, 1, Qt::AlignLeft);
    int row = 1;
    Range& r = mesiceRange_;
    r.prac1 = new pickers::MaskBox(kNumber, page);
    r.prac2 = new pickers::MaskBox(kNumber, page);
    for (auto* b : {r.prac1, r.prac2}) {
        b->setAlignment(Qt::AlignRight);
        b->setFixedWidth(b->fontMetrics().horizontalAdvance(QStringLiteral("99999999999")) + 14);
    }
    r.prac1->setToolTip(QStringLiteral("Číslo pracovníka OD"));
    r.prac2->setToolTip(QStringLiteral("Číslo pracovníka DO"));
    r.vypls = digits(page, 3, QStringLiteral("Číslo výplatního střediska"));
    r.nakls = digits(page, 3, QStringLiteral("Číslo nákladového střediska"));
    auto* lide = new QHBoxLayout;
    lide->addWidget(r.prac1);
    lide->addWidget(new QLabel(QStringLiteral("-"), page));
    lide->addWidget(r.prac2);
    lide->addStretch(1);
    g->addWidget(new QLabel(QStringLiteral("Pracovníci:"), page), row, 0);
    g->addLayout(lide, row++, 1, 1, 5);
    g->addWidget(new QLabel(QStringLiteral("Výplatní středisko (0=vše):"), page), row, 0);
    g->addWidget(r.vypls, row++, 1, Qt::AlignLeft);
    g->addWidget(new QLabel(QStringLiteral("Nákladové středisko (0=vše):"), page), row, 0);
    g->addWidget(r.nakls, row++, 1, Qt::AlignLeft);
    // The options stand in the order of stav_prac (1 all, 2 active, 3 retired), and the group's
    // value is stored without an offset, so a reordering would change the filter.
    stav_ = new vq_optiongroup(Qt::Horizontal, page);
    for (const QString& o : {QStringLiteral("Všichni"), QStringLiteral("Aktivní"), QStringLiteral("Vyřazení")})
        stav_->addOption(o);
    g->addWidget(stav_, row++, 1, 1, 5, Qt::AlignLeft);
    cslm3_ = digits(page, 3, QStringLiteral("Číslo mzdové složky"));
    cslm3_->setObjectName(QStringLiteral("cslm3"));
    prehl3_ = new vq_combobox(page);
    // Unlike the interval's list this one has no "vše", so the same word has another number:
    // "hodinách" is 2 in stav_prehl3 but 3 in stav_prehl1.
    prehl3_->addItems({QStringLiteral("Kč"), QStringLiteral("hodinách"), QStringLiteral("dnech")});
    prehl3_->setFocusPolicy(Qt::ClickFocus);
    addButtons(page, g, row, int(StatisPage::Mesice12));
    return page;
}

// The rows of buttons: the group label, then its buttons, each print button followed by its
// export button; the component groups have the component box before their buttons.
void fmstatis::addButtons(QWidget* page, QGridLayout* g, int row, int pageIndex)
{
    QHBoxLayout* line = nullptr;
    for (const StatisButton& b : statisButtons()) {
        if (int(b.page) != pageIndex)
            continue;
        // A button with a group label starts a new row, one without joins the current row. The
        // second condition gives the page's first button a row even when it has no label.
        if (!b.group.isEmpty() || !line) {
            g->addWidget(new QLabel(b.group, page), row, 0);
            if (line)
                line->addStretch(1);
            line = new QHBoxLayout;
            line->setSpacing(4);
            g->addLayout(line, row++, 1, 1, 5);
            // The inputs are tied to button names and looked for only when a row starts, so these
            // buttons must stay the first of their groups in the table.
            if (b.name == QLatin1String("slozka1_celkem")) {
                line->addWidget(cslm1_);
                line->addWidget(new QLabel(QStringLiteral("v"), page));
                line->addWidget(prehl1_);
            } else if (b.name == QLatin1String("slozka3")) {
                line->addWidget(cslm3_);
                line->addWidget(new QLabel(QStringLiteral("V"), page));
                line->addWidget(prehl3_);
            } else if (b.name == QLatin1String("nakl_linek")) {
                line->addWidget(sestavy_);
            }
        }
        auto* print = new vq_commandbutton(b.caption, page);
        print->setObjectName(b.name);
        print->setToolTip(b.tooltip);
        print->setMinimumWidth(print->fontMetrics().horizontalAdvance(b.caption) + 28);
        line->addWidget(print);
        buttons_.insert(b.name, print);
        // The statistic and the name are copied into the click handlers, which therefore do not
        // depend on the table entry `b` after the loop.
        const auto statistic = b.run;
        connect(print, &QPushButton::clicked, this, [this, statistic, name = b.name] { run(statistic, false, name); });
        if (b.exports) {
            auto* xls = new QToolButton(page);
            xls->setIcon(ui::standardIcon(this, QStyle::SP_DialogSaveButton));
            xls->setObjectName(b.name + QStringLiteral("_xls"));
            xls->setToolTip(b.exportTooltip);
            xls->setFocusPolicy(Qt::NoFocus);
            line->addWidget(xls);
            buttons_.insert(xls->objectName(), xls);
            connect(xls, &QToolButton::clicked, this, [this, statistic, name = b.name] { run(statistic, true, name); });
        }
        line->addSpacing(8);
    }
    if (line)
        line->addStretch(1);
    // The rows of controls span columns 1 to 5, so column 6 takes the spare width, and the row
    // after the last one takes the spare height.
    g->setColumnStretch(6, 1);
    g->setRowStretch(row, 1);
}

void fmstatis::takeInputs() { takeInputs(pages_->currentIndex()); }

// Takes the single controls of all pages, but the employee range only from `page`. With 12 typed
// as pay centre on "Rok", reading the other page's copy would put its older value back over the
// 12.
void fmstatis::takeInputs(int page)
{
    statis& st = *logic_;
    st.chk_excel = excel_->isChecked();
    st.obd1 = obdobi_->vq_obdobi1->value();
    st.obd2 = obdobi_->vq_obdobi2->value();
    st.cslm1 = number(cslm1_);
    st.stav_prehl1 = prehl1_->currentIndex() + 1;
    st.id_sestava = sestavy_->currentData().toLongLong();
    st.rok = rok_->value();
    st.chk_akt = akt_->isChecked();
    st.obd3 = obd3_->value();
    st.stav_prac = stav_->value();
    st.cslm3 = number(cslm3_);
    st.stav_prehl3 = prehl3_->currentIndex() + 1;
    // The range of that page (the pages "Rok" and "12 měsíců" show the same inputs).
    if (page == 0)
        return;
    const Range& r = page == 2 ? mesiceRange_ : rokRange_;
    st.prac1 = r.prac1->number();
    // An emptied upper bound counts as 0, and vybran() then keeps no employee with a positive
    // number.
    st.prac2 = r.prac2->text().trimmed().isEmpty() ? 0 : r.prac2->number();
    st.vypls = number(r.vypls);
    st.nakls = number(r.nakls);
}

// Writes the range to both pages, so that they agree whichever was edited last. The interval's
// periods, the selected `sestavy` entry and the two check boxes are not written and keep their own
// state.
void fmstatis::refresh()
{
    const statis& st = *logic_;
    for (const Range* r : {&rokRange_, &mesiceRange_}) {
        r->prac1->setText(QString::number(st.prac1));
        r->prac2->setText(QString::number(st.prac2));
        r->vypls->setText(QString::number(st.vypls));
        r->nakls->setText(QString::number(st.nakls));
    }
    rok_->setValue(st.rok);
    obd3_->setValue(st.obd3);
    stav_->setValue(st.stav_prac);
    cslm1_->setText(QString::number(st.cslm1));
    cslm3_->setText(QString::number(st.cslm3));
    prehl1_->setCurrentIndex(st.stav_prehl1 - 1);
    prehl3_->setCurrentIndex(st.stav_prehl3 - 1);
}

void fmstatis::run(const std::function<bool(statis&, bool)>& statistic, bool exportXls, const QString& name)
{
    // The inputs are taken at each click, as edits on the page shown reach the `statis` otherwise
    // only when the page changes.
    takeInputs();
    const bool done = statistic(*logic_, exportXls);
    // A component statistic without its component puts the focus into the component box.
    if (!done && name.startsWith(QLatin1String("slozka1")) && logic_->cslm1 == 0)
        cslm1_->setFocus();
}

// The workbook written is an .xlsx package whichever type is offered, so a name without an
// extension gets ".xlsx".
QString fmstatis::chooseFile(const QString& prompt, const QString& button, const QString&)
{
    return ui::exportFileName(this, prompt, button, QStringLiteral("xlsx"), app().startFolder);
}

forms::WindowDeclaration fmstatisWindow()
{
    const QString code = QStringLiteral("FMSTATIS");
    // One picture per page.
    const auto page = [](int index) {
        // The index is captured by value because the returned function runs after page() has
        // ended. It gives null when the company or the window cannot be opened.
        return [index](forms::ScreenStage& s) -> QWidget* {
            if (!s.openCompany())
                return nullptr;
            auto* w = qobject_cast<fmstatis*>(forms::openRegistered(s, QStringLiteral("FMSTATIS")));
            if (!w)
                return nullptr;
            w->pages()->setCurrentIndex(index);
            return forms::frameOf(w);
        };
    };
    return forms::registryWindow<fmstatis>({code, QStringLiteral("Statistiky")},
                                           {{code, page(0)}, {code + QStringLiteral("_ROK"), page(1)},
                                            {code + QStringLiteral("_12"), page(2)}});
}

forms::WindowDeclarations statisticsWindows() { return {fmstatisWindow()}; }

}  // namespace dufo::outputs
