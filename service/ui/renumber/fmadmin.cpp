/*
 * Offers two administrative jobs in one window: giving an employee another number, and opening the
 * wage-sheet editor for an employee and a period. Each button reads its boxes as numbers, calls
 * the renumber library and then closes the session's tables through closeAllReported. The first
 * job ends by moving the focus to the box the library names. The second goes on to open
 * FMEDIT_MZDY, but only if the sheet was found and the tables were closed.
 */
#include "service/ui/renumber/fmadmin.h"

#include "service/ui/renumber/declarations.h"

#include "platform/table/engine/session.h"
#include "service/renumber/renumber.h"
#include "forms/registry.h"
#include "forms/ui/desktop.h"
#include "vq_class/app_state.h"
#include "vq_class/ui/controls/base_controls.h"
#include "vq_class/ui/controls/dialog_buttons.h"
#include "vq_class/vq_proc.h"
#include "forms/ui/screen_stage.h"

#include <QDate>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace dufo {

namespace {

// The validator and the length limit keep the entry between 0 and 99999. The validator is a child
// of the box, so it is freed with it.
QLineEdit* numberBox(QWidget* parent)
{
    auto* box = new QLineEdit(QStringLiteral("0"), parent);
    box->setValidator(new QIntValidator(0, 99999, box));
    box->setMaxLength(5);
    box->setAlignment(Qt::AlignRight);
    box->setMaximumWidth(80);
    return box;
}

// An empty box counts as 0, since toLongLong returns 0 when there is nothing to convert.
qint64 numberOf(const QLineEdit* box)
{
    return box->text().trimmed().toLongLong();
}

}  // namespace

fmadmin::fmadmin(forms::Desktop& desktop, QWidget* parent) : frmparent(desktop, parent)
{
    setCaption(QStringLiteral("Administrátorské činnosti"));
    from_ = numberBox(this);
    to_ = numberBox(this);
    sheet_ = numberBox(this);
    period_ = new QLineEdit(this);
    // The mask fixes the slash and accepts digits only, yet positions can still be left blank,
    // which obdobi checks. The start value is January of the current year, so in 2026 the box
    // shows 2026/01.
    period_->setInputMask(QStringLiteral("9999/99"));
    period_->setText(QStringLiteral("%1/01").arg(QDate::currentDate().year()));
    period_->setMaximumWidth(80);
    renumber_ = new vq_commandbutton(QStringLiteral("přečíslovat"), this);
    edit_ = new vq_commandbutton(QStringLiteral("upravit"), this);
    auto* konec = new vq_konec(this);

    auto* grid = new QGridLayout;
    grid->addWidget(new QLabel(QStringLiteral("Přečíslovat pracovníka z čísla:"), this), 0, 0);
    grid->addWidget(from_, 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("na číslo:"), this), 0, 2);
    grid->addWidget(to_, 0, 3);
    grid->addWidget(renumber_, 0, 4);
    grid->addWidget(new QLabel(QStringLiteral("Upravit mzdový list pracovníka:"), this), 1, 0);
    grid->addWidget(sheet_, 1, 1);
    grid->addWidget(new QLabel(QStringLiteral("za období:"), this), 1, 2);
    grid->addWidget(period_, 1, 3);
    grid->addWidget(edit_, 1, 4);
    grid->setHorizontalSpacing(10);
    grid->setVerticalSpacing(10);
    auto* bar = new QHBoxLayout;
    bar->addStretch(1);
    bar->addWidget(konec);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(12, 12, 12, 12);
    layout->addLayout(grid);
    layout->addSpacing(12);
    layout->addLayout(bar);

    connect(renumber_, &QPushButton::clicked, this, &fmadmin::prevod);
    connect(edit_, &QPushButton::clicked, this, &fmadmin::uprava);
}

// Splits the text at the slash and wants four and two characters. "2026/03" gives 2026 * 100 + 3 =
// 202603, while "2026/" has an empty month and gives 0.
int fmadmin::obdobi() const
{
    const QStringList parts = period_->text().split(QLatin1Char('/'));
    if (parts.size() != 2 || parts[0].trimmed().size() != 4 || parts[1].trimmed().size() != 2)
        return 0;
    return parts[0].toInt() * 100 + parts[1].toInt();
}

void fmadmin::prevod()
{
    const auto out = renumber::precislovat(app(), numberOf(from_), numberOf(to_));
    // Runs whatever the outcome, so a refused renumbering leaves no tables behind either. If the
    // outcome names neither box, the focus stays where it is.
    app().vq->closeAllReported(session(), QStringLiteral("FMADMIN"));
    if (out.focus == renumber::Focus::From)
        from_->setFocus();
    else if (out.focus == renumber::Focus::To)
        to_->setFocus();
}

void fmadmin::uprava()
{
    const qint64 ccis = numberOf(sheet_);
    const int period = obdobi();
    // The result is kept in a variable because the tables must be closed before the editor opens:
    // it asks for PRAC, OPRAC and ROKDATA exclusively.
    const bool found = renumber::najdiMzdovyList(app(), ccis, period);
    // closeAllReported stands first in the condition so that it also runs when no sheet was found.
    // The editor's Init reads the two values by position: the employee's number, then the period
    // as YYYYMM.
    if (app().vq->closeAllReported(session(), QStringLiteral("FMADMIN")) && found)
        forms::frm_reg(desktop(), Value(QStringLiteral("FMEDIT_MZDY")), Value(Decimal(ccis)), Value(Decimal(period)));
}

forms::WindowDeclaration fmadminWindow()
{
    const QString code = QStringLiteral("FMADMIN");
    return forms::registryWindow<fmadmin>(
        {code, QStringLiteral("Administrátorské činnosti"), forms::TitleRule::Fixed, forms::PassedOn::Nothing, {},
         Sprava::Precislovani},
        {forms::directFrameScreen<fmadmin>(code)});
}

forms::WindowDeclarations renumberWindows()
{
    return {fmadminWindow()};
}

}  // namespace dufo
