#include "employees/ui/deductions/fmtrvsraz.h"

#include "employees/ui/deductions/declarations.h"

#include "employees/deductions/deductions.h"
#include "employees/ui/deductions/fmslozkat.h"
#include "platform/table/engine/session.h"
#include "platform/table/engine/workarea.h"
#include "records/prac.h"
#include "forms/ui/buttons.h"
#include "forms/ui/desktop.h"
#include "vq_class/app_state.h"
#include "vq_class/ui/grid/vq_grid.h"
#include "vq_class/vq_proc.h"
#include "forms/ui/screen_stage.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

namespace dufo::deductions {

fmtrvsraz::fmtrvsraz(forms::Desktop& desktop) : frmchild(desktop)
{
    setWindowTitle(QStringLiteral("Trvalé srážky pracovníka "));
    setHelpTopic(113);
    header_ = new QLabel(this);
    header_->setObjectName(QStringLiteral("header"));
    edit_ = forms::toolButton(this, QStringLiteral("Upravit"), QStringLiteral("Upravit položku"));
    new_ = forms::toolButton(this, QStringLiteral("Nová"), QStringLiteral("Nová položka"));
    delete_ = forms::toolButton(this, QStringLiteral("Smazat"), QStringLiteral("Smazat složku z trvalých srážek"));
    connect(edit_, &QToolButton::clicked, this, [this] { edit(false); });
    connect(new_, &QToolButton::clicked, this, [this] { edit(true); });
    connect(delete_, &QToolButton::clicked, this, &fmtrvsraz::smazat);

    grid_ = new vq_grid(app().vq.get(), this);
    grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid_->vyber = [this] {
        const QModelIndex i = grid_->currentIndex();
        if (!i.isValid() || i.column() < 9)
            edit(false);
    };

    auto* strip = new QHBoxLayout;
    strip->addWidget(header_, 1);
    strip->addWidget(edit_);
    strip->addWidget(new_);
    strip->addWidget(delete_);
    auto* keys = new QLabel(
        QStringLiteral("Ecs - konec     Enter - oprava údajů     F3 - nová položka     Del - smazat položku"), this);
    auto* box = new QVBoxLayout(this);
    box->setContentsMargins(6, 6, 6, 6);
    box->addLayout(strip);
    box->addWidget(grid_, 1);
    box->addWidget(keys);
    qApp->installEventFilter(this);
}

fmtrvsraz::~fmtrvsraz()
{
    qApp->removeEventFilter(this);
}

WorkArea* fmtrvsraz::list()
{
    return session().area(kList);
}

bool fmtrvsraz::usefiles()
{
    for (const char* t : {"DOD", "PRAC", "TRVDATA", "SLM", "ROKDATA"})
        if (!vquse(app(), QString::fromLatin1(t), QString::fromLatin1(t))) {
            uklid();
            return false;
        }
    return true;
}

bool fmtrvsraz::Init(const QList<Value>& params)
{
    ccis_ = params.isEmpty() ? 0 : params.first().number().toInt64();
    setCaption(QStringLiteral("Trvalé srážky pracovníka ") + QString::number(ccis_));

    rec::PRAC employee;
    if (WorkArea* prac = session().area(QStringLiteral("PRAC"))) {
        if (prac->setOrder(QStringLiteral("CCIS")) && prac->seek(Value(Decimal(ccis_))) && prac->found())
            rec::read(employee, *prac);
    }
    header_->setText(headerText(employee.cpri, employee.cjme, employee.ctyri_n));

    QString error;
    WorkArea* rows = naplnTrvdatap(session(), ccis_, &error);
    if (!rows) {
        app().vq->oznam(error);
        return false;
    }
    grid_->setRecordSource(rows);
    grid_->setColumnCount(11);
    const QString a = QStringLiteral("trvdatap.");
    const struct {
        const char* field;
        const char* caption;
        int width;
    } columns[] = {
        {"popis", "Popis srážky", 170}, {"dslm", "Číslo", 45}, {"dtyp", "Typ", 35},
        {"dsru", "Bankovní účet", 130}, {"dsrs", "Spec. symbol", 85}, {"dsrv", "Var. symbol", 85},
        {"dsrk", "Konst. symbol", 85}, {"dproc", "Proc.", 50}, {"dcastka", "Částka", 85},
        {"pocitat", "Vypočítat", 65}, {"rucne", "Ručně", 50},
    };
    int n = 1;
    for (const auto& c : columns)
        grid_->setColumn(n++, {a + QString::fromLatin1(c.field), QString::fromUtf8(c.caption), c.width, 3, true, true, {}, {}});
    grid_->setRowColours([](WorkArea& w) {
        GridRowColours colours;
        if (w.value(u"NEPLAT").value_or(Value(false)).logical()) {
            colours.background = QColor(255, 220, 220);
            colours.foreground = QColor(150, 0, 0);
        }
        return colours;
    });
    rows->goTop();
    grid_->refresh();
    resize(900, 360);
    setMinimumSize(size().expandedTo(minimumSizeHint()));
    grid_->setFocus();
    return true;
}

void fmtrvsraz::Activate()
{
    grid_->setFocus();
}

void fmtrvsraz::edit(bool isNew)
{
    WorkArea* rows = list();
    if (!rows)
        return;
    if (rows->eof() || rows->bof())
        isNew = true;
    if (!isNew) {
        const QString id = rows->value(u"TRV_ID").value_or(Value()).text();
        if (!najdiRadek(session(), id)) {
            app().vq->zprava({QStringLiteral("Nenašel záznam v TRVDATA."), app().msgcap, ui::Icon::Stop});
            return;
        }
    }
    app().shared_datasession = dataSession();
    fmslozkat editor(app());
    const std::optional<Value> saved = editor.run({Value(Decimal(ccis_)), Value(isNew)});
    if (saved && saved->logical()) {
        grid_->gridModel().reload();
        grid_->refresh();
    }
    grid_->setFocus();
}

void fmtrvsraz::smazat()
{
    WorkArea* rows = list();
    if (!rows || rows->eof() || rows->bof())
        return;
    const QString question = QStringLiteral("Opravdu chcete odstranit položku ")
                             + rows->value(u"DSLM").value_or(Value()).number().toString(0) + QStringLiteral("  ")
                             + rows->value(u"DSLN").value_or(Value()).text().trimmed();
    const ui::Answer a = app().vq->zprava(
        {question, QStringLiteral("Dotaz"), ui::Icon::Question, ui::Buttons::YesNo, ui::Answer::No});
    if (a == ui::Answer::Yes) {
        zneplatni(session(), rows->value(u"TRV_ID").value_or(Value()).text());
        grid_->gridModel().reload();
        grid_->refresh();
    }
    grid_->setFocus();
}

bool fmtrvsraz::eventFilter(QObject* watched, QEvent* event)
{
    QWidget* w = keyTarget(watched, event);
    if (!w)
        return false;
    switch (static_cast<QKeyEvent*>(event)->key()) {
    case Qt::Key_Escape:
        release_form();
        return true;
    case Qt::Key_F3:
        edit(true);
        return true;
    case Qt::Key_Delete:
        smazat();
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        edit(false);
        return true;
    default:
        return false;
    }
}

void otevriTrvaleSrazky(forms::Desktop& desktop, qint64 ccis)
{
    forms::frm_reg(desktop, Value(QStringLiteral("FMTRVSRAZ")), Value(Decimal(ccis)));
}

// The deductions of the first demo employee that has one (else of the first employee).
forms::WindowDeclaration fmtrvsrazWindow()
{
    const QString code = QStringLiteral("FMTRVSRAZ");
    const auto list = [code](forms::ScreenStage& s) -> QWidget* {
        if (!s.openCompany())
            return nullptr;
        const qint64 ccis = forms::firstEmployeeOf(s, QStringLiteral("TRVDATA"));
        return forms::onMainWindow(s, forms::openRegistered(s, code, Value(Decimal(ccis))), 10, 10);
    };
    return forms::registryWindow<fmtrvsraz>(
        {code, QStringLiteral("Trvalé srážky pracovníka "), forms::TitleRule::First, forms::PassedOn::First},
        {{code, list}});
}

}  // namespace dufo::deductions
