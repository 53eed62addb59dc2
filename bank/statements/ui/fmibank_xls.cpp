/*
 * Shows a small modal dialog over a SheetStart and writes the edited values back into that same
 * object. The constructor fills two boxes from it, done runs take on closing, and take parses the
 * boxes into it again. sheetStartDialog wraps this in a function that the reader can call without
 * knowing the dialog.
 */
#include "bank/statements/ui/fmibank_xls.h"

#include "forms/ui/screen_stage.h"
#include "platform/value/runtime.h"
#include "vq_class/ui/controls/base_controls.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpressionValidator>

namespace dufo::bank {

namespace {
const QString kBalanceMask = QStringLiteral("999 999 999.99");
}

// start is kept by reference and written on closing, so it has to outlive the dialog.
fmibank_xls::fmibank_xls(AppState& app, SheetStart& start, QWidget* parent) : frmmodal(app, parent), start_(start)
{
    setWindowTitle(QStringLiteral("Import banky"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    cislo_ = new vq_tbox(this);
    cislo_->setAlignment(Qt::AlignRight);
    // Up to five digits and no sign. An empty box is accepted too and is then taken as 0.
    cislo_->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d{0,5}")), cislo_));
    cislo_->setText(QString::number(start.lnCisloV));
    pocatek_ = new vq_tbox(this);
    pocatek_->setAlignment(Qt::AlignRight);
    pocatek_->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("-?[0-9 ]{0,11}([,.][0-9]{0,2})?")), pocatek_));
    pocatek_->setText(rt::alltrim(rt::transform(Value(start.lnPocatek), kBalanceMask)));
    const int width = fontMetrics().horizontalAdvance(QStringLiteral("-999 999 999,99")) + 20;
    cislo_->setFixedWidth(width);
    pocatek_->setFixedWidth(width);
    ok_ = new QPushButton(QStringLiteral("OK"), this);
    ok_->setDefault(true);
    connect(ok_, &QPushButton::clicked, this, &QDialog::accept);

    auto* g = new QGridLayout(this);
    g->addWidget(new QLabel(QStringLiteral("První číslo výpisu:"), this), 0, 0);
    g->addWidget(cislo_, 0, 1);
    g->addWidget(new QLabel(QStringLiteral("Počáteční zůstatek:"), this), 1, 0);
    g->addWidget(pocatek_, 1, 1);
    g->addWidget(ok_, 2, 0, 1, 2, Qt::AlignCenter);
    cislo_->setFocus();
    cislo_->selectAll();
}

void fmibank_xls::take()
{
    start_.lnCisloV = cislo_->text().trimmed().toLongLong();
    // The mask groups thousands with blanks, so they go before parsing: "12 500.00" becomes
    // "12500.00".
    start_.lnPocatek = rt::val(QString(pocatek_->text()).remove(u' ')).round(2);
}

// Whichever way it closes (OK, Esc, the window's cross), the boxes' values are taken.
void fmibank_xls::done(int r)
{
    // Must come before the base call, which ends the dialog.
    take();
    frmmodal::done(r);
}

std::function<void(SheetStart&)> sheetStartDialog(AppState& app, QWidget* parent)
{
    // app is captured by reference and parent as a bare pointer, so both must outlive the returned
    // function.
    return [&app, parent](SheetStart& start) {
        fmibank_xls dialog(app, start, parent);
        (void)dialog.run();
    };
}

}  // namespace dufo::bank
