#include "linecosting/shop/ui/fmkeru_ma.h"

#include "forms/ui/escape.h"
#include "forms/ui/pickers/picker_widgets.h"
#include "forms/ui/screen_stage.h"
#include "linecosting/agency/ui/fmkeru_agent.h"
#include "platform/ui/save_dialog.h"
#include "vq_class/app_state.h"
#include "vq_class/ui/controls/base_controls.h"
#include "vq_class/ui/controls/period_controls.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace dufo::linecosting {

fmkeru_ma::fmkeru_ma(forms::Desktop& desktop) : frmparent(desktop)
{
    setHelpTopic(220);
    setWindowTitle(QStringLiteral("KERU - výkony po linkách z TORGELU"));
    sestava_ = new vq_combobox(this);
    sestava_->setMinimumWidth(sestava_->fontMetrics().horizontalAdvance(QLatin1Char('x')) * 32);
    obdobi_ = new obdobi(this);
    linka1_ = new pickers::MaskBox(QStringLiteral("999"), this);
    linka2_ = new pickers::MaskBox(QStringLiteral("999"), this);
    for (pickers::MaskBox* b : {linka1_, linka2_}) {
        b->setFixedWidth(b->fontMetrics().horizontalAdvance(QStringLiteral("99999")) + 12);
        b->setAlignment(Qt::AlignRight);
    }
    tisk_ = new vq_commandbutton(QStringLiteral("Tisk"), this);
    xls_ = new vq_commandbutton(QStringLiteral("xls"), this);
    xls_->setToolTip(QStringLiteral("Export do XLS"));
    hodiny_ = new vq_commandbutton(QStringLiteral("Doplnění fakturovaných hodin"), this);
    tiskVos_ = new vq_commandbutton(QStringLiteral("Tisk"), this);
    xlsVos_ = new vq_commandbutton(QStringLiteral("xls"), this);
    xlsVos_->setToolTip(QStringLiteral("Export do XLS"));
    konec_ = new vq_commandbutton(QStringLiteral("Konec"), this);
    forms::onEscape(*this, [this] { release_form(); });

    auto* form = new QGridLayout;
    form->addWidget(new QLabel(QStringLiteral("Výběr sestavy:"), this), 0, 0);
    form->addWidget(sestava_, 0, 1, 1, 3);
    form->addWidget(new QLabel(QStringLiteral("Období:"), this), 1, 0);
    form->addWidget(obdobi_, 1, 1, Qt::AlignLeft);
    form->addWidget(new QLabel(QStringLiteral("Linky:"), this), 2, 0);
    auto* range = new QHBoxLayout;
    range->addWidget(linka1_);
    range->addWidget(new QLabel(QStringLiteral("-"), this));
    range->addWidget(linka2_);
    range->addStretch(1);
    form->addLayout(range, 2, 1, 1, 3);
    form->setColumnStretch(3, 1);
    auto* run = new QHBoxLayout;
    run->addWidget(tisk_);
    run->addWidget(xls_);
    run->addStretch(1);
    auto* agency = new QHBoxLayout;
    agency->addWidget(hodiny_);
    agency->addStretch(1);
    auto* vos = new QGroupBox(QStringLiteral("Dopravní linky DUFO VOS"), this);
    auto* vosLayout = new QVBoxLayout(vos);
    vosLayout->addWidget(new QLabel(QStringLiteral("(linky 400-499,600-699)"), vos));
    auto* vosButtons = new QHBoxLayout;
    vosButtons->addWidget(tiskVos_);
    vosButtons->addWidget(xlsVos_);
    vosButtons->addStretch(1);
    vosLayout->addLayout(vosButtons);
    auto* end = new QHBoxLayout;
    end->addStretch(1);
    end->addWidget(konec_);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addSpacing(6);
    layout->addLayout(run);
    layout->addSpacing(6);
    layout->addLayout(agency);
    layout->addSpacing(6);
    layout->addWidget(vos);
    layout->addStretch(1);
    layout->addLayout(end);

    connect(linka1_, &QLineEdit::editingFinished, this, [this] {
        fromControls();
        logic_->zaklad.opustLinka1();
        linka2_->setText(QString::number(logic_->zaklad.linka2));
    });
    connect(linka2_, &QLineEdit::editingFinished, this, [this] {
        fromControls();
        logic_->zaklad.opustLinka2();
        linka1_->setText(QString::number(logic_->zaklad.linka1));
    });
    connect(tisk_, &QPushButton::clicked, this, [this] { naklady_linek(false); });
    connect(xls_, &QPushButton::clicked, this, [this] { naklady_linek(true); });
    connect(tiskVos_, &QPushButton::clicked, this, [this] { naklady_dopravy(false); });
    connect(xlsVos_, &QPushButton::clicked, this, [this] { naklady_dopravy(true); });
    connect(hodiny_, &QPushButton::clicked, this, &fmkeru_ma::agenti);
    connect(konec_, &QPushButton::clicked, this, [this] { release_form(); });
    openAgent = [](fmkeru_ma& w) { doplneniFakturovanychHodin(w.app(), w.dataSession(), w.logic().zaklad.obdobi); };
}

fmkeru_ma::~fmkeru_ma() = default;

bool fmkeru_ma::usefiles()
{
    logic_ = std::make_unique<fmkeru_ma_logic>(app(), session());
    logic_->zaklad.chooseFile = [this](const QString& prompt, const QString& button, const QString& type) {
        return ui::exportFileName(this, prompt, button, type, app().startFolder);
    };
    return logic_->usefiles();
}

bool fmkeru_ma::Init(const QList<Value>&)
{
    logic_->Init();
    const fmkeru_logic& z = logic_->zaklad;
    sestava_->clear();
    for (const auto& [caption, id] : z.sestavy)
        sestava_->addItem(caption, QVariant::fromValue(id));
    sestava_->setCurrentIndex(std::max(0, sestava_->findData(QVariant::fromValue(z.id_sestava))));
    obdobi_->setValue(z.obdobi);
    linka1_->setText(QString::number(z.linka1));
    linka2_->setText(QString::number(z.linka2));
    return true;
}

void fmkeru_ma::fromControls()
{
    fmkeru_logic& z = logic_->zaklad;
    z.id_sestava = sestava_->currentData().toLongLong();
    z.obdobi = obdobi_->value();
    z.linka1 = int(linka1_->number());
    z.linka2 = int(linka2_->number());
}

bool fmkeru_ma::naklady_linek(bool _export)
{
    fromControls();
    return logic_->naklady_linek(_export);
}

bool fmkeru_ma::naklady_dopravy(bool _export)
{
    fromControls();
    return logic_->naklady_dopravy(_export);
}

void fmkeru_ma::agenti()
{
    fromControls();
    app().shared_datasession = dataSession();
    if (openAgent)
        openAgent(*this);
}

forms::WindowDeclarations shopWindows()
{
    const QString code = QStringLiteral("FMKERU_MA");
    return {forms::registryWindow<fmkeru_ma>({code, QStringLiteral("KERU - výkony po linkách z TORGELU")},
                                             {forms::mainWindowScreen(code, 20, 20)})};
}

}  // namespace dufo::linecosting
