#include "linecosting/costing/ui/fmkeru.h"

#include "forms/ui/escape.h"
#include "forms/ui/pickers/picker_widgets.h"
#include "forms/ui/screen_stage.h"
#include "linecosting/agency/ui/fmkeru_agent.h"
#include "linecosting/costing/ui/declarations.h"
#include "linecosting/costing/ui/fmkeru_dialogs.h"
#include "linecosting/costing/zir_tables.h"
#include "platform/table/engine/session.h"
#include "platform/table/engine/workarea.h"
#include "platform/ui/save_dialog.h"
#include "vq_class/app_state.h"
#include "vq_class/ui/controls/base_controls.h"
#include "vq_class/ui/controls/period_controls.h"
#include "vq_class/vq_proc.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace dufo::linecosting {

fmkeru::fmkeru(forms::Desktop& desktop) : frmparent(desktop)
{
    setHelpTopic(220);
    setWindowTitle(QStringLiteral("KERU - výkony po linkách"));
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
    cmb_dopln_linky_ = new vq_commandbutton(QStringLiteral("Doplnění linek k výrobkům"), this);
    hodiny_ = new vq_commandbutton(QStringLiteral("Doplnění fakturovaných hodin"), this);
    prevod_ = new vq_commandbutton(QStringLiteral("Převodní tabulka linek"), this);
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
    auto* tables = new QVBoxLayout;
    tables->addWidget(cmb_dopln_linky_);
    tables->addWidget(hodiny_);
    tables->addWidget(prevod_);
    auto* end = new QHBoxLayout;
    end->addStretch(1);
    end->addWidget(konec_);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addSpacing(6);
    layout->addLayout(run);
    layout->addSpacing(6);
    layout->addLayout(tables);
    layout->addStretch(1);
    layout->addLayout(end);

    connect(linka1_, &QLineEdit::editingFinished, this, [this] {
        fromControls();
        logic_->opustLinka1();
        linka2_->setText(QString::number(logic_->linka2));
    });
    connect(linka2_, &QLineEdit::editingFinished, this, [this] {
        fromControls();
        logic_->opustLinka2();
        linka1_->setText(QString::number(logic_->linka1));
    });
    connect(tisk_, &QPushButton::clicked, this, [this] { naklady_linek(false); });
    connect(xls_, &QPushButton::clicked, this, [this] { naklady_linek(true); });
    connect(cmb_dopln_linky_, &QPushButton::clicked, this, &fmkeru::cenik);
    connect(hodiny_, &QPushButton::clicked, this, &fmkeru::agenti);
    connect(prevod_, &QPushButton::clicked, this, &fmkeru::linky);
    connect(konec_, &QPushButton::clicked, this, [this] { release_form(); });

    openCenik = [](fmkeru& w) {
        fmkeru_cenik dialog(w.app(), &w);
        dialog.run();
    };
    openLinky = [](fmkeru& w) {
        fmkeru_linky dialog(w.app(), &w);
        dialog.run();
    };
    openAgent = [](fmkeru& w) { doplneniFakturovanychHodin(w.app(), w.dataSession(), w.logic().obdobi); };
}

fmkeru::~fmkeru() = default;

bool fmkeru::usefiles()
{
    logic_ = std::make_unique<fmkeru_logic>(app(), session());
    logic_->chooseFile = [this](const QString& prompt, const QString& button, const QString& type) {
        return ui::exportFileName(this, prompt, button, type, app().startFolder);
    };
    return logic_->usefiles();
}

bool fmkeru::Init(const QList<Value>&)
{
    logic_->Init();
    sestava_->clear();
    for (const auto& [caption, id] : logic_->sestavy)
        sestava_->addItem(caption, QVariant::fromValue(id));
    sestava_->setCurrentIndex(std::max(0, sestava_->findData(QVariant::fromValue(logic_->id_sestava))));
    obdobi_->setValue(logic_->obdobi);
    linka1_->setText(QString::number(logic_->linka1));
    linka2_->setText(QString::number(logic_->linka2));
    return true;
}

void fmkeru::fromControls()
{
    logic_->id_sestava = sestava_->currentData().toLongLong();
    logic_->obdobi = obdobi_->value();
    logic_->linka1 = int(linka1_->number());
    logic_->linka2 = int(linka2_->number());
}

bool fmkeru::naklady_linek(bool _export)
{
    fromControls();
    return logic_->naklady_linek(_export);
}

void fmkeru::cenik()
{
    fromControls();
    logic_->pripravCenik();
    app().shared_datasession = dataSession();
    if (openCenik)
        openCenik(*this);
}

void fmkeru::agenti()
{
    fromControls();
    app().shared_datasession = dataSession();
    if (openAgent)
        openAgent(*this);
}

void fmkeru::linky()
{
    fromControls();
    logic_->pripravLinky();
    app().shared_datasession = dataSession();
    if (openLinky)
        openLinky(*this);
}

namespace {

// A few products and bakery lines in the demo company's tables for the dialogs' pictures.
bool zirSamples(forms::ScreenStage& s)
{
    if (!s.openCompany() || !otevriZirTabulky(s.app()))
        return false;
    DataSession& session = s.app().vq->session();
    WorkArea* cen = session.area(QStringLiteral("ZIR_CEN"));
    WorkArea* linky = session.area(QStringLiteral("ZIR_LINKY"));
    if (cen->recordCount() == 0) {
        struct P { int ccis; const char* nazev; const char* jm; int linka, linka1; };
        for (const P& p : {P{101, "Rohlík tukový", "ks", 5, 0}, P{102, "Chléb konzumní 1 kg", "ks", 7, 0},
                           P{115, "Vánočka máslová", "ks", 198, 0}, P{120, "Koláč tvarohový", "ks", 5, 7},
                           P{131, "Bageta celozrnná", "ks", 198, 0}})
            cen->append({{0, Value(Decimal(p.ccis))}, {1, Value(QString::fromUtf8(p.nazev))},
                         {2, Value(QString::fromUtf8(p.jm))}, {3, Value(Decimal(p.linka))}, {4, Value(Decimal(p.linka1))}});
    }
    if (linky->recordCount() == 0) {
        struct L { const char* id; int cislo; const char* popis; int linka; };
        for (const L& l : {L{"L001", 1, "Pečivo běžné", 5}, L{"L002", 2, "Chléb", 7}, L{"L003", 3, "Jemné pečivo", 0}})
            linky->append({{0, Value(QString::fromLatin1(l.id))}, {1, Value(Decimal(l.cislo))},
                           {2, Value(QString::fromUtf8(l.popis))}, {3, Value(Decimal(l.linka))}});
    }
    cen->setOrder(QStringLiteral("CCIS"));
    cen->goTop();
    linky->setOrder(QStringLiteral("CISLO"));
    linky->goTop();
    forms::shareServiceSession(s);
    return true;
}

// The bakery's data folder of the demo company set (to the company folder, which holds no bakery
// table), so that the window opens without the message about the missing folder.
bool bakeryFolder(forms::ScreenStage& s)
{
    if (!s.openCompany() || !openTable(s.app(), QStringLiteral("D_CESTY")))
        return false;
    WorkArea* cesty = s.app().vq->session().area(QStringLiteral("D_CESTY"));
    if (!cesty->goTop() || cesty->eof())
        if (!cesty->appendBlank())
            return false;
    if (cesty->value(u"P_DATA").value_or(Value()).text().trimmed().isEmpty())
        if (!cesty->replace(u"P_DATA", Value(s.app().ccfcis)))
            return false;
    return cesty->buffering() == Buffering::None || cesty->write(true, true).ok();
}

template <class D>
QWidget* zirDialog(forms::ScreenStage& s)
{
    if (!zirSamples(s))
        return nullptr;
    return forms::showPrepared(s.own(new D(s.app(), &s.mainWindow())));
}

}  // namespace

forms::WindowDeclarations costingWindows()
{
    const QString code = QStringLiteral("FMKERU");
    return {forms::registryWindow<fmkeru>({code, QStringLiteral("KERU - výkony po linkách")},
                                          {forms::mainWindowScreen(code, 20, 20, bakeryFolder)}),
            forms::pictures(QStringLiteral("fmkeru_cenik"), [](forms::ScreenStage& s) { return zirDialog<fmkeru_cenik>(s); }),
            forms::pictures(QStringLiteral("fmkeru_linky"), [](forms::ScreenStage& s) { return zirDialog<fmkeru_linky>(s); })};
}

}  // namespace dufo::linecosting
