/*
 * Lets the user choose an insurer, a form or sort order and the dates, and passes them as one
 * ZpVolby to the print or export routine. One class serves two uses, told apart by sestava_: the
 * printed list shows the sort order, while the overview of payments shows the form, which follows
 * from the insurer and is not chosen by hand. The kPom work area must be in the session before
 * Init, which otherwise refuses the window. The end of the code builds the same window for two
 * pictures, with POM made by the panel's routine.
 */
#include "cssz/health/ui/fmvypoj.h"

#include "cssz/health/ui/declarations.h"

#include "forms/ui/screen_stage.h"
#include "outputs/panel/tiskv.h"
#include "platform/table/engine/session.h"
#include "platform/table/engine/workarea.h"
#include "vq_class/app_state.h"
#include "vq_class/ui/controls/base_controls.h"
#include "vq_class/ui/controls/vq_datum.h"
#include "vq_class/vq_proc.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace dufo::cssz {

fmvypoj::fmvypoj(AppState& app, bool sestava, int obdobi, QWidget* parent)
    : frmmodal(app, parent), sestava_(sestava), obdobi_(obdobi)
{
    setWindowTitle(sestava ? QStringLiteral("Výběr zdrav.pojišťovny - tisk sestavy")
                           : QStringLiteral("Výběr pojišťovny - tisk přehledu odvodů"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);

    poj_ = new vq_combobox(this);
    poj_->setMinimumWidth(260);

    formsBox_ = new QGroupBox(QStringLiteral("Sestava"), this);
    forms_ = new vq_optiongroup(Qt::Vertical, formsBox_);
    // The options follow the order of zpTiskopisy and count from 1, so option 1 is form 0;
    // chooseInsurer adds the one and volby takes it off again.
    for (const ZpTiskopis& t : zpTiskopisy())
        forms_->addOption(t.popis);
    (new QVBoxLayout(formsBox_))->addWidget(forms_);
    sortBox_ = new QGroupBox(QStringLiteral("Třídit:"), this);
    sort_ = new vq_optiongroup(Qt::Vertical, sortBox_);
    for (const char* t : {"Podle jmen", "Podle čísel", "Podle RČ"})
        sort_->addOption(QString::fromUtf8(t));
    sort_->setValue(1);
    (new QVBoxLayout(sortBox_))->addWidget(sort_);

    opravny_ = new vq_cbx(QStringLiteral("Opravný přehled"), this);
    splatnost_ = new vq_datum(this);
    splatnost_->setDate(QDate::currentDate());
    oprava_ = new vq_datum(this);
    oprava_->setDate(QDate::currentDate());
    partlink_ = new vq_cbx(QStringLiteral("pro  Partnerlink"), this);

    const auto button = [this](const QString& text, void (fmvypoj::*slot)()) {
        auto* b = new QPushButton(text, this);
        b->setAutoDefault(false);
        connect(b, &QPushButton::clicked, this, slot);
        return b;
    };
    tisk_ = button(QStringLiteral(" Tisk"), &fmvypoj::print);
    export_ = button(QStringLiteral("Export do XML, pro portál, ..."), &fmvypoj::exportFile);
    auto* konec = new QPushButton(QStringLiteral(" Konec"), this);
    konec->setAutoDefault(false);
    connect(konec, &QPushButton::clicked, this, &QDialog::reject);

    auto* top = new QHBoxLayout;
    top->addWidget(new QLabel(QStringLiteral("Pojišťovna:"), this));
    top->addWidget(poj_, 1);

    auto* dates = new QGridLayout;
    dates->addWidget(opravny_, 0, 0, 1, 2);
    dates->addWidget(new QLabel(QStringLiteral("Datum splatnosti:"), this), 1, 0);
    dates->addWidget(splatnost_, 1, 1);
    dates->addWidget(new QLabel(QStringLiteral("Datum opravy:"), this), 2, 0);
    dates->addWidget(oprava_, 2, 1);
    dates->setRowStretch(3, 1);

    auto* middle = new QHBoxLayout;
    middle->addWidget(formsBox_);
    middle->addWidget(sortBox_);
    middle->addLayout(dates);
    middle->addStretch(1);

    auto* exportRow = new QHBoxLayout;
    exportRow->addWidget(export_);
    exportRow->addWidget(partlink_);
    exportRow->addStretch(1);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(tisk_);
    buttons->addStretch(1);
    buttons->addWidget(konec);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(10, 10, 10, 10);
    layout->addLayout(top);
    layout->addLayout(middle);
    layout->addLayout(exportRow);
    layout->addLayout(buttons);

    formsBox_->setVisible(!sestava);
    sortBox_->setVisible(sestava);
    // The group shows which form will be used but cannot be changed by the user; chooseInsurer
    // sets it.
    formsBox_->setEnabled(false);
    export_->setEnabled(false);
    partlink_->setEnabled(false);
    // Starts on the last form: with four forms this is option 4, form index 3.
    forms_->setValue(int(zpTiskopisy().size()));

    connect(poj_, &QComboBox::currentIndexChanged, this, &fmvypoj::chooseInsurer);
}

bool fmvypoj::Init(const QList<Value>& params)
{
    // With two parameters or more, these replace the constructor's values; the visible groups were
    // already settled there, so both must agree on sestava.
    if (params.size() >= 2) {
        sestava_ = params[0].logical();
        obdobi_ = int(params[1].number().toInt64());
    }
    DataSession& s = session();
    if (!s.area(kPom))
        return false;
    // Filling the list would otherwise fire currentIndexChanged and run chooseInsurer. While it is
    // blocked, the first entry keeps the constructor's state: last form, export disabled.
    const QSignalBlocker block(poj_);
    poj_->clear();
    for (const auto& [name, number] : zpPojistovny(s, sestava_))
        poj_->addItem(name, number);
    poj_->setCurrentIndex(0);
    return true;
}

void fmvypoj::chooseInsurer(int index)
{
    const int jcis = poj_->itemData(index).toInt();
    // The printed list has no form to set, and its export button stays disabled for every insurer.
    if (sestava_)
        return;
    int jkod = 0;
    // A search from the top of POJ for the insurer's number; it leaves the table standing on the
    // row found. If POJ is not open or has no such row, jkod stays 0.
    if (WorkArea* poj = session().area(QStringLiteral("POJ")); poj && jcis != 0)
        for (bool more = poj->goTop(); more && !poj->eof(); more = poj->skip(1))
            if (poj->value(u"JCIS").value_or(Value()).number().toInt64() == jcis) {
                jkod = int(poj->value(u"JKOD").value_or(Value()).number().toInt64());
                break;
            }
    // zpTiskopis gives an index from 0, so 2 selects option 3. Number 0 stands for no single
    // insurer and also turns off the export and its Partnerlink tick.
    forms_->setValue(zpTiskopis(jcis == 0 ? 0 : jkod) + 1);
    export_->setEnabled(jcis != 0);
    partlink_->setEnabled(jcis != 0);
}

ZpVolby fmvypoj::volby() const
{
    ZpVolby v;
    v.obdobi = obdobi_;
    v.jcis = poj_->currentData().toInt();
    v.tiskopis = forms_->value() - 1;
    v.opravny = opravny_->isChecked();
    v.partlink = partlink_->isChecked();
    v.splatnost = splatnost_->date();
    v.oprava = oprava_->date();
    // If no sort order is selected, the first one, by name, is used.
    v.trideni = sort_->value() > 0 ? sort_->value() : 1;
    return v;
}

void fmvypoj::print()
{
    if (sestava_)
        zpTiskSestavy(app(), session(), volby());
    else
        zpTiskPrehledu(app(), session(), volby());
}

// The button for this is enabled only by chooseInsurer, once a single insurer is chosen for the
// overview.
void fmvypoj::exportFile() { zpExportPrehledu(app(), session(), volby()); }

void runFmvypoj(AppState& app, int session, bool sestava, int obdobi)
{
    // The session number is set before the window is constructed, so that it is in place when the
    // window comes to look for POM.
    app.shared_datasession = session;
    fmvypoj window(app, sestava, obdobi);
    // The same two values go in again because Init reads them from its parameters.
    window.run({Value(sestava), Value(Decimal(obdobi))});
}

namespace {

// The window over the demo company's open period, POM built by the panel's routine.
QWidget* picture(forms::ScreenStage& s, bool sestava, int index)
{
    if (!s.openCompany())
        return nullptr;
    forms::shareServiceSession(s);
    AppState& app = s.app();
    // the panel only builds POM, which stays in the session
    outputs::tiskv panel(app, app.vq->session());
    panel.Init();
    panel.obdobi = app.obdobi.toInt();
    // If POM cannot be built, Init would refuse the window, so there is no picture.
    if (!buildZpPom(panel))
        return nullptr;
    auto* w = s.own(new fmvypoj(app, sestava, panel.obdobi, &s.mainWindow()));
    if (!w->prepare({Value(sestava), Value(Decimal(panel.obdobi))}))
        return nullptr;
    // This comes after prepare, when signals are no longer blocked, so choosing another entry runs
    // chooseInsurer and the picture shows its form and the enabled export. An index outside the
    // list leaves the first entry.
    if (index > 0 && index < w->pojistovna()->count())
        w->pojistovna()->setCurrentIndex(index);
    w->show();
    return w;
}

}  // namespace

forms::WindowDeclarations healthWindows()
{
    // The overview is pictured with its second entry selected, the printed list with its first.
    return {forms::pictures(QStringLiteral("fmvypoj"),
                            std::vector<forms::Screen>{
                                {QStringLiteral("fmvypoj"), [](forms::ScreenStage& s) { return picture(s, false, 1); }},
                                {QStringLiteral("fmvypoj_sestava"),
                                 [](forms::ScreenStage& s) { return picture(s, true, 0); }},
                            })};
}

}  // namespace dufo::cssz
