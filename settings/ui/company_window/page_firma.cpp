// Page 1 "Firma" of fminfo, and the page grid.
#include "settings/company_window/company_checks.h"
#include "settings/ui/company_window/fminfo.h"
#include "settings/ui/company_window/info_pages.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>

namespace dufo::company {

// Provides the grid on which the pages are built, and builds the company page with it. A builder
// makes a local Page, adds rows from top to bottom and returns done(), which must come last; the
// widget then lives on without the Page object. Captions go to column 0 and controls to column 1,
// which takes the spare width, while full() spans both. The row counter is shared by row() and
// full(), so the two can be mixed freely. Text boxes made here are bound to DOD through the
// window's FieldControls.
Page::Page(fminfo& w) : window(w), f(w.fields()), page(new QWidget), grid_(new QGridLayout(page))
{
    grid_->setHorizontalSpacing(8);
    grid_->setVerticalSpacing(4);
    grid_->setColumnStretch(1, 1);
}

void Page::row(const QString& caption, std::initializer_list<Item> items)
{
    // An empty caption adds no label but still uses up the row, so the strip stays in line with
    // the others.
    if (!caption.isEmpty())
        grid_->addWidget(new QLabel(caption, page), row_, 0);
    auto* strip = new QHBoxLayout;
    strip->setSpacing(6);
    for (const Item& i : items) {
        // An item is either a widget or a text; one without a widget becomes a label.
        if (i.widget) {
            i.widget->setParent(page);
            strip->addWidget(i.widget);
        } else {
            strip->addWidget(new QLabel(i.text, page));
        }
    }
    // The trailing stretch takes up the spare width and keeps the items together on the left.
    strip->addStretch(1);
    grid_->addLayout(strip, row_, 1);
    ++row_;
}

void Page::full(QWidget* w)
{
    w->setParent(page);
    // Spans both columns and moves the counter on: with row_ at 3 the widget fills row 3 and the
    // next one goes to row 4.
    grid_->addWidget(w, row_++, 0, 1, 2);
}

void Page::heading(const QString& text)
{
    auto* label = new QLabel(text, page);
    QFont bold = label->font();
    bold.setBold(true);
    label->setFont(bold);
    // Going through full() keeps the row counter right.
    full(label);
}

QLineEdit* Page::text(const QString& field, int width, Shape shape, int decimals)
{
    return f.text(page, QStringLiteral("DOD"), field, width, shape, decimals);
}

QWidget* Page::done()
{
    // row_ is now the first unused row, and giving it the stretch pushes the others up. After 12
    // rows, numbered 0 to 11, row 12 takes the spare height.
    grid_->setRowStretch(row_, 1);
    return page;
}

namespace {

// For boxes that hold a list of wage components, such as 305,307,351. A text that
// isComponentListText rejects is refused with the message and does not reach the buffer.
void listBox(Page& p, QLineEdit* box)
{
    p.f.setCheck(box, isComponentListText, listFormText());
}

}  // namespace

QWidget* pageFirma(fminfo& w)
{
    Page p(w);
    p.row(QStringLiteral("Název firmy:"), {p.text(QStringLiteral("DNA1"), 30), p.text(QStringLiteral("DNA2"), 30)});
    p.row(QStringLiteral("Ulice, číslo p.:"), {p.text(QStringLiteral("DULI"), 20), "č.p.:",
                                                p.text(QStringLiteral("DULIC"), 10), "č.or.:",
                                                p.text(QStringLiteral("DULIC_OR"), 10)});
    p.row(QStringLiteral("PSČ, obec:"), {p.text(QStringLiteral("DPSC"), 5, Shape::Digits), p.text(QStringLiteral("DOBE"), 20)});
    p.row(QStringLiteral("IČO:"), {p.text(QStringLiteral("DICO"), 8, Shape::Digits), "DIČ:",
                                   p.text(QStringLiteral("DDIC"), 14)});
    p.row(QStringLiteral("Stát (CZ):"), {p.text(QStringLiteral("CO_CNT"), 2, Shape::Upper), "Stát, který IČO vydal (CZ):",
                                         p.text(QStringLiteral("CO_CNI"), 2, Shape::Upper)});
    QLineEdit* period = p.f.readOnly(p.page, QStringLiteral("DOD"), QStringLiteral("DOBDZ"), 7, Shape::Period);
    // Capping the width at the box's minimum fixes its size, so the row cannot widen it.
    period->setMaximumWidth(period->minimumWidth());
    p.row(QStringLiteral("Účetní období:"), {period, "Počet míst AU:", p.text(QStringLiteral("AU_POCET"), 1, Shape::Digits)});
    p.row(QStringLiteral("Mzdové složky:"), {"Dovolená:", p.text(QStringLiteral("DDOV"), 3, Shape::Digits),
                                             "Proplacená dovolená:", p.text(QStringLiteral("DDOVP"), 3, Shape::Digits),
                                             "Svátek:", p.text(QStringLiteral("DSVA"), 3, Shape::Digits),
                                             "Překážka placená:", p.text(QStringLiteral("DPREN"), 3, Shape::Digits)});
    // The box is kept in a variable because the check must be attached to it before it goes into
    // the row.
    QLineEdit* naho = p.text(QStringLiteral("DNAHO"), 40);
    listBox(p, naho);
    p.row(QStringLiteral("Ostatní náhr. placené:"), {naho});
    QLineEdit* pres = p.text(QStringLiteral("DPRES"), 40);
    listBox(p, pres);
    p.row(QStringLiteral("Přesčas (např. 305,307,351):"), {pres});
    p.row(QStringLiteral("Den výplaty:"), {p.text(QStringLiteral("DVYPL"), 2, Shape::Digits),
                                           "Počet  týdnů dovolené v roce (4):", p.text(QStringLiteral("DNU_DOVOL"), 2, Shape::Digits)});
    const QString dod = QStringLiteral("DOD");
    // The last argument takes the box out of the Tab order. Of the check boxes here only
    // MES_VYPOC, the last one, is reached with Tab.
    p.full(p.f.check(p.page, dod, QStringLiteral("A_TRIDIT"), QStringLiteral("Třídit sestavy podle abecedy"), true));
    p.full(p.f.check(p.page, dod, QStringLiteral("BEN_ANO"), QStringLiteral("Tisk konta benefitu na pásku"), true));
    p.full(p.f.check(p.page, dod, QStringLiteral("A_ZARUCENA"), QStringLiteral("Provádět kontrolu zaručeného platu"), true));
    p.full(p.f.check(p.page, dod, QStringLiteral("SL_ANO"), QStringLiteral("Na kartě prac. tisk trv.+ st složky"), true));
    p.full(p.f.check(p.page, dod, QStringLiteral("ZAR_ANO"), QStringLiteral("Pracovní zařazení výber z dbf"), true));
    p.full(p.f.check(p.page, dod, QStringLiteral("MES_VYPOC"), QStringLiteral("U měsíční mzdy počítat částku i z hodin nad fond")));
    return p.done();
}

}  // namespace dufo::company
