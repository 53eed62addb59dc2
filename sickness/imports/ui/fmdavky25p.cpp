/*
 * Takes one date from the clerk and hands it, with the current XML_DATA row, to
 * saveMaternityStart. The constructor makes the two controls that save and the accessors need;
 * Init reads the row and builds the rest of the window around them. Init and save look the set up
 * by its alias separately, so the row Init showed must still be the current one when the clerk
 * saves.
 */
#include "sickness/imports/ui/fmdavky25p.h"

#include "platform/table/engine/session.h"
#include "platform/table/engine/workarea.h"
#include "sickness/imports/benefit_dialogs.h"
#include "sickness/imports/import_steps.h"
#include "sickness/imports/ui/benefit_widgets.h"
#include "sickness/imports/xml_data.h"
#include "vq_class/ui/controls/vq_datum.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace dufo::sickness {

fmdavky25p::fmdavky25p(AppState& app, QWidget* parent) : frmmodal(app, parent)
{
    setWindowTitle(kBenefitDialogTitle);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    start_ = new vq_datum(this);
    start_->setObjectName(QStringLiteral("nastup"));
    ulozit_ = new QPushButton(QStringLiteral("Uložit"), this);
    // In a dialog an auto-default button can be pressed by Enter from another field, so this keeps
    // Enter in the date from saving.
    ulozit_->setAutoDefault(false);
    connect(ulozit_, &QPushButton::clicked, this, &fmdavky25p::save);
}

bool fmdavky25p::Init(const QList<Value>& params)
{
    WorkArea* set = session().area(kXmlData);
    if (!set || set->eof())
        return false;
    // The kind to show comes from the first parameter and falls back to the row's own TAGG when
    // there is none.
    const BenefitRow row = readBenefitRow(*set);
    const QString tagg = params.isEmpty() ? row.tagg : params.at(0).text();
    const std::optional<ImportSettings> settings = readImportSettings(session(), true);
    // Without import settings the period is 0, and save passes that on.
    dobdz_ = settings ? settings->dobdz : 0;

    auto* kinds = new QGroupBox(QStringLiteral("Dávka"), this);
    auto* kl = new QVBoxLayout(kinds);
    kl->addWidget(benefitKindsChoice(kinds, tagg));
    kl->addStretch(1);
    auto* values = new QFormLayout;
    values->addRow(QStringLiteral("Číslo rozhodnutí:"), shownText(this, row.cislo_r, 20));
    values->addRow(QStringLiteral("Datum vystavení:"), shownDate(this, row.datum_v));
    values->addRow(QStringLiteral("Datum porodu:"), shownDate(this, row.datum_p));
    values->addRow(QStringLiteral("Datum před. porodu:"), shownDate(this, row.datum_pp));
    values->addRow(QStringLiteral("Příjmení:"), shownText(this, row.prijmeni, 20));
    values->addRow(QStringLiteral("Jméno"), shownText(this, row.jmeno, 20));
    auto* top = new QHBoxLayout;
    top->addWidget(kinds);
    top->addLayout(values, 1);

    auto* start = new QHBoxLayout;
    start->addWidget(new QLabel(QStringLiteral("Na peněžitou pomoc v mateřství nastupuji dne:"), this));
    start->addWidget(start_);
    start->addStretch(1);
    start->addWidget(ulozit_);
    auto* box = new QVBoxLayout(this);
    box->addLayout(top);
    box->addLayout(start);
    start_->setFocus();
    return true;
}

void fmdavky25p::save()
{
    WorkArea* set = session().area(kXmlData);
    // A false result leaves the window open, so the clerk can change the date and press the button
    // again.
    if (set && saveMaternityStart(app(), *set, start_->date(), dobdz_))
        accept();
}

}  // namespace dufo::sickness
