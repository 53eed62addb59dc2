// The payroll entry hub.
#include "monthly/ui/hub/fmvyplaty.h"

#include "monthly/ui/hub/declarations.h"

#include "monthly/hub/hub_tables.h"
#include "monthly/hub/sick_days.h"
#include "monthly/sql/portal_pay.h"
#include "monthly/standing/standing.h"
#include "platform/table/engine/session.h"
#include "platform/table/engine/workarea.h"
#include "platform/table/file/paths.h"
#include "platform/value/dates.h"
#include "forms/registry.h"
#include "forms/ui/desktop.h"
#include "vq_class/app_state.h"
#include "vq_class/ui/grid/vq_grid.h"
#include "vq_class/vq_proc.h"
#include "forms/ui/screen_stage.h"

#include <QApplication>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

namespace dufo::monthly {

namespace {

const QString kList = QStringLiteral("PRACZ");
const QString kTitle = QStringLiteral("Zadání a výpočet výplat");

qint64 ccisOf(WorkArea& a)
{
    return a.value(u"CCIS").value_or(Value()).integer();
}

const char* const kRetiredOff[] = {"Trvalé srážky pracovníka", "Stálé složky mzdy", "Stálé složky mezd   >   měsíční data",
                                   "Měsíční data   >   stálé složky mezd"};

}  // namespace

fmvyplaty::fmvyplaty(forms::Desktop& desktop, QWidget* parent) : frmchild(desktop, parent)
{
    setWindowTitle(kTitle);
    setHelpTopic(200);

    auto* strip = new QHBoxLayout;
    auto tool = [&](const QString& text, const QString& tip, auto action) {
        auto* b = new QToolButton(this);
        if (text.isEmpty())
            b->setIcon(style()->standardIcon(QStyle::SP_FileDialogContentsView));
        else
            b->setText(text);
        b->setToolTip(tip);
        b->setObjectName(tip);
        b->setFocusPolicy(Qt::NoFocus);
        connect(b, &QToolButton::clicked, this, action);
        strip->addWidget(b);
        buttons_ << b;
        return b;
    };
    tool({}, QStringLiteral("Oprava ůdajů o pracovníkovi"), [this] { registry(QStringLiteral("FMPRACEDIT"), true); });
    tool(QStringLiteral("Kalkulačka"), QStringLiteral("Mzdová kalkulačka"), [this] { registry(QStringLiteral("FMKALKUL"), false); });
    tool(QStringLiteral("Trv.srážky"), QStringLiteral("Trvalé srážky pracovníka"), [this] {
        if (!refusedForRetired())
            registry(QStringLiteral("FMTRVSRAZ"), true);
    });
    tool(QStringLiteral("Zadání"), QStringLiteral("Měsíční data"), [this] { edit(); });
    tool(QStringLiteral("Neschop."), QStringLiteral("Nemocenské dávky"), [this] { registry(QStringLiteral("FMNEMDATA"), true); });
    tool(QStringLiteral("Stále sl."), QStringLiteral("Stálé složky mzdy"), [this] {
        if (!refusedForRetired())
            registry(QStringLiteral("FMSTDATA"), true);
    });
    tool(QStringLiteral("Do měs.dat"), QStringLiteral("Stálé složky mezd   >   měsíční data"), [this] { kopie(true); });
    tool(QStringLiteral("Do st.složek"), QStringLiteral("Měsíční data   >   stálé složky mezd"), [this] { kopie(false); });
    tool(QStringLiteral("Tisk výplat"), QStringLiteral("Tisk výplat"), [this] { tiskVyplat(); });
    tool(QStringLiteral("S"), QStringLiteral("Zadání jedné složky"),
         [this] { modal(QStringLiteral("FMZADEJSL"), QStringLiteral("Zadání jedné složky")); });
    strip->addStretch(1);
    filtr_ = new QComboBox(this);
    filtr_->addItems({QStringLiteral("Aktivní"), QStringLiteral("Všichni")});
    filtr_->setObjectName(QStringLiteral("filtr"));
    filtr_->setFocusPolicy(Qt::NoFocus);
    strip->addWidget(filtr_);

    grid_ = new vq_grid(app().vq.get(), this);
    grid_->setObjectName(QStringLiteral("grid"));
    hint_ = new QLabel(QStringLiteral("F2 - oprava údajů   Enter - měsíční data     N - nemocenská     T - trvalé srážky     "
                                      "S - stálé složky mzdy     K - mzdová kalkulačka"),
                       this);
    auto* box = new QVBoxLayout(this);
    box->setContentsMargins(6, 6, 6, 6);
    box->addLayout(strip);
    box->addWidget(grid_, 1);
    box->addWidget(hint_);
    qApp->installEventFilter(this);
}

fmvyplaty::~fmvyplaty()
{
    qApp->removeEventFilter(this);
}

QToolButton* fmvyplaty::button(const QString& tip) const
{
    for (QToolButton* b : buttons_)
        if (b->toolTip() == tip)
            return b;
    return nullptr;
}

WorkArea* fmvyplaty::list()
{
    return session().area(kList);
}

bool fmvyplaty::usefiles()
{
    AppState& a = app();
    bool ok = true;
    openMissing(a, session(), hubTables(), &ok);
    if (!ok) {
        uklid();
        return false;
    }
    DataSession& s = session();
    if (s.area(QStringLiteral("PRAC"))->fieldIndex(u"K_ZAKL_DP") < 0) {
        a.vq->zprava({QStringLiteral("Nejprve spusťte opravu struktur!"), a.msgcap, ui::Icon::Information, ui::Buttons::Ok,
                      ui::Answer::Ok});
        uklid();
        return false;
    }
    s.area(QStringLiteral("STR"))->setOrder(QStringLiteral("SCIS"));
    s.area(QStringLiteral("SLM"))->setOrder(QStringLiteral("LCIS"));
    s.area(QStringLiteral("POJ"))->setOrder(QStringLiteral("JCIS"));
    s.area(QStringLiteral("POJZ"))->setOrder(QStringLiteral("JCIS"));
    s.area(QStringLiteral("PRAC"))->setOrder(QStringLiteral("CCIS"));
    WorkArea* dod = s.area(QStringLiteral("DOD"));
    refreshWorkingDays(a, *dod);
    const bool byName = dod->value(u"A_TRIDIT").value_or(Value(false)).logical();
    list()->setOrder(byName ? QStringLiteral("CPRI") : QStringLiteral("CCIS"));
    tridit = byName ? QStringLiteral("CPRI") : QStringLiteral("CCIS");
    s.select(kList);
    return true;
}

bool fmvyplaty::Init(const QList<Value>&)
{
    obdobi = app().obdobi;
    dat1 = period::firstDay(obdobi);
    dat2 = dat1.isValid() ? dat1.addDays(period::daysIn(obdobi) - 1) : QDate();
    prepoc();
    readPortal();

    WorkArea* p = list();
    grid_->setRecordSource(p);
    grid_->setColumnCount(14);
    const struct {
        const char* source;
        const char* caption;
        int width;
    } cols[] = {{"CSTR", "Stř.", 36},
                {"CCIS", "Číslo", 56},
                {"CPRI", "Příjmení", 130},
                {"CJME", "Jméno", 90},
                {"CDATZ", "Dat.nástupu", 82},
                {"CPOJ_TX", "Pojišťovna", 110},
                {"CPOM_TX", "Prac.poměr", 90},
                {"CZDAN_TX", "Zdanění", 80},
                {"CNEMOC", "Nemoc.", 52},
                {"CDOVOLM", "Dovol.(H)", 64},
                {"CODPRD", "Odpr.(D)", 60},
                {"CODPRH", "Odpr.(H)", 64},
                // HRUBA is the gross of the entered monthly rows (the notional bases' sum), not the
                // computed gross: percent supplements of the base entered without an amount and
                // hourly rows without hours make the two differ. The caption says which it is.
                {"TRANSFORM(HRUBA,'9999 999')", "Hrubá z měs.dat", 96},
                // A negative amount to pay is what the employee owes.
                {"IIF(K_VYPLATE<0,'dluží '+ALLTRIM(TRANSFORM(0-K_VYPLATE,'9999 999')),TRANSFORM(K_VYPLATE,'9999 999'))",
                 "K výplatě", 90}};
    for (int i = 0; i < 14; ++i)
        grid_->setColumn(i + 1, {QString::fromUtf8(cols[i].source), QString::fromUtf8(cols[i].caption), cols[i].width,
                                 i >= 8 ? 1 : 3, true, true, {}, {}});
    // the sortable columns' headers in dark blue
    for (int i = 0; i < 5; ++i)
        grid_->gridModel().setHeaderColour(i, QColor(0, 0, 139));
    grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid_->setRowColours([](WorkArea& a) {
        GridRowColours c;
        if (a.value(u"CVYR").value_or(Value(false)).logical())
            c.background = QColor(255, 210, 210);
        return c;
    });
    grid_->vyber = [this] {
        if (grid_->currentIndex().column() < 6)
            edit();
    };
    connect(grid_->horizontalHeader(), &QHeaderView::sectionClicked, this, &fmvyplaty::headerClicked);
    connect(grid_->selectionModel(), &QItemSelectionModel::currentChanged, this, [this] { nastav(); });
    filtr_->setCurrentIndex(0);
    setFilter(0);
    connect(filtr_, &QComboBox::currentIndexChanged, this, &fmvyplaty::setFilter);
    resize(QSize(1150, 540));
    setMinimumSize(QSize(760, 360));
    return true;
}

void fmvyplaty::prepoc()
{
    DataSession& s = session();
    WorkArea* prac = s.area(QStringLiteral("PRAC"));
    WorkArea* nem = s.area(QStringLiteral("NEMDATA"));
    if (prac && nem)
        dufo::prepoc(app(), *prac, *nem, obdobi);
}

void fmvyplaty::readPortal()
{
    AppState& a = app();
    if (!paths::resolveExisting(QStringLiteral("KERU.CFG"), a.startFolder))
        return;
    if (a.vq->zprava({QStringLiteral("Chcete na výplatní pásky tisknout hodnocení z webového portálu?"),
                      QStringLiteral("Dotaz ..."), ui::Icon::Question, ui::Buttons::YesNo, ui::Answer::No}) != ui::Answer::Yes)
        return;
    if (WorkArea* prac = session().area(QStringLiteral("PRAC")))
        nactiPortal(a, session(), *prac, obdobi);
}

void fmvyplaty::headerClicked(int section)
{
    WorkArea* p = list();
    if (!p)
        return;
    if (section == 2) {
        const qint64 at = p->recno();
        p->setOrder(QStringLiteral("CPRI"));
        p->go(at);
        grid_->gridModel().reload();
        grid_->refresh();
    } else if (section == 0 || section == 1 || section == 3 || section == 4) {
        grid_->reorder(section, true);
        if (section == 0)
            tridit = QStringLiteral("CSTR");
        else if (section == 1)
            tridit = QStringLiteral("CCIS");
    }
}

void fmvyplaty::setFilter(int index)
{
    WorkArea* p = list();
    if (!p)
        return;
    setHubFilter(*p, index == 1);
    p->goTop();
    obnov();
    grid_->setFocus();
}

void fmvyplaty::obnov()
{
    if (isReleased() || !list())
        return;
    grid_->gridModel().reload();
    grid_->refresh();
    nastav();
}

void fmvyplaty::Activate()
{
    if (WorkArea* p = list())
        p->refresh();
    obnov();
    grid_->setFocus();
}

void fmvyplaty::Release()
{
    AppState& a = app();
    if (WorkArea* p = list(); p && !p->eof())
        a.aktiv_p = ccisOf(*p);
    closingRun(a, session());
}

qint64 fmvyplaty::skok(int direction)
{
    WorkArea* p = list();
    if (!p)
        return 0;
    const qint64 n = dufo::skok(*p, direction);
    // the list keeps showing its first or last row
    if (n == 0 && p->bof())
        p->goTop();
    else if (n == 0 && p->eof())
        p->goBottom();
    grid_->refresh();
    nastav();
    return n;
}

bool fmvyplaty::listEmpty()
{
    WorkArea* p = list();
    return !p || p->eof();
}

bool fmvyplaty::currentRetired()
{
    WorkArea* p = list();
    return p && isRetired(*p);
}

bool fmvyplaty::refusedForRetired()
{
    if (!currentRetired())
        return false;
    app().vq->zprava({QStringLiteral("Vyřazený pracovník !"), app().msgcap, ui::Icon::Stop, ui::Buttons::Ok, ui::Answer::Ok});
    return true;
}

void fmvyplaty::nastav()
{
    const bool retired = currentRetired();
    for (const char* tip : kRetiredOff)
        if (QToolButton* b = button(QString::fromUtf8(tip)))
            b->setEnabled(!retired);
}

void fmvyplaty::kopie(bool toMonthly)
{
    if (listEmpty() || refusedForRetired())
        return;
    AppState& a = app();
    // the copy closes and reopens its table in the hub's session
    const int keep = a.vq->vratds();
    a.vq->nastavds(Value(dataSession()));
    if (toMonthly)
        standing::doMesDat(a);
    else
        standing::doStSlozek(a);
    a.vq->nastavds(Value(keep));
    obnov();
    grid_->setFocus();
}

void fmvyplaty::registry(const QString& code, bool needsRow)
{
    WorkArea* p = list();
    const bool row = !listEmpty();
    if (needsRow && !row)
        return;
    forms::frm_reg(desktop(), Value(code), row ? Value(Decimal(ccisOf(*p))) : Value());
}

void fmvyplaty::modal(const QString& code, const QString& title, const Value& argument)
{
    app().shared_datasession = dataSession();
    if (!desktop().hasWindow(code)) {
        app().vq->zprava({QStringLiteral("Okno „%1“ (%2) zatím není k dispozici.").arg(title, code), title,
                          ui::Icon::Information, ui::Buttons::Ok, ui::Answer::Ok});
        return;
    }
    desktop().openModal(code, {argument}, this);
}

void fmvyplaty::edit()
{
    registry(QStringLiteral("FMMESDATA"), true);
}

void fmvyplaty::tiskVyplat()
{
    AppState& a = app();
    bool ok = true;
    openMissing(a, session(), printTables(), &ok);
    if (ok) {
        a.lcis_9999 = 0;
        modal(QStringLiteral("FMTISKV"), QStringLiteral("Tisk výplat"), Value(tridit));
    }
    afterPrint(a, session());
    if (WorkArea* p = list(); p && !p->eof())
        p->refresh();
    obnov();
    grid_->setFocus();
}

bool fmvyplaty::eventFilter(QObject* watched, QEvent* event)
{
    QWidget* w = keyTarget(watched, event);
    if (!w)
        return false;
    auto* key = static_cast<QKeyEvent*>(event);
    if (qobject_cast<QLineEdit*>(w))
        return false;
    switch (key->key()) {
    case Qt::Key_Escape:
        release_form();
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        edit();
        return true;
    case Qt::Key_F2:
        registry(QStringLiteral("FMPRACEDIT"), true);
        return true;
    case Qt::Key_N:
        registry(QStringLiteral("FMNEMDATA"), true);
        return true;
    case Qt::Key_K:
        registry(QStringLiteral("FMKALKUL"), false);
        return true;
    case Qt::Key_T:
        if (!refusedForRetired())
            registry(QStringLiteral("FMTRVSRAZ"), true);
        return true;
    case Qt::Key_S:
        if (!refusedForRetired())
            registry(QStringLiteral("FMSTDATA"), true);
        return true;
    case Qt::Key_Delete:
        refusedForRetired();
        return true;
    default:
        return false;
    }
}

forms::WindowDeclaration fmvyplatyWindow()
{
    const QString code = QStringLiteral("FMVYPLATY");
    return forms::registryWindow<fmvyplaty>({code, QStringLiteral("Zadání a výpočet výplat")},
                                            {forms::frameScreen(code)});
}

forms::WindowDeclarations hubWindows()
{
    return {fmvyplatyWindow()};
}

}  // namespace dufo::monthly
