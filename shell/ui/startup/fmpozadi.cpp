/*
 * Builds the coloured panel that lies behind the document windows, with the company, period, days
 * and contacts on the left and web links on the right. installIn places it on the viewport of an
 * MDI area, follows that viewport's size through an event filter and stores a function in AppState
 * that refreshes the three labels. The setters change the labels, and the one for the period also
 * stores it in the company list. The destructor takes back the filter and the function, so the
 * AppState has to outlive the widget.
 */
#include "shell/ui/startup/fmpozadi.h"

#include "shell/startup/background.h"
#include "settings/companies/company.h"
#include "vq_class/ui/controls/vq_hyperlink1.h"
#include "vq_class/app_state.h"

#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMdiArea>
#include <QVBoxLayout>

namespace dufo {

// Gives 14 links, or 19 for the background, where one label also has a different wording.
QList<WebLink> webLinks(bool background)
{
    QList<WebLink> out = {
        {QStringLiteral("111 - VZP:"), QStringLiteral("https://www.vzp.cz")},
        {QStringLiteral("201 - VOZP:"), QStringLiteral("https://www.vozp.cz")},
        {QStringLiteral("205 - ČPZP:"), QStringLiteral("https://www.cpzp.cz")},
        {QStringLiteral("207 - OZP:"), QStringLiteral("https://www.ozp.cz")},
        {QStringLiteral("209 - ZP Škoda:"), QStringLiteral("https://www.zpskoda.cz")},
        {QStringLiteral("211 - ZP MV:"), QStringLiteral("https://www.zpmvcr.cz")},
        {QStringLiteral("213 - Revírní:"), QStringLiteral("https://www.rbp213.cz")},
        {QStringLiteral("Portál ZP:"), QStringLiteral("https://www.portalzp.cz")},
        {background ? QStringLiteral("MF portál MOJE DANĚ:") : QStringLiteral("MF e-podání:"),
         QStringLiteral("https://www.mojedane.cz")},
        {QStringLiteral("Finanční správa:"), QStringLiteral("https://www.financnisprava.cz")},
        {QStringLiteral("ČSSZ:"), QStringLiteral("https://eportal.cssz.cz")},
        {QStringLiteral("Úřad práce:"), QStringLiteral("https://www.uradprace.cz")},
        {QStringLiteral("Exekutorská komora ČR:"), QStringLiteral("https://www.ekcr.cz")},
        {QStringLiteral("Kalkulačka:"), QStringLiteral("https://www.ekcr.cz/kalkulacka")},
    };
    // The extra links have to stay at the end, because the panel's constructor tells them from the
    // common ones by their index.
    if (background)
        out << WebLink{QStringLiteral("Informace o DPN zaměstnance "), QStringLiteral("https://eportal.cssz.cz/dpn")}
            << WebLink{QStringLiteral("Inf. povinnosti zaměst. - doporučené vzory MPSV podle § 37 a 77a ZP"),
                       QStringLiteral("https://www.mpsv.cz/vzory")}
            << WebLink{QStringLiteral("Výkaz příjmů zúčt. zaměst. zaměstnancům činným na základě DPP"),
                       QStringLiteral("https://eportal.cssz.cz/vpdpp")}
            << WebLink{QStringLiteral("Oznámení zaměstnavatele o žádosti zaměst. o dávku (NEMPRI_2025)"),
                       QStringLiteral("https://eportal.cssz.cz/nempri")}
            << WebLink{QStringLiteral("Doporučené vzory oznámení zaměstnavateli"),
                       QStringLiteral("https://www.cssz.cz/vzory-oznameni")};
    return out;
}

namespace {

// Returns a label without a parent; it gets one when the layout it is added to belongs to a
// widget.
QLabel* bold(const QString& text, int pointDelta = 0)
{
    auto* l = new QLabel(text);
    QFont f = l->font();
    f.setBold(true);
    f.setPointSize(f.pointSize() + pointDelta);
    l->setFont(f);
    return l;
}

}  // namespace

fmpozadi::fmpozadi(AppState& app, const SupplierContacts& contacts, QWidget* parent)
    : QWidget(parent), app_(app)
{
    setObjectName(QStringLiteral("fmpozadi"));
    // Without this a child widget would not paint the palette's window colour, and the colour set
    // below would not show.
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(181, 219, 219));
    setPalette(pal);

    auto* outer = new QHBoxLayout(this);
    outer->setContentsMargins(6, 6, 12, 6);

    // left: the company, the period, the days and the fixed texts
    auto* frame = new QFrame;
    frame->setFrameShape(QFrame::StyledPanel);
    auto* left = new QVBoxLayout(frame);
    // The three labels start with the texts for no argument and keep them until the setters are
    // called.
    lbl_FIRMA = bold(backgroundFirmText(), 6);
    lbl_FIRMA->setObjectName(QStringLiteral("lbl_FIRMA"));
    lbl_OBDOBI = bold(backgroundPeriodText(), 3);
    lbl_OBDOBI->setObjectName(QStringLiteral("lbl_OBDOBI"));
    lbl_dny = bold(backgroundDaysText(), 3);
    lbl_dny->setObjectName(QStringLiteral("lbl_dny"));
    left->addWidget(lbl_FIRMA);
    left->addWidget(lbl_OBDOBI);
    left->addWidget(lbl_dny);
    left->addSpacing(18);
    left->addWidget(bold(QStringLiteral("Důležité"), 2));
    left->addWidget(new QLabel(QStringLiteral("Verze roku 2025")));
    auto* docs = new QGridLayout;
    docs->addWidget(new QLabel(QStringLiteral("Popis aktualizací zde:")), 0, 0);
    docs->addWidget(new vq_hyperlink1(contacts.updates), 1, 0);
    docs->addWidget(new QLabel(QStringLiteral("Změny u DPP od 1. 7. 2024:")), 2, 0);
    docs->addWidget(new vq_hyperlink1(contacts.dppChanges), 3, 0);
    docs->setColumnStretch(1, 1);
    left->addLayout(docs);
    // The stretch takes the spare height, so the contacts below it sit at the bottom of the frame.
    left->addStretch(1);
    left->addWidget(bold(contacts.name));
    left->addWidget(new QLabel(contacts.address));
    left->addWidget(new QLabel(contacts.phone));
    left->addWidget(new vq_hyperlink1(contacts.web));
    left->addWidget(new vq_hyperlink1(contacts.mail));
    // The frame has stretch 1 and the link panel 0, so extra width goes to the frame.
    outer->addWidget(frame, 1);

    // right: the link panel
    auto* panel = new QGroupBox;
    panel->setObjectName(QStringLiteral("web_adresy"));
    auto* grid = new QGridLayout(panel);
    grid->setVerticalSpacing(3);
    int row = 0;
    const QList<WebLink> links = webLinks(true);
    for (int i = 0; i < links.size(); ++i) {
        auto* label = new QLabel(links[i].label);
        // 14 is the number of common links in webLinks, so a link added to or taken from that list
        // changes this limit too. Indexes 0 to 13 use one row each, with label and link side by
        // side.
        if (i < 14) {
            grid->addWidget(label, row, 0);
            grid->addWidget(new vq_hyperlink1(links[i].address), row, 1);
        } else {
            // the long labels of the background's own pairs take a line above their link
            label->setWordWrap(true);
            grid->addWidget(label, row, 0, 1, 2);
            // The link goes into the row below its label, so such a pair uses two rows: index 14
            // takes rows 14 and 15, index 15 takes 16 and 17.
            ++row;
            grid->addWidget(new vq_hyperlink1(links[i].address), row, 0, 1, 2);
        }
        ++row;
    }
    // row is now one past the last used one, 14 + 5 * 2 = 24. The stretch there keeps the links
    // together at the top.
    grid->setRowStretch(row, 1);
    outer->addWidget(panel, 0);
}

fmpozadi::~fmpozadi()
{
    // host_ is null if the widget was never installed.
    if (host_)
        host_->removeEventFilter(this);
    // The stored function captured this widget, so a call after its destruction would reach a
    // deleted object.
    app_.showCompanyOnBackground = nullptr;
}

void fmpozadi::installIn(QMdiArea& area)
{
    // Set first, because fit does nothing without a host.
    host_ = area.viewport();
    // Changing the parent hides a widget in Qt, which is why show is called again at the end.
    setParent(host_);
    host_->installEventFilter(this);
    fit();
    lower();
    show();
    // Only stored here and not run, so the labels keep their texts until it or the setters are
    // called. It reads the state at the time of each call and so gives the current values.
    app_.showCompanyOnBackground = [this] {
        setXx_firma(app_.firma);
        setXx_obdobi(app_.obdobi.toInt());
        setXx_dny(app_.tdnu);
    };
}

void fmpozadi::fit()
{
    if (!host_)
        return;
    // Leaves a small margin on the right and at the bottom: a viewport of 1000 by 600 gives 994 by
    // 592. For a very small viewport the difference would be negative, and qMax makes it 0.
    setGeometry(0, 0, qMax(0, host_->width() - 6), qMax(0, host_->height() - 8));
    // Keeps the panel beneath the document windows, which are children of the same viewport.
    lower();
}

bool fmpozadi::eventFilter(QObject* watched, QEvent* event)
{
    // The resize is only observed. The event then goes to the base class, which does not consume
    // it, so the viewport still handles it.
    if (watched == host_ && event->type() == QEvent::Resize)
        fit();
    return QWidget::eventFilter(watched, event);
}

void fmpozadi::setXx_firma(const QString& firma)
{
    firma_ = firma;
    lbl_FIRMA->setText(backgroundFirmText(firma));
}

void fmpozadi::setXx_obdobi(int obdobi)
{
    obdobi_ = obdobi;
    lbl_OBDOBI->setText(backgroundPeriodText(obdobi));
    // This gets the application state and not the obdobi argument, so the state has to hold the
    // new period before the setter is called. The function stored by installIn does so by passing
    // app_.obdobi itself.
    storePeriodInCompanyList(app_);
}

void fmpozadi::setXx_dny(const QString& dny)
{
    dny_ = dny;
    lbl_dny->setText(backgroundDaysText(dny));
}

}  // namespace dufo
