/*
 * Shows one employee's wage rows of the month with the information panel and three totals, and
 * turns buttons and keys into operations on the MonthlyData object it owns. Opening runs
 * usefiles() and then Init(), which loads the employee and binds the grid to the loaded rows. An
 * operation typically checks that entry is allowed, lets MonthlyData or a row dialog make the
 * change and ends in refreshView(), which redraws from MonthlyData. Dialogs reach the rows through
 * the data session number put into the shared application state. Stepping to another employee
 * keeps the window and replaces its data and title.
 */
#include "monthly/ui/mesdata/fmmesdata.h"

#include "forms/ui/escape.h"
#include "monthly/ui/mesdata/declarations.h"
#include "monthly/mesdata/monthly_data.h"
#include "monthly/mesdata/payslip.h"
#include "monthly/ui/entry/fmslozka.h"
#include "monthly/ui/info/month_info_panel.h"
#include "payroll/tables/prac_tables.h"
#include "platform/table/engine/session.h"
#include "platform/table/engine/workarea.h"
#include "forms/frm_admin.h"
#include "forms/ui/desktop.h"
#include "vq_class/app_state.h"
#include "vq_class/ui/grid/vq_grid.h"
#include "vq_class/vq_proc.h"
#include "forms/ui/screen_stage.h"
#include "platform/ui/standard_icons.h"

#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

namespace dufo::mesdata {

namespace {

// Both titles serve as lookup keys in the window registry, not just as captions. The standing
// components window builds the same text plus the employee number to find this window, and skok()
// finds the hub by the second one, so a changed wording must change in all these places.
const QString kTitle = QStringLiteral("Měsíční data pracovníka ");
const QString kHubTitle = QStringLiteral("Zadání a výpočet výplat");

// Makes a tool button with either a picture or a text: SP_CustomBase stands for "no picture", and
// with a picture the text argument is ignored. The tip doubles as object name, so rewording a tip
// also renames the button. Without focus, a click leaves the keyboard in the grid.
QToolButton* tool(QWidget* parent, const QString& text, const QString& tip, QStyle::StandardPixmap picture = QStyle::SP_CustomBase)
{
    auto* b = new QToolButton(parent);
    b->setToolTip(tip);
    b->setObjectName(tip);
    b->setFocusPolicy(Qt::NoFocus);
    if (picture != QStyle::SP_CustomBase) {
        b->setIcon(ui::standardIcon(parent, picture));
        b->setAccessibleName(tip);
    } else {
        b->setText(text);
    }
    return b;
}

QLabel* amountLabel(QWidget* parent, const char* name)
{
    auto* l = new QLabel(parent);
    l->setObjectName(QString::fromLatin1(name));
    l->setFrameShape(QFrame::StyledPanel);
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    l->setMinimumWidth(90);
    l->setFocusPolicy(Qt::NoFocus);
    return l;
}

}  // namespace

QString amountBox(const Decimal& d)
{
    // Rounding to no decimals first means that a dot in the formatted text can only be a thousands
    // separator: 1234567 becomes "1.234.567" and then "1 234 567".
    QString s = d.round(0).format(0, true);
    s.replace(QLatin1Char('.'), QLatin1Char(' '));
    return s;
}

fmmesdata::fmmesdata(forms::Desktop& desktop) : frmchild(desktop), data_(std::make_unique<MonthlyData>(app(), session()))
{
    setWindowTitle(kTitle);
    setHelpTopic(102);
    name_ = new QLabel(this);
    name_->setObjectName(QStringLiteral("jmeno"));
    QFont bold = name_->font();
    bold.setBold(true);
    name_->setFont(bold);
    dnaz_ = new QLabel(this);
    dnaz_->setObjectName(QStringLiteral("dnaz"));

    auto* strip = new QHBoxLayout;
    strip->setSpacing(2);
    // The window is the context object of the connection, so the action, which captures the
    // window, is dropped together with it.
    auto add = [&](QToolButton* b, auto&& action) {
        connect(b, &QToolButton::clicked, this, action);
        strip->addWidget(b);
        return b;
    };
    add(tool(this, {}, QStringLiteral("Upravit položku"), QStyle::SP_FileDialogDetailedView), [this] {
        // edit() turns a request on an empty list into a new row; the button stops before that,
        // while Enter and the grid's own choice do not.
        if (WorkArea* r = data_->rows(); r && rowCount(*r) > 0)
            edit(false);
    });
    add(tool(this, {}, QStringLiteral("Nová položka"), QStyle::SP_FileDialogNewFolder), [this] { edit(true); });
    add(tool(this, {}, QStringLiteral("Smazat složku z měsíčních dat"), QStyle::SP_TrashIcon), [this] { smazat(); });
    add(tool(this, {}, QStringLiteral("Vyplnit položky hromadně"), QStyle::SP_FileDialogListView), [this] { vyplnovacka(); });
    add(tool(this, QStringLiteral("Do st.složek"), QStringLiteral("Uložit měsíční data do stálých složek mezd pracovníka")),
        [this] { doStSlozek(); });
    add(tool(this, QStringLiteral("Kalkulačka"), QStringLiteral("Mzdová klakulačka")), [this] { open("FMKALKUL"); });
    add(tool(this, QStringLiteral("Neschop."), QStringLiteral("Zadání dočasných pracovních neschopností")),
        [this] { open("FMNEMDATA"); });
    add(tool(this, QStringLiteral("Trv.srážky"), QStringLiteral("Trvalé srážky pracovníka")), [this] { open("FMTRVSRAZ"); });
    add(tool(this, QStringLiteral("Opravit st.složky"), QStringLiteral("Stálé složky mzdy")), [this] { open("FMSTDATA"); });
    add(tool(this, {}, QStringLiteral("Tisk výplatní pásky"), QStyle::SP_DialogSaveButton), [this] { payslip(); });
    add(tool(this, {}, QStringLiteral("Údaje o pracovníkovi"), QStyle::SP_FileDialogInfoView), [this] { open("FMPRACEDIT"); });
    add(tool(this, {}, QStringLiteral("Přesun položky nahoru"), QStyle::SP_ArrowUp), [this] { presun(1); });
    add(tool(this, {}, QStringLiteral("Přesun položky dolu"), QStyle::SP_ArrowDown), [this] { presun(2); });
    strip->addStretch(1);
    add(tool(this, QStringLiteral("zpět"), QStringLiteral("zpět")), [this] { skok(0); });
    add(tool(this, QStringLiteral("další"), QStringLiteral("další")), [this] { skok(1); });

    grid_ = new vq_grid(app().vq.get(), this);
    grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid_->setMinimumWidth(730);
    grid_->vyber = [this] { edit(false); };
    connect(grid_->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int section) {
        // Section 0 is the component number, the first column set in Init(). The view is redrawn
        // only when the sort reports success.
        if (section == 0 && data_->sortByComponent())
            refreshView();
    });

    info_ = new info::MonthInfoPanel(this);
    info_->setMaximumWidth(410);
    connect(info_->fillButton(), &QToolButton::clicked, this, [this] { doplnit(); });

    s400_ = amountLabel(this, "s400");
    s600_ = amountLabel(this, "s600");
    k_vyplate_ = amountLabel(this, "k_vyplate");
    auto* amounts = new QGridLayout;
    amounts->addWidget(new QLabel(QStringLiteral("Hrubá mzda:"), this), 0, 0);
    amounts->addWidget(s400_, 0, 1);
    amounts->addWidget(new QLabel(QStringLiteral("Čistá mzda:"), this), 1, 0);
    amounts->addWidget(s600_, 1, 1);
    amounts->addWidget(new QLabel(QStringLiteral("K výplatě:"), this), 2, 0);
    amounts->addWidget(k_vyplate_, 2, 1);

    auto* side = new QVBoxLayout;
    side->addWidget(info_, 1);
    side->addLayout(amounts);

    auto* middle = new QHBoxLayout;
    auto* left = new QVBoxLayout;
    left->addWidget(grid_, 1);
    left->addWidget(new QLabel(QStringLiteral("Složky mzdy:     Mezerník - vyplnit     Enter - upravit     F3 - nová     "
                                              "Del - smazat     Ctrl+šipka - přesunout"),
                               this));
    middle->addLayout(left, 1);
    middle->addLayout(side);

    auto* head = new QHBoxLayout;
    head->addWidget(name_);
    head->addSpacing(20);
    head->addWidget(dnaz_, 1);

    auto* box = new QVBoxLayout(this);
    box->setContentsMargins(6, 6, 6, 6);
    box->addLayout(head);
    box->addLayout(strip);
    box->addLayout(middle, 1);
    box->addWidget(new QLabel(QStringLiteral("Esc - konec     F2 - údaje pracovníka     N - nemocenská     T - trvalé srážky     "
                                             "S - stálé složky     K - kalkulačka"),
                              this));
    // The filter sits on the application, so it sees keys whichever child has the focus, but also
    // keys meant for other windows; keyTarget() sorts those out in eventFilter().
    qApp->installEventFilter(this);
    forms::onEscape(*this, [this] { release_form(); }, forms::EscapeOrder::WindowFirst);
}

fmmesdata::~fmmesdata()
{
    qApp->removeEventFilter(this);
}

bool fmmesdata::usefiles()
{
    // A failed opening cleans up what was opened so far before the window is refused.
    if (!data_->usefiles()) {
        uklid();
        return false;
    }
    return true;
}

bool fmmesdata::Init(const QList<Value>& params)
{
    const qint64 ccis = params.isEmpty() ? 0 : params.first().number().toInt64();
    setCaption(kTitle + QString::number(ccis));
    data_->semafor = false;
    app().lcis_9999 = 0;
    // The grid is bound only after this succeeds, because rows() is the cursor loaded here. On
    // failure the window does not open.
    if (!data_->nacti_prac(ccis))
        return false;
    grid_->setRecordSource(data_->rows());
    grid_->setColumnCount(10);
    const QString a = QStringLiteral("mesdatap.");
    const struct {
        const char* field;
        const char* caption;
        int width;
    } columns[] = {
        {"dslm", "Číslo", 45}, {"dsln", "Název", 170}, {"dtyp", "Typ", 35}, {"datod", "Datum od", 75},
        {"datdo", "Datum do", 75}, {"ddnu", "Dnů", 45}, {"dhod", "Hodin", 55}, {"dcena", "Kč/čas", 70},
        {"dproc", "Proc.", 45}, {"dcastka_v", "Částka", 80},
    };
    int n = 1;
    // Grid columns count from 1, whereas the header sections tested in the constructor count from
    // 0.
    for (const auto& c : columns)
        grid_->setColumn(n++, {a + QString::fromLatin1(c.field), QString::fromUtf8(c.caption), c.width, 3, true, true, {}, {}});
    resize(1160, 520);
    // The opening size is also the smallest one, raised where the layout needs more: a hint of
    // 1200 x 480 gives a minimum of 1200 x 520.
    setMinimumSize(size().expandedTo(minimumSizeHint()));
    refreshView();
    grid_->setFocus();
    return true;
}

void fmmesdata::Activate()
{
    // The windows opened from here can change the employee's data, so coming back brings the data
    // up to date before it is drawn.
    data_->activate();
    refreshView();
    grid_->setFocus();
}

void fmmesdata::iprac(const Value& employee)
{
    // A null value means the employee shown. Any other number is ignored: with employee 12 in the
    // window, a call for 15 leaves it untouched, and so does 0.
    const qint64 n = employee.isNull() ? data_->pracX() : qint64(employee.number().toInt64());
    if (n == 0 || n != data_->pracX())
        return;
    data_->nacti_prac(n);
    refreshView();
}

void fmmesdata::refreshView()
{
    // Only reads what MonthlyData holds, so changes have to be made before the call. The grid
    // model is reloaded before the grid repaints, otherwise it would draw the old rows.
    name_->setText(data_->nameText());
    dnaz_->setText(data_->dnaz().trimmed());
    s400_->setText(amountBox(data_->prac().S400));
    s600_->setText(amountBox(data_->prac().S600));
    k_vyplate_->setText(amountBox(data_->prac().k_vyplate));
    info_->display(data_->month());
    grid_->gridModel().reload();
    grid_->refresh();
}

void fmmesdata::edit(bool isNew)
{
    // Runs the row dialog over the current row, or over a new one when asked or when the cursor
    // stands on no row. New rows are entered in series: the dialog comes back after each saved row
    // until one is not saved or the dialog sets konecX. Changing an existing row takes one pass.
    if (data_->entryRefused())
        return;
    WorkArea* r = data_->rows();
    if (!r)
        return;
    if (r->eof() || r->bof() || rowCount(*r) == 0)
        isNew = true;
    for (;;) {
        app().shared_datasession = dataSession();
        data_->seekEmployee();
        // Built afresh in each pass, so the dialog gets the average of the month as it is after
        // the last saved row, and konecX starts as false again.
        entry::SlozkaContext c{data_->month().pruh, data_->dat1, false};
        const bool saved = entry::runFmslozka(app(), isNew, false, c);
        if (saved)
            data_->afterEdit(isNew);
        refreshView();
        if (!isNew || c.konecX || !saved)
            break;
        // Only a series of new rows gets here. The texts are renewed after the redraw above, so
        // the panel is shown once more before the next dialog.
        data_->texty();
        info_->display(data_->month());
    }
    grid_->setFocus();
}

void fmmesdata::vyplnovacka()
{
    // Works on existing rows, so an empty list or a refused entry ends it at once. The rows are
    // stored only when the dialog reports success, but the view is redrawn either way.
    WorkArea* r = data_->rows();
    if (!r || rowCount(*r) == 0 || data_->entryRefused())
        return;
    app().shared_datasession = dataSession();
    data_->seekEmployee();
    entry::SlozkaContext c{data_->month().pruh, data_->dat1, false};
    if (entry::runFmslozky(app(), c))
        data_->uloz();
    refreshView();
}

void fmmesdata::smazat()
{
    data_->smazat();
    refreshView();
    grid_->setFocus();
}

void fmmesdata::presun(int action)
{
    // 1 moves the row up and 2 down, the values sent by the arrow buttons and by Ctrl with an
    // arrow key.
    if (data_->presun(action))
        refreshView();
}

void fmmesdata::doplnit()
{
    data_->doplnit();
    refreshView();
}

void fmmesdata::doStSlozek()
{
    data_->doStSlozek();
}

void fmmesdata::payslip()
{
    // Hands over this window's data session first, so that printing works on its tables and not on
    // those of another window.
    app().vq->nastavds(Value(dataSession()));
    tiskPasky(app(), session(), data_->pracX());
    refreshView();
}

void fmmesdata::open(const char* code)
{
    forms::frm_reg(desktop(), Value(QString::fromLatin1(code)), Value(Decimal(data_->pracX())));
}

void fmmesdata::skok(int direction)
{
    // Moves the window to the next (1) or previous (0) employee of the hub's list. The current
    // month is computed before leaving, so it happens even when the step then fails. Without an
    // open hub there is no list to follow and the window just stays.
    data_->vypocet();
    data_->semafor = false;
    forms::frm_admin* forms = app().frm_app;
    const int slot = forms ? forms->index(kHubTitle) : 0;
    QObject* hub = slot > 0 ? dynamic_cast<QObject*>(forms->form(slot)) : nullptr;
    if (!hub) {
        refreshView();
        return;
    }
    qint64 next = 0;
    // Called by name, so this library does not depend on the hub's class. The name, the int
    // argument and the qint64 result must match the hub's invokable method exactly, or the call
    // fails, which closes the window just as the end of the list (0) does.
    if (!QMetaObject::invokeMethod(hub, "skok", Qt::DirectConnection, Q_RETURN_ARG(qint64, next), Q_ARG(int, direction))
        || next == 0) {
        release_form();
        return;
    }
    WorkArea* prac = session().area(QStringLiteral("PRAC"));
    if (!prac || !seekInTag(*prac, QStringLiteral("CCIS"), Value(Decimal(next)))) {
        release_form();
        return;
    }
    const QString title = kTitle + QString::number(next);
    // Must come before the retitling below, after which the search would find this window itself.
    // If the other employee already has a window, this one closes instead of making a second with
    // the same title.
    if (forms->index(title) > 0) {
        app().vq->wait(QStringLiteral("Okno již existuje"), 1000);
        release_form();
        return;
    }
    // The registry has to learn the new title as well as the caption, or a lookup by title would
    // still find this window under the employee just left.
    forms->retitle(this, title);
    setCaption(title);
    data_->nacti_prac(next);
    refreshView();
}

bool fmmesdata::eventFilter(QObject* watched, QEvent* event)
{
    QWidget* w = keyTarget(watched, event);
    // Returning false passes the event on. The cast below is unchecked and relies on keyTarget()
    // giving a widget for key events only.
    if (!w)
        return false;
    auto* k = static_cast<QKeyEvent*>(event);
    const bool ctrl = k->modifiers() & Qt::ControlModifier;
    switch (k->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter: edit(false); return true;
    case Qt::Key_Space: vyplnovacka(); return true;
    case Qt::Key_F2: open("FMPRACEDIT"); return true;
    case Qt::Key_F3: edit(true); return true;
    case Qt::Key_Delete: smazat(); return true;
    case Qt::Key_H:
    case Qt::Key_N: open("FMNEMDATA"); return true;
    case Qt::Key_K: open("FMKALKUL"); return true;
    case Qt::Key_T: open("FMTRVSRAZ"); return true;
    case Qt::Key_S: open("FMSTDATA"); return true;
    case Qt::Key_Up:
        if (ctrl) {
            presun(1);
            return true;
        }
        // Without Ctrl the arrow goes on to the grid, which moves between rows with it.
        return false;
    case Qt::Key_Down:
        if (ctrl) {
            presun(2);
            return true;
        }
        return false;
    default: return false;
    }
}

// The monthly data of employee 1.
forms::WindowDeclaration fmmesdataWindow()
{
    const QString code = QStringLiteral("FMMESDATA");
    return forms::registryWindow<fmmesdata>(
        {code, QStringLiteral("Měsíční data pracovníka "), forms::TitleRule::First, forms::PassedOn::First},
        {forms::mainWindowScreen(code, 10, 10, {}, {Value(Decimal(1))})});
}

forms::WindowDeclarations mesdataWindows()
{
    return {fmmesdataWindow()};
}

}  // namespace dufo::mesdata
