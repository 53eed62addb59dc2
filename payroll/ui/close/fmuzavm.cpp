/*
 * Asks for the two day counts of a new period in a modal dialog and hands them to the period
 * action as a function. The constructor fills the fields with the proposed counts, and every way
 * of closing goes through done(), which checks what was typed. The counts are read from the fields
 * themselves, so the text on screen is the only state that matters. The last part shows the same
 * dialog with data from the open company for the window declarations.
 */
#include "payroll/ui/close/fmuzavm.h"

#include "payroll/ui/close/declarations.h"

#include "platform/ui/dialogs.h"
#include "vq_class/app_state.h"
#include "vq_class/ui/controls/base_controls.h"
#include "vq_class/vq_proc.h"
#include "forms/ui/screen_stage.h"
#include "payroll/close/month_close.h"
#include "platform/table/engine/session.h"
#include "platform/value/dates.h"
#include "settings/company_settings.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace dufo {

namespace {

vq_tbox* twoDigits(int value, QWidget* parent)
{
    auto* box = new vq_tbox(parent);
    // The mask admits at most two digits, so a negative number cannot be typed.
    box->setInputMask(QStringLiteral("99"));
    box->setText(QString::number(value));
    box->setFixedWidth(box->fontMetrics().horizontalAdvance(QStringLiteral("000")) + 16);
    box->setAlignment(Qt::AlignRight);
    return box;
}

}  // namespace

fmuzavm::fmuzavm(AppState& app, const DayCountRequest& request, QWidget* parent) : frmmodal(app, parent)
{
    setWindowTitle(fmuzavmCaption(request.yearClose));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    obdobi_ = new QLabel(QStringLiteral("Nové účetní období ") + request.period.format(), this);
    QFont bold = obdobi_->font();
    bold.setBold(true);
    obdobi_->setFont(bold);
    dnum_ = twoDigits(request.proposed.dnum, this);
    dnus_ = twoDigits(request.proposed.dnus, this);
    ok_ = new vq_commandbutton(QStringLiteral("OK"), this);
    ok_->setDefault(true);
    // Goes through the override of done() rather than closing directly, so the check applies to
    // the button as well.
    connect(ok_, &QPushButton::clicked, this, [this] { done(QDialog::Accepted); });

    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Počet pracovních dnů v měsíci (vč.svátků):"), dnum_);
    form->addRow(QStringLiteral("Počet placených svátků v měsici:"), dnus_);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(ok_);
    buttons->addStretch(1);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(obdobi_, 0, Qt::AlignHCenter);
    layout->addLayout(form);
    layout->addLayout(buttons);
    // Set once from the proposal; later typing does not change it, so the typed numbers must be
    // taken from counts().
    vysledek = Value(Decimal(request.proposed.dnum));
    dnum_->setFocus();
}

DayCounts fmuzavm::counts() const
{
    // An empty field gives 0, because toInt returns 0 for text that is no number.
    return {dnum_->text().trimmed().toInt(), dnus_->text().trimmed().toInt()};
}

// 21 days with 1 holiday closes the dialog; 8 days with 8 holidays shows the message and returns
// to the first field with the text kept.
void fmuzavm::done(int r)
{
    // OK and Esc alike: only valid counts close the dialog
    const QString error = dayCountsError(counts());
    if (!error.isEmpty()) {
        app().vq->zprava({error, app().msgcap, ui::Icon::Exclamation, ui::Buttons::Ok, ui::Answer::Ok});
        dnum_->setFocus();
        return;
    }
    // Esc arrives with the code for rejection, but the result is set to Accepted regardless, so a
    // caller cannot tell it from OK.
    Q_UNUSED(r);
    frmmodal::done(QDialog::Accepted);
}

// The function returned holds a reference to `app`, which must outlive it. The dialog is a local
// object, so its counts are read after run() ends and before it is destroyed.
DayCountDialog fmuzavmDialog(AppState& app)
{
    return [&app](const DayCountRequest& request) {
        fmuzavm dialog(app, request);
        dialog.run();
        return dialog.counts();
    };
}

namespace {

// The day counts of the month close on the demo's open period: the next period and the proposal
// the close makes from the company's holidays.
QWidget* closeDayCounts(forms::ScreenStage& s)
{
    if (!s.openCompany())
        return nullptr;
    WorkArea* dod = s.app().vq->session().area(QStringLiteral("DOD"));
    if (!dod)
        return nullptr;
    const CompanySettings c = CompanySettings::read(*dod);
    const Period next = s.app().obdobi.next(true);
    const Holidays holidays = Holidays::fromSettings(next.toInt(), c.dsvat);
    // The holidays are worked out for the next period, not the open one, because the proposal
    // belongs to the period about to begin.
    const DayCountRequest request{next, fmuzavmDefaults(next, &holidays), false};
    return forms::showPrepared(s.own(new fmuzavm(s.app(), request, &s.mainWindow())));
}

}  // namespace

forms::WindowDeclaration fmuzavmWindow()
{
    return forms::pictures(QStringLiteral("fmuzavm"), closeDayCounts);
}

forms::WindowDeclarations closeWindows()
{
    return {fmuzavmWindow()};
}

}  // namespace dufo
