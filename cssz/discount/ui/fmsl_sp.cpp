/*
 * Shows the employee of the current PRAC row with the type of notice, and offers the printed
 * sample or the XML export. The constructor only builds the widgets; Init fixes the type and fills
 * in the names, and the buttons then pass that type to the functions of sleva_sp. The dialog keeps
 * no copy of the employee's data beyond the displayed texts, so an export reads PRAC and DOD
 * afresh.
 */
#include "cssz/discount/ui/fmsl_sp.h"

#include "cssz/discount/sleva_sp.h"
#include "forms/ui/screen_stage.h"
#include "platform/table/engine/session.h"
#include "platform/table/engine/workarea.h"
#include "vq_class/app_state.h"
#include "vq_class/vq_proc.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace dufo::cssz {

fmsl_sp::fmsl_sp(AppState& app, QWidget* parent) : frmmodal(app, parent)
{
    setWindowTitle(QStringLiteral("Sleva na socialním pojistění pro zamestnance"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    // Read-only box about `chars` letters wide, measured by the letter x plus 8 pixels: 15 letters
    // of 7 pixels give 113. A longer text is cut in the display only, since the export does not
    // read from the boxes.
    const auto box = [this](int chars, const QString& tip) {
        auto* e = new QLineEdit(this);
        e->setReadOnly(true);
        e->setMaxLength(chars);
        e->setToolTip(tip);
        e->setMinimumWidth(e->fontMetrics().horizontalAdvance(QLatin1Char('x')) * chars + 8);
        return e;
    };
    titul_ = box(15, QStringLiteral("Titul."));
    jmeno_ = box(15, QStringLiteral("Jméno."));
    prijmeni_ = box(30, QStringLiteral("Příjmení."));
    auto* typ = new QGroupBox(QStringLiteral("Typ podání"), this);
    auto* typLayout = new QVBoxLayout(typ);
    // The order matters: the caption at index i belongs to type i + 1, and Init relies on this
    // when it checks a button.
    const QStringList captions = {QStringLiteral("uplatnění záměru"), QStringLiteral("skončení záměru"), QStringLiteral("storno")};
    for (int i = 0; i < 3; ++i) {
        typy_[i] = new QRadioButton(captions[i], typ);
        // Disabled because the caller chooses the type; the buttons only display it.
        typy_[i]->setEnabled(false);
        typLayout->addWidget(typy_[i]);
    }
    ukazka_ = new QPushButton(QStringLiteral("Ukázka formuláře"), this);
    ukazka_->setToolTip(QStringLiteral("Tento formulář nelze postat na ČSSZ  !"));
    export_ = new QPushButton(QStringLiteral("Export do XML, pro ČSSZ"), this);
    konec_ = new QPushButton(QStringLiteral(" Konec"), this);
    for (QPushButton* b : {ukazka_, export_, konec_})
        b->setAutoDefault(false);
    connect(ukazka_, &QPushButton::clicked, this, &fmsl_sp::ukazka);
    connect(export_, &QPushButton::clicked, this, &fmsl_sp::exportuj);
    connect(konec_, &QPushButton::clicked, this, &QDialog::reject);

    auto* form = new QGridLayout;
    form->addWidget(new QLabel(QStringLiteral("Titul, jméno:"), this), 0, 0);
    auto* names = new QHBoxLayout;
    names->addWidget(titul_);
    names->addWidget(jmeno_);
    names->addStretch(1);
    form->addLayout(names, 0, 1);
    form->addWidget(new QLabel(QStringLiteral("Příjmení:"), this), 1, 0);
    form->addWidget(prijmeni_, 1, 1, Qt::AlignLeft);
    auto* buttons = new QVBoxLayout;
    buttons->addWidget(ukazka_);
    buttons->addWidget(export_);
    buttons->addStretch(1);
    buttons->addWidget(konec_);
    auto* lower = new QHBoxLayout;
    lower->addWidget(typ);
    lower->addStretch(1);
    lower->addLayout(buttons);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addLayout(lower);
}

bool fmsl_sp::Init(const QList<Value>& params)
{
    // The clamp also keeps the index into typy_ below within 0 to 2: a parameter of 0 becomes 1,
    // and 7 becomes 3.
    typ_podani = std::clamp(int(params.value(0).integer()), 1, 3);
    WorkArea* prac = session().area(QStringLiteral("PRAC"));
    if (!prac)
        return false;
    const SlevaZamestnanec z = SlevaZamestnanec::read(*prac);
    titul_->setText(z.ctitl);
    jmeno_->setText(z.cjme);
    prijmeni_->setText(z.cpri);
    typy_[typ_podani - 1]->setChecked(true);
    return true;
}

void fmsl_sp::ukazka()
{
    ukazka_ozuspoj(app(), session(), typ_podani);
}

// Company settings are read at each click, so a change in DOD made while the dialog is open is
// used. Nothing happens when either table is not open, and the dialog stays open after the export.
void fmsl_sp::exportuj()
{
    WorkArea* prac = session().area(QStringLiteral("PRAC"));
    WorkArea* dod = session().area(QStringLiteral("DOD"));
    if (!prac || !dod)
        return;
    export_ozuspoj(app(), *prac, typ_podani, CompanySettings::read(*dod));
}

void otevri_fmsl_sp(AppState& app, int typ, QWidget* parent)
{
    fmsl_sp dialog(app, parent);
    dialog.run({Value(Decimal(typ))});
}

forms::WindowDeclarations discountWindows()
{
    return {forms::pictures(QStringLiteral("fmsl_sp"), [](forms::ScreenStage& s) -> QWidget* {
        if (!s.openCompany())
            return nullptr;
        forms::shareServiceSession(s);
        // Init reads whichever row is current, so PRAC is put on its first row before the dialog
        // is prepared. The type 2 passed below shows the dialog for an ending notice.
        if (WorkArea* prac = s.app().vq->session().area(QStringLiteral("PRAC")))
            prac->goTop();
        return forms::showPrepared(s.own(new fmsl_sp(s.app(), &s.mainWindow())), {Value(Decimal(2))});
    })};
}

}  // namespace dufo::cssz
