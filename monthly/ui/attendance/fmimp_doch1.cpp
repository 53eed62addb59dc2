/*
 * Edits one employee's import type, wage and two wage components in a modal dialog, and supplies
 * the component-box helpers that the company dialog shares. The constructor fills the controls
 * from the given employee, and setting() reads them back into a new EmployeeSetting; nothing here
 * writes the result to a table. A double click on a component box reaches eventFilter(), which
 * opens the picker through pickComponent(). The caller learns from vysledek whether setting() is
 * to be used.
 */
#include "monthly/ui/attendance/fmimp_doch1.h"

#include "monthly/ui/attendance/declarations.h"

#include "platform/table/engine/session.h"
#include "platform/table/engine/workarea.h"
#include "forms/frm_admin.h"
#include "forms/ui/pickers/fmvyber.h"
#include "records/slm.h"
#include "vq_class/app_state.h"
#include "forms/ui/screen_stage.h"

#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>

namespace dufo::attendance {

using SlmF = rec::SLM::F;

// Builds a box that takes blanks followed by up to three digits. An empty text is valid too. The
// value must fit three characters, because the maximum length also cuts what setText() puts in:
// 1234 would stand as 123.
QLineEdit* componentBox(QWidget* parent, int value)
{
    auto* b = new QLineEdit(parent);
    b->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\s*\\d{0,3}")), b));
    b->setAlignment(Qt::AlignRight);
    b->setMaxLength(3);
    b->setFixedWidth(b->fontMetrics().horizontalAdvance(QStringLiteral("00000")) + 12);
    b->setText(QString::number(value));
    b->setToolTip(QStringLiteral("Dvojklikem vyberte složku"));
    return b;
}

// Blank text does not convert and gives 0, so an emptied box and a typed 0 read the same.
int componentOf(const QLineEdit* box) { return box->text().trimmed().toInt(); }

// The range travels in aParam and the data session in shared_datasession, so both are set before
// fmvyber() runs. A cancelled picker leaves the box unchanged.
void pickComponent(forms::frmmodal& dialog, QLineEdit* box, const QString& range)
{
    AppState& app = dialog.app();
    if (forms::frm_admin* fa = app.frm_app)
        fa->aParam = {Value(range)};
    app.shared_datasession = dialog.dataSession();
    if (!pickers::fmvyber(app, componentOf(box)))
        return;
    // The chosen number is read from the current row of SLM in the dialog's session; when SLM is
    // not open there, the box keeps its number.
    if (WorkArea* slm = dialog.session().area(QStringLiteral("SLM")))
        box->setText(QString::number(rec::get(*slm, SlmF::lcis).toInt()));
}

fmimp_doch1::fmimp_doch1(AppState& app, const ImportEmployee& e, QWidget* parent) : frmmodal(app, parent)
{
    setWindowTitle(QStringLiteral("Oprava nastavení importu z docházky"));
    auto* cislo = new QLabel(QString::number(e.ccis), this);
    auto* jmeno = new QLabel(e.jmeno(), this);
    for (QLabel* l : {cislo, jmeno}) {
        l->setFrameShape(QFrame::StyledPanel);
        l->setMinimumWidth(60);
    }
    // Has to follow the loop, which gives both labels a minimum of 60.
    jmeno->setMinimumWidth(220);
    typ_ = new QComboBox(this);
    typ_->addItem(QStringLiteral("Neimportovat"), QString());
    typ_->addItem(QStringLiteral("Hodinová"), QStringLiteral("H"));
    typ_->addItem(QStringLiteral("Měsíční"), QStringLiteral("M"));
    // A type other than H or M is looked up as an empty string and lands on the first entry, so
    // saving such an employee returns an empty type. M gives index 2; max() turns the -1 of a
    // failed search into 0.
    typ_->setCurrentIndex(std::max(0, typ_->findData(e.doch_typm == QLatin1String("H") || e.doch_typm == QLatin1String("M")
                                                           ? e.doch_typm : QString())));
    cast_ = new QLineEdit(e.doch_cast.toString(2), this);
    cast_->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\s*\\d{0,6}([.,]\\d{0,2})?")), cast_));
    cast_->setAlignment(Qt::AlignRight);
    cast_->setFixedWidth(cast_->fontMetrics().horizontalAdvance(QStringLiteral("999999.99")) + 16);
    slm_ = componentBox(this, e.doch_slm);
    slmp_ = componentBox(this, e.doch_slmp);
    slm_->installEventFilter(this);
    slmp_->installEventFilter(this);
    ulozit_ = new QPushButton(QStringLiteral(" uložit"), this);
    zpet_ = new QPushButton(QStringLiteral(" zpět"), this);
    // An auto-default button would be clicked by Enter pressed in one of the line edits.
    ulozit_->setAutoDefault(false);
    zpet_->setAutoDefault(false);
    connect(ulozit_, &QPushButton::clicked, this, [this] {
        vysledek = Value(QStringLiteral("A"));
        accept();
    });
    connect(zpet_, &QPushButton::clicked, this, [this] {
        vysledek = Value(QStringLiteral("N"));
        reject();
    });
    vysledek = Value(QString());

    auto* g = new QGridLayout(this);
    auto* who = new QHBoxLayout;
    who->addWidget(cislo);
    who->addWidget(jmeno, 1);
    g->addWidget(new QLabel(QStringLiteral("Pracovník:"), this), 0, 0);
    g->addLayout(who, 0, 1);
    g->addWidget(new QLabel(QStringLiteral("Typ MZDY:"), this), 1, 0);
    g->addWidget(typ_, 1, 1, Qt::AlignLeft);
    g->addWidget(new QLabel(QStringLiteral("Hodinová / měsíční mzda:"), this), 2, 0);
    g->addWidget(cast_, 2, 1, Qt::AlignLeft);
    g->addWidget(new QLabel(QStringLiteral("Složka mzdy - do fondu:"), this), 3, 0);
    g->addWidget(slm_, 3, 1, Qt::AlignLeft);
    g->addWidget(new QLabel(QStringLiteral("Složka mzdy - nad fond:"), this), 4, 0);
    g->addWidget(slmp_, 4, 1, Qt::AlignLeft);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(ulozit_);
    buttons->addWidget(zpet_);
    g->addLayout(buttons, 5, 0, 1, 2);
}

EmployeeSetting fmimp_doch1::setting() const
{
    EmployeeSetting s;
    s.doch_typm = typ_->currentData().toString();
    // Text that does not parse as a number becomes a wage of 0.
    s.doch_cast = Decimal::parse(cast_->text().trimmed()).value_or(Decimal(0));
    s.doch_slm = componentOf(slm_);
    s.doch_slmp = componentOf(slmp_);
    return s;
}

void fmimp_doch1::pick(QLineEdit* box) { pickComponent(*this, box, QStringLiteral("100-199")); }

// Returning true keeps the double click from the line edit, which would otherwise select the word
// under the mouse.
bool fmimp_doch1::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonDblClick && (watched == slm_ || watched == slmp_)) {
        pick(static_cast<QLineEdit*>(watched));
        return true;
    }
    return frmmodal::eventFilter(watched, event);
}

forms::WindowDeclaration fmimp_doch1Window()
{
    return forms::pictures(QStringLiteral("fmimp_doch1"), [](forms::ScreenStage& s) {
        ImportEmployee e;
        e.ccis = 12;
        e.cpri = QStringLiteral("Procházková");
        e.cjme = QStringLiteral("Marie");
        e.doch_typm = QStringLiteral("M");
        e.doch_cast = Decimal(32500);
        e.doch_slm = 101;
        e.doch_slmp = 110;
        return forms::dialogOnCompany<fmimp_doch1>(s, {}, e);
    });
}

}  // namespace dufo::attendance
