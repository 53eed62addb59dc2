/*
 * Shows the settings of a tiskv as controls and carries changes back into it. The constructor
 * builds the controls, turns the rows of panelButtons into grouped buttons and connects the
 * signals; refresh goes the other way, from the panel to the controls. The signals stay connected
 * during refresh, so setting a control there writes to the panel as well. The tiskv is held by
 * reference and has to exist for as long as the controls are used.
 */
#include "outputs/ui/panel/panel_widget.h"

#include "outputs/panel/tiskv.h"
#include "outputs/ui/panel/panel_buttons.h"

#include "platform/ui/modal.h"
#include "platform/ui/save_dialog.h"
#include "vq_class/app_state.h"
#include "vq_class/ui/controls/base_controls.h"
#include "platform/ui/standard_icons.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QToolButton>
#include <QVBoxLayout>

namespace dufo::outputs {

namespace {

constexpr int kGroupColumns = 4;

QLineEdit* digits(int width, QWidget* parent)
{
    auto* e = new vq_tbox(parent);
    e->setMaxLength(width);
    // For a width of 3 the pattern is \d{0,3}. The lower bound of 0 lets the user clear the field,
    // which the panel then receives as 0.
    e->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d{0,%1}").arg(width)), e));
    e->setAlignment(Qt::AlignRight);
    // Room for two digits more than can be typed leaves space for the frame and the cursor.
    e->setFixedWidth(e->fontMetrics().horizontalAdvance(QString(width + 2, QLatin1Char('9'))));
    return e;
}

}  // namespace

PanelWidget::PanelWidget(tiskv& panel, QWidget* parent) : QWidget(parent), panel_(panel)
{
    // The panel's file question for its spreadsheet exports.
    panel_.chooseFile = [this](const QString& prompt, const QString& button, const QString& type) {
        // The panel keeps this function and it points at the widget, so the panel must not ask for
        // a file name after the widget is gone.
        return ui::exportFileName(this, prompt, button, type, panel_.app.startFolder);
    };

    // Range, pay centre and sort.
    prac1_ = digits(10, this);
    prac2_ = digits(10, this);
    qstr_ = digits(3, this);
    qstr_->setToolTip(QStringLiteral("Tisk za zadané výplatní středisko (0=vytisknout vše)"));
    trideni_ = new vq_optiongroup(Qt::Horizontal, this);
    // The position of a caption is its trideni code, starting at 1, since the chosen value goes to
    // the panel unchanged. The windows set the same codes, so a new caption may only be added at
    // the end.
    for (const char* t : {"Čísla", "Příjmení", "Výpl./čísla", "Výpl./příjm."})
        trideni_->addOption(QString::fromUtf8(t));

    auto* range = new QHBoxLayout;
    range->addWidget(new QLabel(QStringLiteral("Pracovníci:"), this));
    range->addWidget(prac1_);
    range->addWidget(new QLabel(QStringLiteral("-"), this));
    range->addWidget(prac2_);
    range->addSpacing(16);
    range->addWidget(new QLabel(QStringLiteral("Výpl.stř. :"), this));
    range->addWidget(qstr_);
    range->addSpacing(16);
    range->addWidget(new QLabel(QStringLiteral("Třídit:"), this));
    range->addWidget(trideni_);
    range->addStretch(1);

    // Options and the component report.
    dve_ = new QCheckBox(QStringLiteral("2/str."), this);
    bezPrazdnych_ = new QCheckBox(QStringLiteral("Netisknout prázdné"), this);
    bezEml_ = new QCheckBox(QStringLiteral("Tisknout pásky a samolepky bez odesílaných e-mailem"), this);
    jmeno_ = new QCheckBox(QStringLiteral("Tisknout jméno + příjmení na příkaz k úhradě"), this);
    sestava_ = new vq_combobox(this);
    sestava_->setMinimumContentsLength(24);
    auto* options = new QGridLayout;
    options->addWidget(dve_, 0, 0);
    options->addWidget(bezPrazdnych_, 0, 1);
    options->addWidget(sestava_, 0, 2);
    options->addWidget(bezEml_, 1, 0, 1, 2);
    options->addWidget(jmeno_, 1, 2);
    options->setColumnStretch(3, 1);

    // The buttons: consecutive rows of one caption share a box.
    auto* groups = new QGridLayout;
    groups->setHorizontalSpacing(8);
    groups->setVerticalSpacing(6);
    QGroupBox* box = nullptr;
    QHBoxLayout* row = nullptr;
    QString caption;
    int boxes = 0;
    for (const PanelButton& b : panelButtons()) {
        // The test for a null box matters for the first row: its group is empty and so is the
        // initial caption, so comparing the texts alone would open no box. An empty group that
        // returns further down starts another untitled box.
        if (!box || b.group != caption) {
            caption = b.group;
            box = new QGroupBox(caption, this);
            box->setObjectName(caption);
            row = new QHBoxLayout(box);
            row->setContentsMargins(6, 4, 6, 6);
            row->setSpacing(4);
            // Boxes fill the grid from left to right: the sixth has index 5 and lands in row 1,
            // column 1.
            groups->addWidget(box, boxes / kGroupColumns, boxes % kGroupColumns);
            ++boxes;
        }
        // A row with a flag becomes a check box and its action is not used. It goes into checks_
        // so that refresh can set it, and into buttons_ so that button() can find it.
        if (b.check) {
            auto* c = new QCheckBox(b.caption, box);
            c->setToolTip(b.tooltip);
            c->setObjectName(b.caption);
            row->addWidget(c);
            // The pointer to member is copied, and the flag is looked up in panel_ at each toggle.
            connect(c, &QCheckBox::toggled, this, [this, flag = b.check](bool on) { panel_.*flag = on; });
            checks_.push_back({c, b.check});
            buttons_ << c;
            continue;
        }
        QAbstractButton* button;
        if (b.caption.isEmpty()) {
            auto* t = new QToolButton(box);
            t->setIcon(ui::standardIcon(this, b.picture));
            t->setAutoRaise(false);
            button = t;
        } else {
            button = new QPushButton(b.caption, box);
            button->setMinimumWidth(button->fontMetrics().horizontalAdvance(b.caption) + 28);
        }
        button->setToolTip(b.tooltip);
        // This name is what button() searches for. A picture button has no caption, so its tool
        // tip stands in.
        button->setObjectName(b.caption.isEmpty() ? b.tooltip : b.caption);
        row->addWidget(button);
        const auto action = b.action;
        connect(button, &QAbstractButton::clicked, this, [this, action] {
            // A row without an action gives a button that does nothing. window() is asked at the
            // click, so dialogs get the top-level window that holds the panel at that moment.
            if (action)
                action(panel_, window());
        });
        buttons_ << button;
    }
    // The stretch has to come after the last button of each box, and that is known only when the
    // loop is over. Added earlier, it would stand between the buttons.
    for (QGroupBox* g : findChildren<QGroupBox*>())
        if (auto* l = qobject_cast<QHBoxLayout*>(g->layout()))
            l->addStretch(1);

    auto* box_ = new QVBoxLayout(this);
    box_->setContentsMargins(0, 0, 0, 0);
    box_->addLayout(range);
    box_->addLayout(options);
    box_->addSpacing(4);
    box_->addLayout(groups);
    box_->addStretch(1);

    // Every change into the panel.
    connect(prac1_, &QLineEdit::textChanged, this, [this](const QString& t) { panel_.prac1 = t.toLongLong(); });
    connect(prac2_, &QLineEdit::textChanged, this, [this](const QString& t) { panel_.prac2 = t.toLongLong(); });
    connect(qstr_, &QLineEdit::textChanged, this, [this](const QString& t) { panel_.qstr = t.toInt(); });
    connect(trideni_, &vq_optiongroup::valueChanged, this, [this](int v) { panel_.trideni = v; });
    connect(dve_, &QCheckBox::toggled, this, [this](bool on) { panel_.dve_na_stranu = on; });
    connect(bezPrazdnych_, &QCheckBox::toggled, this, [this](bool on) { panel_.bez_prazdnych = on; });
    connect(bezEml_, &QCheckBox::toggled, this, [this](bool on) { panel_.tisk_bez_eml = on; });
    connect(jmeno_, &QCheckBox::toggled, this, [this](bool on) { panel_.tisk_jmeno_prijmeni = on; });
    connect(sestava_, &QComboBox::currentIndexChanged, this, [this](int i) {
        // Clearing the list reports index -1, which must not reach sestavy; the id becomes 0 then.
        panel_.id_sestava = i >= 0 && i < panel_.sestavy.size() ? panel_.sestavy[i].second : 0;
    });
}

void PanelWidget::refresh()
{
    // A copy, because the setters below fire signals that write into panel_. With report ids 3, 5,
    // 7 and 7 chosen, clear() sets panel_.id_sestava to 0 and the first addItem sets it to 3. The
    // copy still holds 7, so the search below finds index 2.
    const tiskv p = panel_;
    prac1_->setText(QString::number(p.prac1));
    prac2_->setText(QString::number(p.prac2));
    qstr_->setText(QString::number(p.qstr));
    trideni_->setValue(p.trideni);
    dve_->setChecked(p.dve_na_stranu);
    bezPrazdnych_->setChecked(p.bez_prazdnych);
    bezEml_->setChecked(p.tisk_bez_eml);
    jmeno_->setChecked(p.tisk_jmeno_prijmeni);
    for (const auto& [box, flag] : checks_)
        box->setChecked(p.*flag);
    sestava_->clear();
    for (const auto& [text, id] : p.sestavy)
        sestava_->addItem(text);
    // An id that is not in the list falls back to the first report; of equal ids the last one
    // wins.
    int chosen = 0;
    for (int i = 0; i < p.sestavy.size(); ++i)
        if (p.sestavy[i].second == p.id_sestava)
            chosen = i;
    sestava_->setCurrentIndex(chosen);
    // Written directly because setCurrentIndex sends no signal when the index stays the same. An
    // empty list gives 0.
    panel_.id_sestava = p.sestavy.isEmpty() ? 0 : p.sestavy[chosen].second;
}

QAbstractButton* PanelWidget::button(const QString& group, const QString& captionOrTip) const
{
    // Names can repeat within a group: the untitled one has two "Export do XLS" buttons, and the
    // search returns the one added first, that of the payslips.
    for (QAbstractButton* b : buttons_) {
        // Each button was created with its box as parent, so the title of the parent is the group
        // caption.
        auto* g = qobject_cast<QGroupBox*>(b->parentWidget());
        if (g && g->title() == group && b->objectName() == captionOrTip)
            return b;
    }
    return nullptr;
}

}  // namespace dufo::outputs
