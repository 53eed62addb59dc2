/*
 * Shows the benefit limits of one year in a grid and writes them back through the functions of
 * benefits/limits. usefiles opens the tables the later steps need, Init picks the year and
 * NactiData loads it; the Zobrazit button runs NactiData again. The members share loaded_, which
 * is true while the grid stands on rows from loadLimits: without it Ulozeni and canClose return
 * true and touch nothing. The row being edited has to be left before the rows are saved or
 * compared.
 */
#include "employees/ui/benefits/fmbenlimpr.h"

#include "employees/ui/benefits/declarations.h"

#include "employees/benefits/limits.h"
#include "platform/table/engine/session.h"
#include "forms/ui/desktop.h"
#include "vq_class/app_state.h"
#include "vq_class/ui/controls/base_controls.h"
#include "vq_class/ui/dochaz/buttons.h"
#include "vq_class/ui/grid/vq_grid.h"
#include "vq_class/vq_proc.h"
#include "forms/ui/screen_stage.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QStyle>
#include <QVBoxLayout>

namespace dufo::employees {

fmbenlimpr::fmbenlimpr(forms::Desktop& desktop) : frmchild(desktop)
{
    rok_ = new vq_spinner(this);
    rok_->setRange(1990, 2100);
    grid_ = new vq_grid(app().vq.get(), this);
    zobrazit_ = new dochaz::cmdbutton(QStringLiteral(" Zobrazit"), QStyle::SP_FileDialogContentsView, this);
    nacist_ = new dochaz::cmdbutton(QStringLiteral(" Načíst benefity z minulého roku"), QStyle::SP_ArrowDown, this);
    tisk_ = new dochaz::cmdbutton(QStringLiteral(" Tiskové sestavy"), QStyle::SP_FileDialogDetailedView, this);

    auto* top = new QHBoxLayout;
    top->addWidget(new QLabel(QStringLiteral("Rok"), this));
    top->addWidget(rok_);
    top->addWidget(zobrazit_);
    top->addStretch(1);
    top->addWidget(nacist_);
    top->addWidget(tisk_);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(grid_, 1);
    resize(720, 460);

    // Turning the spinner moves lnRok and nothing else; the grid keeps its rows until Zobrazit
    // calls NactiData.
    connect(rok_, qOverload<int>(&QSpinBox::valueChanged), this, [this](int v) { lnRok = v; });
    connect(zobrazit_, &QAbstractButton::clicked, this, &fmbenlimpr::NactiData);
    connect(nacist_, &QAbstractButton::clicked, this, &fmbenlimpr::copyPrevious);
    connect(tisk_, &QAbstractButton::clicked, this, [this] {
        grid_->setFocus();
        // The string must match the code that fmtiskbenWindow declares, since the window is opened
        // by that code.
        forms::frm_reg(this->desktop(), Value(QStringLiteral("FMTISKBEN")));
    });
}

bool fmbenlimpr::usefiles()
{
    for (const char* t : {"PRAC", "BENLIM_PR"})
        if (!openTable(app(), QString::fromLatin1(t))) {
            uklid();
            return false;
        }
    return true;
}

bool fmbenlimpr::Init(const QList<Value>&)
{
    // lnRok is set directly because the spinner reports changes only: it starts at 1990, the lower
    // end of its range, so setting 1990 would emit nothing.
    lnRok = app().uz_datum.isValid() ? app().uz_datum.year() : QDate::currentDate().year();
    rok_->setValue(lnRok);
    NactiData();
    return true;
}

void fmbenlimpr::NactiData()
{
    // Must come before loadLimits, while the session still holds the rows shown. On the first call
    // loaded_ is false and nothing is written.
    Ulozeni();
    WorkArea* d = benefits::loadLimits(session(), lnRok);
    // A null result leaves loaded_ false, so a later save or close skips the session's limits.
    loaded_ = d != nullptr;
    grid_->setRecordSource(d);
    grid_->setColumnCount(5);
    grid_->setColumn(1, {QStringLiteral("cislo_pr"), QStringLiteral("Číslo"), 60, 3, true, true, {}, {}});
    grid_->setColumn(2, {QStringLiteral("jmeno_pr"), QStringLiteral("Jmneo pracovníka"), 240, 0, true, true, {}, {}});
    grid_->setColumn(3, {QStringLiteral("dat_zar"), QStringLiteral("Datum zař."), 90, 3, true, true, {}, {}});
    grid_->setColumn(4, {QStringLiteral("pocet_let"), QStringLiteral("Počet let"), 70, 3, true, true, {}, {}});
    grid_->setColumn(5, {QStringLiteral("benefit"), QStringLiteral("Benefit"), 110, 3, true, false,
                         QStringLiteral("9999999.99"), {}});
    grid_->refresh();
}

bool fmbenlimpr::Ulozeni()
{
    if (!loaded_)
        return true;
    // Leaving the row hands over a value still being typed in it; saving first could miss that
    // value.
    grid_->gridModel().leaveRow();
    return benefits::saveLimits(session());
}

void fmbenlimpr::copyPrevious()
{
    // The default answer is No, so a hasty Enter copies nothing.
    const ui::Answer a = app().vq->zprava({benefits::copyQuestion(lnRok), QStringLiteral("Dotaz ..."),
                                           ui::Icon::Question, ui::Buttons::YesNo, ui::Answer::No});
    if (a == ui::Answer::Yes)
        benefits::copyPreviousYear(session(), lnRok);
    grid_->refresh();
    grid_->setFocus();
}

// Returning false keeps the window open. Cancel does so with loaded_ still true, so editing can go
// on.
bool fmbenlimpr::canClose()
{
    if (!loaded_)
        return true;
    grid_->gridModel().leaveRow();
    if (!benefits::limitsChanged(session()))
        return true;
    const ui::Answer a = app().vq->zprava({QStringLiteral("Uložit změněné výše benefitů?"), QStringLiteral("Dotaz ..."),
                                           ui::Icon::Question, ui::Buttons::YesNoCancel, ui::Answer::Yes});
    if (a == ui::Answer::Cancel)
        return false;
    if (a == ui::Answer::Yes)
        Ulozeni();
    // Reached after Yes and No alike. Clearing the flag ends the editing, so after No a later
    // Ulozeni does not write the limits the user declined to save.
    loaded_ = false;
    return true;
}

forms::WindowDeclaration fmbenlimprWindow()
{
    const QString code = QStringLiteral("FMBENLIMPR");
    return forms::registryWindow<fmbenlimpr>({code, QStringLiteral("Nastavení výše benefitů")},
                                             {forms::mainWindowScreen(code, 20, 20)});
}

}  // namespace dufo::employees
