/*
 * Builds the statutory insurance window and carries its values to and from the logic object it
 * owns. Init lets the logic fill its properties first and then shows them in the boxes, which from
 * then on hold the user's edits. The save button and the two print buttons first call takeInputs
 * to copy the boxes back and only then run the logic, so each of them works from what is on the
 * screen, saved or not.
 */
#include "outputs/liability/ui/fmpovruc.h"

#include "forms/ui/escape.h"
#include "forms/ui/screen_stage.h"
#include "vq_class/app_state.h"
#include "vq_class/ui/controls/base_controls.h"
#include "vq_class/ui/controls/period_controls.h"

#include <QDoubleValidator>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace dufo::outputs {

fmpovruc::fmpovruc(forms::Desktop& desktop) : frmchild(desktop), logic_(app())
{
    setWindowTitle(QStringLiteral("Výpočet zákonného pojištění"));
    setHelpTopic(270);
    auto button = [this](const QString& caption, const QString& name) {
        auto* b = new vq_commandbutton(caption, this);
        b->setObjectName(name);
        return b;
    };
    obdobi_ = new vq_2obdobi(this);
    po_ = new QLineEdit(this);
    po_->setMaxLength(30);
    uc_ = new QLineEdit(this);
    uc_->setMaxLength(23);
    pr_ = new QLineEdit(this);
    // Five characters are just enough for the largest rate, "99,99"; the width below is measured
    // on one digit more.
    pr_->setMaxLength(5);
    pr_->setAlignment(Qt::AlignRight);
    pr_->setFixedWidth(fontMetrics().horizontalAdvance(QStringLiteral("99,999")) + 16);
    auto* rate = new QDoubleValidator(0, 99.99, 2, pr_);
    rate->setNotation(QDoubleValidator::StandardNotation);
    // The Czech locale makes the validator expect a decimal comma; takeInputs turns it into a
    // point before parsing.
    rate->setLocale(QLocale(QLocale::Czech, QLocale::CzechRepublic));
    pr_->setValidator(rate);
    const int wide = fontMetrics().horizontalAdvance(QLatin1Char('W')) * 18;
    po_->setMinimumWidth(wide);
    uc_->setMinimumWidth(wide);

    QPushButton* ulozit = button(QStringLiteral("Uložit"), QStringLiteral("ulozit"));
    QPushButton* tisk = button(QStringLiteral("Tisk"), QStringLiteral("tisk"));
    QPushButton* strediska = button(QStringLiteral("Po střediscích"), QStringLiteral("strediska"));
    QPushButton* konec = button(QStringLiteral("Konec"), QStringLiteral("konec"));
    forms::escapeClicks(*this, *konec);

    auto* g = new QGridLayout;
    g->addWidget(new QLabel(QStringLiteral("Období:"), this), 0, 0);
    g->addWidget(obdobi_, 0, 1, Qt::AlignLeft);
    g->addWidget(new QLabel(QStringLiteral("Pojišťovna:"), this), 1, 0);
    g->addWidget(po_, 1, 1);
    g->addWidget(new QLabel(QStringLiteral("Bank.účet:"), this), 2, 0);
    g->addWidget(uc_, 2, 1);
    g->addWidget(new QLabel(QStringLiteral("Promile:"), this), 3, 0);
    auto* r = new QHBoxLayout;
    r->addWidget(pr_);
    r->addStretch(1);
    r->addWidget(ulozit);
    g->addLayout(r, 3, 1);
    g->setColumnStretch(1, 1);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(tisk);
    bottom->addWidget(strediska);
    bottom->addStretch(1);
    bottom->addWidget(konec);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(g);
    layout->addStretch(1);
    layout->addLayout(bottom);

    connect(ulozit, &QPushButton::clicked, this, [this] {
        takeInputs();
        logic_.ulozit();
    });
    connect(tisk, &QPushButton::clicked, this, [this] {
        takeInputs();
        logic_.tisk(1);
    });
    connect(strediska, &QPushButton::clicked, this, [this] {
        takeInputs();
        logic_.tisk(2);
    });
    connect(konec, &QPushButton::clicked, this, [this] { release_form(); });
}

// Looks the button up by the object name the constructor's lambda gave it; an unknown name yields
// null.
QPushButton* fmpovruc::button(const QString& name) const { return findChild<QPushButton*>(name); }

bool fmpovruc::Init(const QList<Value>&)
{
    // The logic has to load first, because the lines below only copy its properties into the
    // boxes.
    logic_.Init();
    obdobi_->vq_obdobi1->setValue(logic_.obd1);
    obdobi_->vq_obdobi2->setValue(logic_.obd2);
    po_->setText(logic_.povruc_po);
    uc_->setText(logic_.povruc_uc);
    pr_->setText(logic_.povruc_pr.format(2, false).trimmed());
    return true;
}

// Has to run before any call that uses the logic's properties, since editing a box does not change
// them by itself.
void fmpovruc::takeInputs()
{
    logic_.obd1 = obdobi_->vq_obdobi1->value();
    logic_.obd2 = obdobi_->vq_obdobi2->value();
    logic_.povruc_po = po_->text();
    logic_.povruc_uc = uc_->text();
    QString rate = pr_->text().trimmed();
    rate.replace(QLatin1Char(','), QLatin1Char('.'));
    // Text that does not parse, an empty box included, becomes a rate of 0 instead of an error.
    // "4,2" is parsed as "4.2" and kept as 4.20.
    logic_.povruc_pr = Decimal::parse(rate).value_or(Decimal()).round(2);
}

forms::WindowDeclarations liabilityWindows()
{
    const QString code = QStringLiteral("FMPOVRUC");
    return {forms::registryWindow<fmpovruc>({code, QStringLiteral("Výpočet zákonného pojištění")},
                                            {forms::fittedFrameScreen(code)})};
}

}  // namespace dufo::outputs
