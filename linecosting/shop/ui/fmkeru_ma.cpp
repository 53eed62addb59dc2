/*
 * Builds the window of the shop costing on top of keru_okno and passes its buttons on to
 * fmkeru_ma_logic. usefiles creates the logic object, which Init, both runs and zaklad() then use
 * without a check, so it has to come first. shopWindows registers the window under its code.
 */
#include "linecosting/shop/ui/fmkeru_ma.h"

#include "forms/ui/screen_stage.h"
#include "vq_class/ui/controls/base_controls.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace dufo::linecosting {

fmkeru_ma::fmkeru_ma(forms::Desktop& desktop) : keru_okno(desktop, QStringLiteral("KERU - výkony po linkách z TORGELU"))
{
    QPushButton* hodiny = hodinyButton();
    tiskVos_ = new vq_commandbutton(QStringLiteral("Tisk"), this);
    xlsVos_ = new vq_commandbutton(QStringLiteral("xls"), this);
    xlsVos_->setToolTip(QStringLiteral("Export do XLS"));

    // The rows added between startLayout and finishLayout are this window's own; the rest of the
    // layout comes from the base window.
    QVBoxLayout* layout = startLayout();
    auto* agency = new QHBoxLayout;
    agency->addWidget(hodiny);
    agency->addStretch(1);
    auto* vos = new QGroupBox(QStringLiteral("Dopravní linky DUFO VOS"), this);
    auto* vosLayout = new QVBoxLayout(vos);
    vosLayout->addWidget(new QLabel(QStringLiteral("(linky 400-499,600-699)"), vos));
    auto* vosButtons = new QHBoxLayout;
    vosButtons->addWidget(tiskVos_);
    vosButtons->addWidget(xlsVos_);
    vosButtons->addStretch(1);
    vosLayout->addLayout(vosButtons);
    layout->addSpacing(6);
    layout->addLayout(agency);
    layout->addSpacing(6);
    layout->addWidget(vos);
    finishLayout(layout);

    connect(tiskVos_, &QPushButton::clicked, this, [this] { naklady_dopravy(false); });
    connect(xlsVos_, &QPushButton::clicked, this, [this] { naklady_dopravy(true); });
}

fmkeru_ma::~fmkeru_ma() = default;

bool fmkeru_ma::usefiles()
{
    // Created before askFilesHere and kept even when opening the tables fails.
    logic_ = std::make_unique<fmkeru_ma_logic>(app(), session());
    askFilesHere();
    return logic_->usefiles();
}

bool fmkeru_ma::Init(const QList<Value>&)
{
    logic_->Init();
    showValues();
    return true;
}

bool fmkeru_ma::naklady_linek(bool _export)
{
    // The controls are read first, so that the run works with what the window shows now and not
    // with the values set by Init.
    fromControls();
    return logic_->naklady_linek(_export);
}

bool fmkeru_ma::naklady_dopravy(bool _export)
{
    fromControls();
    return logic_->naklady_dopravy(_export);
}

forms::WindowDeclarations shopWindows()
{
    // The same code names the registered window and its screen, so the two stay together.
    const QString code = QStringLiteral("FMKERU_MA");
    return {forms::registryWindow<fmkeru_ma>({code, QStringLiteral("KERU - výkony po linkách z TORGELU")},
                                             {forms::mainWindowScreen(code, 20, 20)})};
}

}  // namespace dufo::linecosting
