/*
 * Puts the print panel on a past period. usefiles opens the tables and sets their orders, and Init
 * relies on that when it reads the company settings from DOD. Init then creates the tiskv, gives
 * it a period and a sort, and lays the spinner and the PanelWidget over it. Both controls write
 * straight into that one tiskv, so it has to exist before either is connected.
 */
#include "outputs/ui/panel/fmarchiv.h"

#include "outputs/ui/panel/declarations.h"

#include "outputs/panel/tiskv.h"
#include "outputs/ui/panel/panel_widget.h"
#include "settings/company_settings.h"

#include "platform/table/engine/session.h"
#include "platform/table/engine/workarea.h"
#include "vq_class/app_state.h"
#include "vq_class/controls/input_rules.h"
#include "vq_class/ui/controls/period_controls.h"
#include "vq_class/vq_proc.h"
#include "forms/ui/screen_stage.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace dufo::outputs {

fmarchiv::fmarchiv(forms::Desktop& desktop, QWidget* parent) : frmchild(desktop, parent)
{
    setHelpTopic(220);
}

// Defined here and not in the header, because unique_ptr needs the complete tiskv type to delete
// it and the header only declares the class.
fmarchiv::~fmarchiv() = default;

bool fmarchiv::usefiles()
{
    // The orders below use the areas without a null test, so the first table that fails to open
    // must end the method before they are reached.
    for (const char* t : {"STR", "SLM", "POJ", "DOD", "DODM", "SLEVY_SP", "PRAC", "OPRAC", "ROKDATA", "JPLATBY",
                          "NAST_SEST", "PRAC_CSSZ", "LINKY"})
        if (!openTable(app(), QString::fromLatin1(t)))
            return false;
    session().area(QStringLiteral("STR"))->setOrder(QStringLiteral("SCIS"));
    session().area(QStringLiteral("SLM"))->setOrder(QStringLiteral("LCIS"));
    session().area(QStringLiteral("POJ"))->setOrder(QStringLiteral("JCIS"));
    session().area(QStringLiteral("PRAC"))->setOrder(QStringLiteral("CCIS"));
    return true;
}

bool fmarchiv::Init(const QList<Value>&)
{
    AppState& a = app();
    panel_ = std::make_unique<tiskv>(a, session());
    panel_->Init();
    const int highest = a.obdobi.previous().toInt();
    // With 202503 as the open period the panel starts at 202502, which is also the spinner's upper
    // limit.
    panel_->obdobi = highest;
    bool byName = false;
    if (WorkArea* dod = session().area(QStringLiteral("DOD"))) {
        // The settings are read from the current record, hence the goTop before it. Without DOD
        // the sort stays by number.
        dod->goTop();
        byName = CompanySettings::read(*dod).a_tridit;
    }
    panel_->trideni = byName ? 2 : 1;

    period_ = new vq_obdobi(this);
    period_->obd_min = controls::kObdobiMin;
    period_->obd_max = highest;
    period_->setRange(controls::kObdobiMin, highest);
    period_->setValue(highest);
    period_->hodnota = highest;
    // Connected after setValue, so the starting value does not pass through here; panel_->obdobi
    // was set directly above.
    connect(period_, &QSpinBox::valueChanged, this, [this](int p) { panel_->obdobi = p; });

    widget_ = new PanelWidget(*panel_, this);
    // Copies the panel's values into the controls, so it must follow the choice of trideni.
    widget_->refresh();
    konec_ = new QPushButton(QStringLiteral("Konec"), this);
    connect(konec_, &QPushButton::clicked, this, [this] { release_form(); });

    auto* top = new QHBoxLayout;
    top->addWidget(new QLabel(QStringLiteral("Období:"), this));
    top->addWidget(period_);
    top->addStretch(1);
    auto* bottom = new QHBoxLayout;
    bottom->addStretch(1);
    bottom->addWidget(konec_);
    auto* box = new QVBoxLayout(this);
    box->addLayout(top);
    box->addWidget(widget_);
    box->addLayout(bottom);
    return true;
}

forms::WindowDeclaration fmarchivWindow()
{
    const QString code = QStringLiteral("FMARCHIV");
    return forms::registryWindow<fmarchiv>({code, QStringLiteral("Archiv výplat")}, {forms::fittedFrameScreen(code)});
}

}  // namespace dufo::outputs
