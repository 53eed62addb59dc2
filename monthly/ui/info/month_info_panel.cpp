// The month information panel.
#include "monthly/ui/info/month_info_panel.h"
#include "platform/ui/standard_icons.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

namespace dufo::info {

namespace {

// Builds the framed box for one figure of the panel. The text is set later by display(), and the
// object name is the field's name, so the box can be found by it. Clicks select nothing, because
// the text takes no interaction.
QLabel* value(QWidget* parent, const char* name)
{
    auto* l = new QLabel(parent);
    l->setObjectName(QString::fromLatin1(name));
    l->setFrameShape(QFrame::StyledPanel);
    l->setMinimumWidth(150);
    l->setTextInteractionFlags(Qt::NoTextInteraction);
    return l;
}

}  // namespace

MonthInfoPanel::MonthInfoPanel(QWidget* parent) : QWidget(parent)
{
    // The wage line is a plain label without the frame and minimum width that value() gives, as it
    // holds a whole sentence or nothing.
    zarucena_ = new QLabel(this);
    zarucena_->setObjectName(QStringLiteral("zarucena"));
    hodpru_ = value(this, "hodpru");
    tpocdnu_ = value(this, "tpocdnu");
    tpochod_ = value(this, "tpochod");
    tdovzbyt_ = value(this, "tdovzbyt");
    dnunem_ = value(this, "dnunem");
    // Overrides the 150 from value(): the sick days share a row with their caption and a stretch.
    dnunem_->setMinimumWidth(40);
    lab_dpp_ = new QLabel(QStringLiteral("DPP - odpracované hodiny v roce:"), this);
    lab_dpp_->setObjectName(QStringLiteral("lab_dpp"));
    fill_ = new QToolButton(this);
    fill_->setText(QStringLiteral(" doplnit"));
    fill_->setIcon(ui::standardIcon(this, QStyle::SP_BrowserReload));
    fill_->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    // A click must not take the keyboard focus from the row grid of the window around the panel.
    // The panel connects nothing to the button itself; the owner does so through fillButton().
    fill_->setFocusPolicy(Qt::NoFocus);

    auto* figures = new QGridLayout;
    figures->addWidget(new QLabel(QStringLiteral("Hodinový průměr:"), this), 0, 0);
    figures->addWidget(hodpru_, 0, 1);
    figures->addWidget(new QLabel(QStringLiteral("Pracovních dnů:"), this), 1, 0);
    figures->addWidget(tpocdnu_, 1, 1);
    figures->addWidget(new QLabel(QStringLiteral("Pracovních hodin:"), this), 2, 0);
    figures->addWidget(tpochod_, 2, 1);
    figures->addWidget(fill_, 2, 2);
    figures->addWidget(new QLabel(QStringLiteral("Dovolená zbýva:"), this), 3, 0);
    figures->addWidget(tdovzbyt_, 3, 1);
    figures->setColumnStretch(1, 1);

    auto* calendar = new QGridLayout;
    calendar->setSpacing(2);
    for (int d = 1; d <= 31; ++d) {
        auto* box = new QLabel(QString::number(d), this);
        box->setObjectName(QStringLiteral("d%1").arg(d));
        box->setAlignment(Qt::AlignCenter);
        box->setFixedSize(24, 20);
        box->setAutoFillBackground(true);
        // Index 0 holds day 1, the same shift that day() undoes, so the 31 boxes fill the array
        // exactly.
        days_[static_cast<std::size_t>(d - 1)] = box;
        // Eight days to a row, not a week: day 8 lands in row 0, column 7, day 9 in row 1, column
        // 0, and day 31 in row 3, column 6.
        calendar->addWidget(box, (d - 1) / 8, (d - 1) % 8);
    }
    auto* sick = new QHBoxLayout;
    sick->addWidget(new QLabel(QStringLiteral("Dnů nemoci:"), this));
    sick->addWidget(dnunem_);
    sick->addStretch(1);

    auto* box = new QVBoxLayout(this);
    box->setContentsMargins(0, 0, 0, 0);
    box->addWidget(zarucena_);
    box->addLayout(figures);
    box->addLayout(calendar);
    box->addLayout(sick);
    box->addWidget(lab_dpp_);
    box->addStretch(1);
}

// Copies a finished MonthInfo into the labels and calculates nothing, so the caller has to refresh
// the data first.
void MonthInfoPanel::display(const MonthInfo& m)
{
    zarucena_->setText(m.zarucena);
    hodpru_->setText(m.hodpru);
    tpocdnu_->setText(m.tpocdnu);
    tpochod_->setText(m.tpochod);
    tdovzbyt_->setText(m.tdovzbyt);
    dnunem_->setText(m.dnunem);
    // Text and colour are set even while the label is hidden, so nothing of the previous employee
    // is left when it is shown again.
    lab_dpp_->setVisible(m.dppShown);
    lab_dpp_->setText(m.lab_dpp);
    lab_dpp_->setStyleSheet(m.dppRed ? QStringLiteral("color: red;") : QStringLiteral("color: black;"));
    for (std::size_t i = 0; i < 31; ++i) {
        const DayCell& c = m.days[i];
        QLabel* l = days_[i];
        // A day without its own text falls back to its number, which also clears a mark left from
        // the employee shown before.
        l->setText(c.text.isEmpty() ? QString::number(i + 1) : c.text);
        // Grey is the background of any kind not tested below. The kind picks the background and
        // sickness the text colour, independently: a sick Saturday the 5th without text is a red
        // "5" on dark grey.
        QString background = QStringLiteral("#d4d4d4");
        if (c.kind == DayCell::Weekend)
            background = QStringLiteral("#808080");
        else if (c.kind == DayCell::Holiday)
            background = QStringLiteral("#7fd37f");
        else if (c.kind == DayCell::Beyond)
            background = QStringLiteral("#f0f0f0");
        l->setStyleSheet(QStringLiteral("background: %1; color: %2;").arg(background, c.sick ? QStringLiteral("red") : QStringLiteral("black")));
    }
}

}  // namespace dufo::info
