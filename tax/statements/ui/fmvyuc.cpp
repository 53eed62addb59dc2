/*
 * Builds the window for the yearly tax statements and ties its controls to fmvyuc_logic, which
 * does the work. The logic object holds the state: the year box and the check box write their
 * changes into it, and the four statement buttons call zalohy() or srazky() with false to print
 * and true to save a file. Init() runs the other way, setting the defaults in the logic first and
 * then copying them to the controls. The two read-only year boxes show what setRok() derived from
 * the chosen year.
 */
#include "tax/statements/ui/fmvyuc.h"

#include "forms/ui/escape.h"
#include "forms/ui/screen_stage.h"
#include "tax/statements/ui/declarations.h"
#include "vq_class/ui/controls/base_controls.h"
#include "vq_class/ui/controls/period_controls.h"

#include <QApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace dufo::tax {

// The base class is constructed before logic_, so app() can already be called in the initialiser.
fmvyuc::fmvyuc(forms::Desktop& desktop) : frmchild(desktop), logic_(app())
{
    setWindowTitle(QStringLiteral("Vyúčtování daně z příjmů FO"));
    setHelpTopic(300);
    // The printer and the envelope of the theme, else the style's nearest pictures.
    auto button = [this](const QString& caption, const QString& name, QStyle::StandardPixmap icon, const QString& tip) {
        auto* b = new vq_commandbutton(caption, this);
        b->setObjectName(name);
        // SP_CustomBase serves as the mark for no picture; konec passes it and keeps a plain
        // caption.
        if (icon != QStyle::SP_CustomBase) {
            const char* theme = icon == QStyle::SP_FileIcon ? "document-print" : "mail-message-new";
            b->setIcon(QIcon::fromTheme(QString::fromLatin1(theme), style()->standardIcon(icon)));
        }
        if (!tip.isEmpty())
            b->setToolTip(tip);
        return b;
    };
    const QString xmlTip = QStringLiteral("Uložit soubor ve tvaru XML");
    QPushButton* tiskZalohy = button(QStringLiteral(" zálohy"), QStringLiteral("tisk_zalohy"), QStyle::SP_FileIcon, {});
    QPushButton* tiskSrazky = button(QStringLiteral(" srážky"), QStringLiteral("tisk_srazky"), QStyle::SP_FileIcon, {});
    QPushButton* xmlZalohy = button(QStringLiteral(" zálohy"), QStringLiteral("xml_zalohy"), QStyle::SP_DialogSaveButton, xmlTip);
    QPushButton* xmlSrazky = button(QStringLiteral(" srážky"), QStringLiteral("xml_srazky"), QStyle::SP_DialogSaveButton, xmlTip);
    QPushButton* konec = button(QStringLiteral(" konec"), QStringLiteral("konec"), QStyle::SP_CustomBase, {});
    forms::escapeClicks(*this, *konec);

    rok_ = new dufo::rok(this);
    rok_->setObjectName(QStringLiteral("Rok1"));
    // These are the limits setRok() clamps to, so a year the box accepts is not changed again by
    // the logic.
    rok_->setRange(kPrvniRok, kPosledniRok);
    zapls_ = new vq_checkbox(QStringLiteral("podle datumu zaplacení srážkové daně"), this);
    zapls_->setObjectName(QStringLiteral("chk_zapls"));
    auto readOnly = [this] {
        auto* e = new QLineEdit(this);
        e->setReadOnly(true);
        e->setFocusPolicy(Qt::NoFocus);
        e->setAlignment(Qt::AlignRight);
        e->setFixedWidth(fontMetrics().horizontalAdvance(QStringLiteral("00000")) + 12);
        return e;
    };
    t_rok1_ = readOnly();
    t_rok2_ = readOnly();

    auto* year = new QHBoxLayout;
    year->addWidget(new QLabel(QStringLiteral("Rok:"), this));
    year->addWidget(rok_);
    year->addStretch(1);

    // With 2023 chosen this line reads 12/2022 to 11/2023, the periods dane_srazek() takes when
    // the check box is on. It is shown whether or not the box is checked.
    auto* range = new QHBoxLayout;
    range->addSpacing(20);
    range->addWidget(new QLabel(QStringLiteral("data od 12/"), this));
    range->addWidget(t_rok1_);
    range->addSpacing(8);
    range->addWidget(new QLabel(QStringLiteral("do 11/"), this));
    range->addWidget(t_rok2_);
    range->addStretch(1);

    auto* buttons = new QGridLayout;
    buttons->addWidget(tiskZalohy, 0, 0);
    buttons->addWidget(tiskSrazky, 0, 1);
    buttons->addWidget(xmlZalohy, 1, 0);
    buttons->addWidget(xmlSrazky, 1, 1);
    buttons->setColumnStretch(2, 1);

    auto* bottom = new QHBoxLayout;
    bottom->addStretch(1);
    bottom->addWidget(konec);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(year);
    layout->addWidget(zapls_);
    layout->addLayout(range);
    layout->addSpacing(8);
    layout->addLayout(buttons);
    layout->addStretch(1);
    layout->addLayout(bottom);

    // Connected only now because yearChanged() writes to t_rok1_ and t_rok2_, which must exist by
    // then, and setRange() above may itself change the value.
    connect(rok_, &QSpinBox::valueChanged, this, &fmvyuc::yearChanged);
    connect(zapls_, &QCheckBox::toggled, this, [this](bool on) { logic_.chk_zapls = on; });
    connect(tiskZalohy, &QPushButton::clicked, this, [this] { logic_.zalohy(false); });
    connect(tiskSrazky, &QPushButton::clicked, this, [this] { logic_.srazky(false); });
    connect(xmlZalohy, &QPushButton::clicked, this, [this] { logic_.zalohy(true); });
    connect(xmlSrazky, &QPushButton::clicked, this, [this] { logic_.srazky(true); });
    connect(konec, &QPushButton::clicked, this, [this] { release_form(); });
}

// Finds the button by the object name given in the constructor; an unknown name gives null.
QPushButton* fmvyuc::button(const QString& name) const { return findChild<QPushButton*>(name); }

bool fmvyuc::Init(const QList<Value>&)
{
    logic_.Init();
    rok_->setValue(logic_.rok);
    zapls_->setChecked(logic_.chk_zapls);
    // setValue() emits valueChanged only when the value differs, so if the box already held the
    // default year the range boxes would stay unfilled without this call.
    yearChanged(logic_.rok);
    return true;
}

void fmvyuc::yearChanged(int year)
{
    // Must come first, since it derives both range years.
    logic_.setRok(year);
    t_rok1_->setText(QString::number(logic_.t_rok1));
    t_rok2_->setText(QString::number(logic_.t_rok2));
}

forms::WindowDeclarations statementWindows()
{
    const QString code = QStringLiteral("FMVYUC");
    return {forms::registryWindow<fmvyuc>({code, QStringLiteral("Vyúčtování daně z příjmů FO"), forms::TitleRule::Fixed, forms::PassedOn::Nothing, {}, std::nullopt}, {forms::frameScreen(code)})};
}

}  // namespace dufo::tax
