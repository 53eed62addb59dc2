/*
 * Shows the journal window, where a range of periods and an account number feed a set of report
 * buttons. The constructor builds the buttons in groups and connects each report button to report
 * or pohyb. Both of these first call takeInputs, which copies the fields into logic_, and then
 * hand over to logic_.tisk. No signal keeps logic_ up to date between clicks, so a new button must
 * go through takeInputs as well or it would print with old values. Init must have run
 * logic_.Init() before the fields can be filled.
 */
#include "payroll/ui/ledger/fmhlak.h"

#include "forms/ui/escape.h"
#include "payroll/ui/ledger/declarations.h"
#include "vq_class/ui/controls/period_controls.h"
#include "forms/ui/screen_stage.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace dufo {

fmhlak::fmhlak(forms::Desktop& desktop) : frmparent(desktop), logic_(app())
{
    forms::onEscape(*this, [this] { release_form(); });
    setHelpTopic(420);
    setWindowTitle(QStringLiteral("Deník"));
    obdobi_ = new vq_2obdobi(this);
    ucet_ = new QLineEdit(this);
    ucet_->setObjectName(QStringLiteral("ucet"));
    // Validator and length limit hold the account to 0 to 999999. The field can still be left
    // empty, which takeInputs reads as 0.
    ucet_->setValidator(new QIntValidator(0, 999999, ucet_));
    ucet_->setMaxLength(6);
    ucet_->setAlignment(Qt::AlignRight);
    ucet_->setFixedWidth(ucet_->fontMetrics().horizontalAdvance(QStringLiteral("9999999")) + 16);

    // The object name given here is the key by which button() finds the control later, so renaming
    // one breaks its callers.
    auto make = [this](const QString& caption, const QString& name) {
        auto* b = new QPushButton(caption, this);
        b->setObjectName(name);
        b->setAutoDefault(false);
        return b;
    };
    auto* obraty = new QGroupBox(QStringLiteral("Obraty na účtech:"), this);
    auto* obratyRow = new QHBoxLayout(obraty);
    QPushButton* celkem = make(QStringLiteral("Celkem"), QStringLiteral("obraty/celkem"));
    QPushButton* strediska = make(QStringLiteral("Střediska"), QStringLiteral("obraty/strediska"));
    obratyRow->addWidget(celkem);
    obratyRow->addWidget(strediska);
    connect(celkem, &QPushButton::clicked, this, [this] { report(JournalReport::Obraty); });
    connect(strediska, &QPushButton::clicked, this, [this] { report(JournalReport::ObratyStrediska); });

    auto* pohybBox = new QGroupBox(QStringLiteral("Pohyb na účtu:"), this);
    auto* pohybGrid = new QGridLayout(pohybBox);
    pohybGrid->addWidget(new QLabel(QStringLiteral("Účet:"), pohybBox), 0, 0);
    pohybGrid->addWidget(ucet_, 0, 1, 1, 2, Qt::AlignLeft);
    // Each entry becomes one grid column, with the plain button in row 1 and its "Střediska" twin
    // in row 2. The twin's name is derived: "pohyb/dal" gives "pohyb/dal/strediska". Captions are
    // decoded as UTF-8 because "Má dáti" goes beyond ASCII, while the names are plain ASCII.
    const struct {
        const char* caption;
        const char* name;
        Movement movement;
    } movements[] = {{"Vše", "pohyb/vse", Movement::Vse}, {"Má dáti", "pohyb/madati", Movement::MaDati}, {"Dal", "pohyb/dal", Movement::Dal}};
    int column = 0;
    for (const auto& m : movements) {
        QPushButton* plain = make(QString::fromUtf8(m.caption), QString::fromLatin1(m.name));
        QPushButton* centres = make(QStringLiteral("Střediska"), QString::fromLatin1(m.name) + QStringLiteral("/strediska"));
        pohybGrid->addWidget(plain, 1, column);
        pohybGrid->addWidget(centres, 2, column);
        // Copied so that the lambdas capture the value: the array is local to the constructor and
        // is gone by the time a button is clicked.
        const Movement movement = m.movement;
        connect(plain, &QPushButton::clicked, this, [this, movement] { pohyb(movement, false); });
        connect(centres, &QPushButton::clicked, this, [this, movement] { pohyb(movement, true); });
        ++column;
    }

    auto* denikBox = new QGroupBox(QStringLiteral("Deník:"), this);
    auto* denikRow = new QHBoxLayout(denikBox);
    QPushButton* denik = make(QStringLiteral("Deník"), QStringLiteral("denik"));
    denikRow->addWidget(denik);
    denikRow->addStretch(1);
    connect(denik, &QPushButton::clicked, this, [this] { report(JournalReport::Denik); });

    QPushButton* konec = make(QStringLiteral("Konec"), QStringLiteral("konec"));
    connect(konec, &QPushButton::clicked, this, [this] { release_form(); });

    auto* top = new QHBoxLayout;
    top->addWidget(new QLabel(QStringLiteral("Období:"), this));
    top->addWidget(obdobi_);
    top->addStretch(1);
    auto* bottom = new QHBoxLayout;
    bottom->addStretch(1);
    bottom->addWidget(konec);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(obraty);
    layout->addWidget(pohybBox);
    layout->addWidget(denikBox);
    layout->addLayout(bottom);
}

QPushButton* fmhlak::button(const QString& name) const
{
    // The search goes down through all nested children, so buttons inside the group boxes are
    // found too; an unknown name gives nullptr.
    return findChild<QPushButton*>(name);
}

bool fmhlak::Init(const QList<Value>&)
{
    logic_.Init();
    // Both ends of the range start at obd1, so the window opens on a single period. logic_.obd2 is
    // not shown here and takes the second field's value at the next report.
    for (vq_obdobi* o : {obdobi_->vq_obdobi1, obdobi_->vq_obdobi2}) {
        o->setMaximum(logic_.maxObdobi);
        o->setValue(logic_.obd1);
    }
    ucet_->setText(QString::number(logic_.ucet));
    return true;
}

void fmhlak::takeInputs()
{
    // toLongLong gives 0 for text that is not a number, so an empty account field arrives in
    // logic_ as 0 and not as an error.
    logic_.obd1 = obdobi_->vq_obdobi1->value();
    logic_.obd2 = obdobi_->vq_obdobi2->value();
    logic_.ucet = ucet_->text().trimmed().toLongLong();
}

void fmhlak::pohyb(Movement movement, bool strediska)
{
    takeInputs();
    logic_.tisk(JournalReport::Pohyb, movement, strediska);
}

void fmhlak::report(JournalReport which)
{
    takeInputs();
    logic_.tisk(which);
}

forms::WindowDeclaration fmhlakWindow()
{
    const QString code = QStringLiteral("FMHLAK");
    return forms::registryWindow<fmhlak>({code, QStringLiteral("Deník")}, {forms::mainWindowScreen(code, 20, 20)});
}

}  // namespace dufo
