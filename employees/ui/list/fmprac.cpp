// The employee list.
#include "employees/ui/list/fmprac.h"

#include "employees/ui/list/declarations.h"

#include "employees/list/employee_list.h"
#include "employees/ui/card/fmpracedit.h"
#include "employees/ui/list/fmvyrad.h"
#include "employees/ui/lists/fmpract.h"
#include "platform/table/engine/session.h"
#include "platform/table/engine/workarea.h"
#include "forms/ui/desktop.h"
#include "forms/ui/pickers/fmnew.h"
#include "forms/ui/screen_stage.h"
#include "vq_class/app_state.h"
#include "vq_class/ui/controls/vq_gtbox.h"
#include "vq_class/ui/dochaz/buttons.h"
#include "vq_class/ui/grid/vq_grid.h"
#include "vq_class/vq_proc.h"

#include <QApplication>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

namespace dufo::employees {

namespace {

const QString kPrac = QStringLiteral("PRAC");

// The row's employee number.
qint64 ccisOf(WorkArea& a)
{
    return a.value(u"CCIS").value_or(Value()).integer();
}

}  // namespace

fmprac::fmprac(forms::Desktop& desktop, QWidget* parent) : frmchild(desktop, parent)
{
    setWindowTitle(QStringLiteral("Pracovníci"));
    setHelpTopic(110);

    auto* strip = new QHBoxLayout;
    auto tool = [&](const QString& text, const QString& tip, QStyle::StandardPixmap icon, auto action) {
        auto* b = new QToolButton(this);
        if (text.isEmpty())
            b->setIcon(style()->standardIcon(icon));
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
    tool({}, QStringLiteral("Oprava ůdajů o pracovníkovi"), QStyle::SP_FileDialogContentsView, [this] { edit(); });
    tool({}, QStringLiteral("Nový pracovník"), QStyle::SP_FileIcon, [this] { novy(); });
    tool({}, QStringLiteral("Vyřadit pracovníka ze seznamu aktivních"), QStyle::SP_TrashIcon, [this] { vyrad(); });
    tool({}, QStringLiteral("Tisk pracovníků"), QStyle::SP_FileDialogDetailedView, [this] {
        // a modal dialog in the list's session, sorted as the list is
        WorkArea* p = prac();
        const QString order = p && !p->order().isEmpty() ? p->order() : QStringLiteral("CCIS");
        app().shared_datasession = dataSession();
        fmpract(app(), order, this).run();
        grid_->setFocus();
    });
    tool(QStringLiteral("Kalkulačka"), QStringLiteral("Mzdová kalkulačka"), QStyle::SP_CustomBase,
         [this] { registry(QStringLiteral("FMKALKUL"), false); });
    tool(QStringLiteral("Trv.srážky"), QStringLiteral("Trvalé srážky pracovníka"), QStyle::SP_CustomBase, [this] {
        if (!refusedForRetired())
            registry(QStringLiteral("FMTRVSRAZ"), true);
    });
    tool(QStringLiteral("Neschop."), QStringLiteral("Nemocenské dávky"), QStyle::SP_CustomBase,
         [this] { registry(QStringLiteral("FMNEMDATA"), true); });
    tool(QStringLiteral("Stálé sl."), QStringLiteral("Stálé složky mzdy"), QStyle::SP_CustomBase, [this] {
        if (!refusedForRetired())
            registry(QStringLiteral("FMSTDATA"), true);
    });
    tool(QStringLiteral("Do měs.dat"), QStringLiteral("Nahrát stálé složky mezd do měsíčních dat"), QStyle::SP_CustomBase,
         [this] { doMesicnichDat(); });
    {
        // the attendance library's button: caption with its picture
        auto* b = new dochaz::cmdbutton(QStringLiteral(" Benefit"), QStyle::SP_FileDialogInfoView, this);
        const QString tip = QStringLiteral("Nastavení výše benefitů pracovníkům pro jednotlivé roky.");
        b->setToolTip(tip);
        b->setObjectName(tip);
        b->setFocusPolicy(Qt::NoFocus);
        connect(b, &QAbstractButton::clicked, this, [this] {
            grid_->setFocus();
            forms::frm_reg(this->desktop(), Value(QStringLiteral("FMBENLIMPR")));
        });
        strip->addWidget(b);
        buttons_ << b;
    }
    prum_ = tool(QStringLiteral("Prům."), QStringLiteral("Zadání průměrů pracovníka pro nemocenské"), QStyle::SP_CustomBase,
                 [this] { registry(QStringLiteral("FMPRNEM"), true); });
    tool(QStringLiteral("Doch."), QStringLiteral("Zadání pracovníka  z docházky"), QStyle::SP_CustomBase,
         [this] { dochazka(); });
    tool(QStringLiteral("ZP př./odhl."), QStringLiteral("Přihlášky / odhlášky zaměstnance k zdravotnímu pojištění"),
         QStyle::SP_CustomBase, [this] { notYet(QStringLiteral("Přihlášky / odhlášky k zdravotnímu pojištění")); });
    strip->addStretch(1);
    filtr_ = new QComboBox(this);
    filtr_->addItems({QStringLiteral("Aktivní"), QStringLiteral("Všichni")});
    filtr_->setObjectName(QStringLiteral("filtr"));
    strip->addWidget(filtr_);
    connect(filtr_, &QComboBox::currentIndexChanged, this, &fmprac::setFilter);

    grid_ = new vq_grid(app().vq.get(), this);
    grid_->setObjectName(QStringLiteral("grid"));
    hint_ = new QLabel(QStringLiteral("Enter, F2 - oprava údajů    F3 - zařadit     Del - vyřadit    N - nemocenská     "
                                      "T - trvalé srážky     S - stálé složky mzdy     K - kalkulačka"),
                       this);
    auto* box = new QVBoxLayout(this);
    box->setContentsMargins(6, 6, 6, 6);
    box->addLayout(strip);
    box->addWidget(grid_, 1);
    box->addWidget(hint_);
    qApp->installEventFilter(this);
}

fmprac::~fmprac()
{
    qApp->removeEventFilter(this);
}

QAbstractButton* fmprac::button(const QString& tip) const
{
    for (QAbstractButton* b : buttons_)
        if (b->toolTip() == tip)
            return b;
    return nullptr;
}

WorkArea* fmprac::prac()
{
    return session().area(kPrac);
}

bool fmprac::usefiles()
{
    AppState& a = app();
    const std::pair<const char*, const char*> tables[] = {{"DOD", "DOD"},   {"POJ", "POJ"},     {"DETI", "DETI"},
                                                          {"PRAC", "PRAC"}, {"OPRAC", "OPRAC"}, {"PRAC0", "PRAC"},
                                                          {"PRAC_CSSZ", "PRAC_CSSZ"}};
    for (const auto& [alias, file] : tables)
        if (!vquse(a, QString::fromLatin1(alias), QString::fromLatin1(file), false, false, false, true)) {
            uklid();
            return false;
        }
    WorkArea* p = prac();
    if (p->fieldIndex(u"CPOM_TX") < 0) {
        a.vq->zprava({QStringLiteral("Proveďte opravu struktur !"), a.msgcap, ui::Icon::Exclamation, ui::Buttons::Ok,
                      ui::Answer::Ok});
        uklid();
        return false;
    }
    QString error;
    if (!obnovTexty(*p, *session().area(QStringLiteral("POJ")), &error))
        a.vq->chyba(1, error, QStringLiteral("FMPRAC.USEFILES"));
    const bool byName = session().area(QStringLiteral("DOD"))->value(u"A_TRIDIT").value_or(Value(false)).logical();
    p->setOrder(byName ? QStringLiteral("CPRI") : QStringLiteral("CCIS"));
    session().area(QStringLiteral("PRAC0"))->setOrder(QStringLiteral("CCIS"));
    session().select(kPrac);
    return true;
}

bool fmprac::Init(const QList<Value>&)
{
    WorkArea* p = prac();
    grid_->setRecordSource(p);
    grid_->setColumnCount(11);
    const struct {
        const char* field;
        const char* caption;
        int width;
        bool readOnly;
    } cols[] = {{"CSTR", "Stř.", 40, true},          {"CCIS", "Číslo", 60, true},
                {"CPRI", "Příjmení", 150, true},     {"CJME", "Jméno", 100, true},
                {"CDATZ", "Dat. vstupu", 80, true},  {"CPOJ_TX", "Pojišťovna", 120, true},
                {"CPOM_TX", "Prac.poměr", 90, true}, {"CZDAN_TX", "Zdanění", 80, true},
                {"CNEMOC", "Nemoc.", 55, true},      {"CLINKY", "Linka", 50, false},
                {"AGENTURA", "Agentura", 65, false}};
    for (int i = 0; i < 11; ++i)
        grid_->setColumn(i + 1, {QString::fromLatin1(cols[i].field), QString::fromUtf8(cols[i].caption), cols[i].width, 3,
                                 true, cols[i].readOnly, {}, {}});
    grid_->setRowColours([](WorkArea& a) {
        GridRowColours c;
        if (a.value(u"CVYR").value_or(Value(false)).logical())
            c.background = QColor(255, 210, 210);
        return c;
    });
    grid_->onSearch = gridSearch(app().vq.get(), [this] { grid_->refresh(); });
    grid_->vyber = [this] { edit(); };
    connect(grid_->horizontalHeader(), &QHeaderView::sectionClicked, this, &fmprac::headerClicked);
    connect(grid_->selectionModel(), &QItemSelectionModel::currentChanged, this, [this] { nastav(); });
    prum_->setVisible(session().area(QStringLiteral("DOD"))->value(u"ZADAT_ZAKL").value_or(Value(false)).logical());
    filtr_->setCurrentIndex(0);
    setFilter(0);
    design_ = QSize(940, 520);
    resize(design_);
    setMinimumSize(minimumSizeHint().expandedTo(QSize(700, 360)));
    return true;
}

void fmprac::headerClicked(int section)
{
    WorkArea* p = prac();
    if (!p)
        return;
    if (section == 2) {
        p->setOrder(QStringLiteral("CPRI"));
        grid_->gridModel().reload();
        grid_->refresh();
    } else if (section == 0 || section == 1 || section == 3 || section == 4) {
        grid_->reorder(section, true);
    }
}

void fmprac::setFilter(int index)
{
    WorkArea* p = prac();
    if (!p)
        return;
    if (index == 0)
        p->setFilter([](WorkArea& a) { return !a.value(u"CVYR").value_or(Value(false)).logical(); });
    else
        p->clearFilter();
    p->goTop();
    obnov();
    grid_->setFocus();
}

void fmprac::obnov()
{
    if (isReleased() || !prac())
        return;
    grid_->gridModel().reload();
    grid_->refresh();
    nastav();
}

void fmprac::Activate()
{
    obnov();
    grid_->setFocus();
}

void fmprac::Release()
{
    if (WorkArea* p = prac(); p && !p->eof())
        app().aktiv_p = ccisOf(*p);
}

bool fmprac::currentRetired()
{
    WorkArea* p = prac();
    return p && !p->eof() && p->value(u"CVYR").value_or(Value(false)).logical();
}

bool fmprac::refusedForRetired()
{
    if (!currentRetired())
        return false;
    app().vq->zprava({QStringLiteral("Vyřazený pracovník !"), app().msgcap, ui::Icon::Stop, ui::Buttons::Ok, ui::Answer::Ok});
    return true;
}

void fmprac::nastav()
{
    const bool retired = currentRetired();
    for (const char* tip : {"Vyřadit pracovníka ze seznamu aktivních", "Trvalé srážky pracovníka", "Stálé složky mzdy",
                            "Nahrát stálé složky mezd do měsíčních dat"})
        if (QAbstractButton* b = button(QString::fromUtf8(tip)))
            b->setEnabled(!retired);
}

void fmprac::dochazka()
{
    importWorkers(app(), session(), [this](ImportedWorker& w) { return fmpracedit::runImported(desktop(), w, this); },
                  importOptions);
    app().vq->nastavds(Value(dataSession()));
    // Active employees again, the new rows shown.
    {
        const QSignalBlocker block(filtr_);
        filtr_->setCurrentIndex(0);
    }
    setFilter(0);
}

void fmprac::notYet(const QString& name)
{
    app().vq->zprava({QStringLiteral("Funkce „%1“ zatím není k dispozici.").arg(name), app().msgcap, ui::Icon::Information,
                      ui::Buttons::Ok, ui::Answer::Ok});
}

void fmprac::registry(const QString& code, bool needsRow)
{
    WorkArea* p = prac();
    const bool row = p && !p->eof();
    if (needsRow && !row)
        return;
    forms::frm_reg(desktop(), Value(code), row ? Value(Decimal(ccisOf(*p))) : Value(Decimal(0)));
}

void fmprac::edit()
{
    registry(QStringLiteral("FMPRACEDIT"), true);
}

void fmprac::novy()
{
    WorkArea* p = prac();
    if (!p)
        return;
    const qint64 noted = p->eof() ? 0 : p->recno();
    Value cisX(Decimal(navrhCisla(nejvyssiCislo(*p))));
    app().shared_datasession = dataSession();
    pickers::fmnew(app(), true, QStringLiteral("Číslo nového pracovníka"), QStringLiteral("9999999999"), cisX);
    const qint64 n = cisX.integer();
    if (n > 0) {
        desktop().forms().aParam[0] = Value(true);
        forms::frm_reg(desktop(), Value(QStringLiteral("FMPRACEDIT")), Value(Decimal(n)));
        desktop().forms().aParam[0] = Value(false);
        obnov();
        return;
    }
    if (noted > 0)
        p->go(noted);
    obnov();
}

void fmprac::vyrad()
{
    WorkArea* p = prac();
    if (!p || p->eof() || refusedForRetired())
        return;
    const qint64 at = p->recno();
    app().shared_datasession = dataSession();
    fmvyrad(app(), this).run();
    p->go(at);
    if (!p->isVisible())
        p->skip(1);
    if (p->eof())
        p->goBottom();
    obnov();
}

void fmprac::doMesicnichDat()
{
    if (refusedForRetired())
        return;
    AppState& a = app();
    const QString caption = QStringLiteral("Stálé složky  >  Měsíční data");
    if (a.vq->zprava({QStringLiteral("Přejete si uložit stálé složky mezd všech pracovníků ?\nPOZOR ! Všechny měsíční data budou přepsána !"),
                      caption, ui::Icon::Exclamation, ui::Buttons::YesNo, ui::Answer::No}) != ui::Answer::Yes ||
        a.vq->zprava({QStringLiteral("Opravdu přepsat všechna měsíční data ?"), caption, ui::Icon::Exclamation,
                      ui::Buttons::YesNo, ui::Answer::No}) != ui::Answer::Yes) {
        grid_->setFocus();
        return;
    }
    if (stalDoMesicnich(a, session()))
        a.vq->zprava({QStringLiteral("Stálé složky mezd byly uloženy do měsíčních dat!"), QStringLiteral("Informace"),
                      ui::Icon::Information, ui::Buttons::Ok, ui::Answer::Ok});
    grid_->setFocus();
}

bool fmprac::eventFilter(QObject* watched, QEvent* event)
{
    QWidget* w = keyTarget(watched, event);
    if (!w)
        return false;
    auto* key = static_cast<QKeyEvent*>(event);
    const QModelIndex cell = grid_->currentIndex();
    const bool inLinka = grid_->isAncestorOf(w) || w == grid_ ? cell.isValid() && cell.column() == 9 : false;
    // Letters typed into a cell editor stay there.
    if (qobject_cast<QLineEdit*>(w) && key->key() >= Qt::Key_A && key->key() <= Qt::Key_Z)
        return false;
    switch (key->key()) {
    case Qt::Key_Escape:
        release_form();
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (inLinka || (key->modifiers() & Qt::ControlModifier))
            return false;
        edit();
        return true;
    case Qt::Key_F2:
        edit();
        return true;
    case Qt::Key_F3:
        novy();
        return true;
    case Qt::Key_Delete:
        vyrad();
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
    default:
        return false;
    }
}

// The list on the demo company.
forms::WindowDeclaration fmpracWindow()
{
    const QString code = QStringLiteral("FMPRAC");
    return forms::registryWindow<fmprac>({code, QStringLiteral("Pracovníci")}, {forms::frameScreen(code)});
}

forms::WindowDeclarations employeeListWindows()
{
    return {fmpracWindow()};
}

}  // namespace dufo::employees
