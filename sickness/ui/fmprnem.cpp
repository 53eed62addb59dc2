#include "sickness/ui/fmprnem.h"

#include "sickness/ui/declarations.h"

#include "forms/ui/escape.h"
#include "forms/ui/screen_stage.h"
#include "platform/table/engine/session.h"
#include "platform/table/engine/workarea.h"
#include "sickness/average_inputs.h"
#include "vq_class/app_state.h"
#include "vq_class/ui/controls/base_controls.h"
#include "vq_class/ui/grid/grid_delegate.h"
#include "vq_class/ui/grid/vq_grid.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace dufo::sickness {

namespace {

const QString kCode = QStringLiteral("FMPRNEM");
const QString kTitle = QStringLiteral("Zadání podkladů pro půměry pracovníka ");

}  // namespace

fmprnem::fmprnem(forms::Desktop& desktop) : frmchild(desktop)
{
    setWindowTitle(kTitle);
    header_ = new QLabel(this);
    header_->setObjectName(QStringLiteral("hlavicka"));
    grid_ = new vq_grid(app().vq.get(), this);
    ulozit_ = new vq_commandbutton(QStringLiteral("  Uložit"), this);
    ulozit_->setToolTip(QStringLiteral("Uložit zadané údaje"));
    konec_ = new vq_commandbutton(QStringLiteral("Konec"), this);
    connect(ulozit_, &QPushButton::clicked, this, [this] { ulozit(); });
    connect(konec_, &QPushButton::clicked, this, [this] { release_form(); });
    forms::escapeClicks(*this, *konec_);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(ulozit_);
    buttons->addWidget(konec_);
    auto* box = new QVBoxLayout(this);
    box->setContentsMargins(8, 8, 8, 8);
    box->addWidget(header_);
    box->addWidget(grid_, 1);
    box->addLayout(buttons);
    resize(560, 560);
}

fmprnem::~fmprnem() = default;

bool fmprnem::Init(const QList<Value>& params)
{
    const qint64 cislo = params.isEmpty() ? 0 : params.first().number().toInt64();
    inputs_ = std::make_unique<zadani_prumeru>(app(), session(), cislo);
    if (!inputs_->usefiles() || !inputs_->nacti())
        return false;
    header_->setText(inputs_->hlavicka());
    WorkArea* rows = inputs_->area();
    grid_->setRecordSource(rows);
    const struct {
        const char* source;
        const char* caption;
        int width;
        bool readOnly;
    } columns[] = {
        {"LEFT(STR(zad_prum.obdobi, 6), 4) + \"/\" + RIGHT(STR(zad_prum.obdobi, 6), 2)", "Období", 70, true},
        {"zad_prum.dny_obd", "Poč.dnů", 60, true},
        {"zad_prum.zaklad", "Základ v Kč", 100, false},
        {"zad_prum.dny_celk", "Celk.dny", 80, false},
        {"zad_prum.dny_nem", "Dny nemoci", 80, false},
        {"zad_prum.dny_neplac", "Dny neplac.", 80, false},
    };
    grid_->setColumnCount(int(std::size(columns)));
    for (int i = 0; i < int(std::size(columns)); ++i) {
        const auto& c = columns[i];
        grid_->setColumn(i + 1, {QString::fromUtf8(c.source), QString::fromUtf8(c.caption), c.width, i < 2 ? 2 : 1,
                                 true, c.readOnly, {}, {}});
        if (c.readOnly)
            grid_->setItemDelegateForColumn(i, new GreyedColumn(grid_));
    }
    rows->goTop();
    grid_->refresh();
    setMinimumSize(size());
    grid_->setFocus();
    return true;
}

void fmprnem::Activate()
{
    grid_->setFocus();
}

void fmprnem::ulozit()
{
    if (!validateActiveControl())
        return;
    switch (inputs_->uloz()) {
    case zadani_prumeru::Result::Saved:
    case zadani_prumeru::Result::Declined:
        release_form();
        break;
    case zadani_prumeru::Result::Invalid:
        grid_->setFocus();
        break;
    }
}

// The bases of the first demo employee that has stored rows.
forms::WindowDeclaration fmprnemWindow()
{
    const auto picture = [](forms::ScreenStage& s) -> QWidget* {
        if (!s.openCompany())
            return nullptr;
        const qint64 ccis = forms::firstEmployeeOf(s, QStringLiteral("ROKDATA"));
        return forms::onMainWindow(s, forms::openRegistered(s, kCode, Value(Decimal(ccis))), 10, 10);
    };
    return forms::registryWindow<fmprnem>({kCode, kTitle, forms::TitleRule::First, forms::PassedOn::First, {}, std::nullopt},
                                          {{kCode, picture}});
}

}  // namespace dufo::sickness
