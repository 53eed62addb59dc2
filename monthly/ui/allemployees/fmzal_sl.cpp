/*
 * Asks for the dates and the number of days of a public holiday and hands them back without
 * storing anything. Each button writes its answer to vysledek and ends the dialog; the caller then
 * checks for "A" and reads dateFrom, dateTo and dayCount, which come straight from the widgets and
 * so need the dialog object to be alive still.
 */
#include "monthly/ui/allemployees/fmzal_sl.h"

#include "monthly/ui/allemployees/declarations.h"

#include "vq_class/ui/controls/vq_datum.h"
#include "forms/ui/screen_stage.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>

namespace dufo::allemployees {

fmzal_sl::fmzal_sl(AppState& app, QWidget* parent) : frmmodal(app, parent)
{
    setWindowTitle(QStringLiteral("Založit svátek všem zaměstnancům"));
    from_ = new vq_datum(this);
    to_ = new vq_datum(this);
    days_ = new QSpinBox(this);
    // Whole days from 0 to 99. The count is entered on its own and not derived from the two dates.
    days_->setRange(0, 99);
    days_->setValue(0);
    zadej_ = new QPushButton(QStringLiteral(" zadej"), this);
    zadej_->setToolTip(QStringLiteral("Zadat všem zaměstnancům svátek"));
    konec_ = new QPushButton(QStringLiteral(" konec"), this);
    konec_->setToolTip(QStringLiteral("Konec bez uložení"));
    connect(zadej_, &QPushButton::clicked, this, [this] {
        // Set before accept, so the answer is ready when the dialog ends.
        vysledek = Value(QStringLiteral("A"));
        accept();
    });
    connect(konec_, &QPushButton::clicked, this, [this] {
        vysledek = Value(QStringLiteral("N"));
        reject();
    });

    auto* grid = new QGridLayout;
    grid->addWidget(new QLabel(QStringLiteral("Datum od, do:"), this), 0, 0);
    auto* dates = new QHBoxLayout;
    dates->addWidget(from_);
    dates->addWidget(new QLabel(QStringLiteral("-"), this));
    dates->addWidget(to_);
    grid->addLayout(dates, 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("Počet dnů:"), this), 1, 0);
    grid->addWidget(days_, 1, 1, Qt::AlignLeft);
    auto* bar = new QHBoxLayout;
    bar->addStretch(1);
    bar->addWidget(zadej_);
    bar->addWidget(konec_);
    auto* box = new QVBoxLayout(this);
    box->addLayout(grid);
    box->addLayout(bar);
}

// The dates are handed over as entered; neither their order nor a missing date is checked in this
// dialog.
QDate fmzal_sl::dateFrom() const { return from_->date(); }
QDate fmzal_sl::dateTo() const { return to_->date(); }
Decimal fmzal_sl::dayCount() const { return days_->value(); }

forms::WindowDeclaration fmzal_slWindow()
{
    return forms::pictures(QStringLiteral("fmzal_sl"), forms::sharedSessionDialog<fmzal_sl>);
}

}  // namespace dufo::allemployees
