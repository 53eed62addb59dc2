/*
 * Supplies the layout helpers and the closing steps the notice dialogs share. NoticePage stacks
 * headings and grids in one vertical box and keeps a row and column cursor for the grid being
 * filled; addressRows drives that cursor to place its bound boxes. saveNotice and quitNotice end
 * the dialog and report the outcome through the caller's dotaz.
 */
#include "cssz/ui/notice_form.h"

#include "cssz/cssz.h"
#include "forms/ui/fields/record_controls.h"
#include "vq_class/app_state.h"
#include "vq_class/ui/controls/base_controls.h"
#include "vq_class/ui/controls/vq_datum.h"
#include "vq_class/vq_proc.h"

#include <QDialog>
#include <QGridLayout>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

namespace dufo::cssz {

NoticePage::NoticePage(QWidget* page) : page_(page), box_(new QVBoxLayout(page))
{
    box_->setContentsMargins(8, 6, 8, 6);
    box_->setSpacing(4);
}

void NoticePage::heading(const QString& text)
{
    auto* l = new QLabel(text, page_);
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
    l->setWordWrap(true);
    box_->addSpacing(4);
    box_->addWidget(l);
}

// The page has a single cursor and this resets it, so finish filling one grid before asking for
// the next; add() and newRow() would otherwise continue at the new grid's position.
QGridLayout* NoticePage::grid()
{
    auto* g = new QGridLayout;
    g->setHorizontalSpacing(6);
    g->setVerticalSpacing(3);
    box_->addLayout(g);
    row_ = 0;
    col_ = 0;
    return g;
}

// Each pair takes two grid columns per span. With span 1 at column 0 the caption goes to column 0,
// the box to column 1, and the next pair starts at 2; with span 2 the box covers columns 1 to 3
// and the next starts at 4. An empty caption still keeps its column, so boxes stay aligned.
void NoticePage::add(QGridLayout* g, const QString& caption, QWidget* box, int span)
{
    if (!caption.isEmpty()) {
        auto* l = new QLabel(caption, page_);
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        g->addWidget(l, row_, col_);
    }
    g->addWidget(box, row_, col_ + 1, 1, span * 2 - 1);
    col_ += span * 2;
}

void NoticePage::newRow(QGridLayout*)
{
    ++row_;
    col_ = 0;
}

void NoticePage::stretch()
{
    box_->addStretch(1);
}

QLabel* hint(const QString& text, QWidget* parent)
{
    auto* l = new QLabel(text, parent);
    l->setStyleSheet(QStringLiteral("color: #404080"));
    return l;
}

QPushButton* noticeButton(const QString& text, const QString& tip, QWidget* parent, bool inTabOrder)
{
    auto* b = new vq_commandbutton(text, parent);
    b->setToolTip(tip);
    b->setAutoDefault(false);
    if (!inTabOrder)
        b->setFocusPolicy(Qt::NoFocus);
    return b;
}

QToolButton* batchTool(QWidget* parent, const QString& text, const QString& tip)
{
    auto* b = new QToolButton(parent);
    b->setText(text);
    b->setToolTip(tip);
    b->setFocusPolicy(Qt::NoFocus);
    b->setToolButtonStyle(Qt::ToolButtonTextOnly);
    return b;
}

void saveNotice(QDialog& dialog, AppState& app, onz::cssz& zaznam, QString& dotaz)
{
    // Must come before the checks: leaving the box commits the typed value, and kontrola() would
    // otherwise judge the old one.
    if (QWidget* f = dialog.focusWidget())
        f->clearFocus();
    if (!zaznam.kontrola()) {
        // The replacement works on a copy, so the record's own message text stays as it was.
        const QString text = QString(zaznam.chyba).replace(QLatin1Char('\r'), QLatin1Char('\n')).trimmed()
                             + QStringLiteral("\n\nUložit ?");
        // Refusing leaves the dialog open and dotaz untouched, so the user can go on correcting.
        if (!app.vq->question(text, app.msgcap))
            return;
    }
    dotaz = QStringLiteral("A");
    dialog.accept();
}

void quitNotice(QDialog& dialog, AppState& app, QString& dotaz)
{
    if (!app.vq->question(QStringLiteral("Ukončit bez uložení změn ?"), app.msgcap))
        return;
    dotaz = QString();
    dialog.reject();
}

QLabel* headCaption(const QString& text, QWidget* parent)
{
    auto* l = new QLabel(text, parent);
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return l;
}

void nameRow(QGridLayout* head, RecordControls& c, QWidget* parent, rec::CSSZP& z)
{
    head->addWidget(headCaption(QStringLiteral("Příjmení:"), parent), 0, 0);
    head->addWidget(c.text(parent, z, F::cln_sur), 0, 1);
    head->addWidget(headCaption(QStringLiteral("Jméno:"), parent), 0, 2);
    head->addWidget(c.text(parent, z, F::cln_fir), 0, 3);
    head->addWidget(headCaption(QStringLiteral("Titul:"), parent), 0, 4);
    head->addWidget(narrow(c.text(parent, z, F::cln_tit), 90), 0, 5);
}

QWidget* narrow(QWidget* w, int width)
{
    w->setMaximumWidth(width);
    return w;
}

// Finds only date boxes that already exist under the dialog, so call it after the pages are built.
void fitDates(QWidget& dialog)
{
    for (vq_datum* d : dialog.findChildren<vq_datum*>())
        d->setMaximumWidth(d->fontMetrics().horizontalAdvance(QStringLiteral("00.00.00000")) + 48);
}

QList<QWidget*> addressRows(RecordControls& c, NoticePage& page, rec::CSSZP& z, const AddressFields& f)
{
    QWidget* p = page.widget();
    QGridLayout* g = page.grid();
    QList<QWidget*> out;
    auto add = [&](const QString& caption, QWidget* w, int minWidth) {
        // Zero means no minimum width; the state box uses it because it has a maximum of 40
        // instead.
        if (minWidth)
            w->setMinimumWidth(minWidth);
        page.add(g, caption, w);
        out << w;
    };
    add(QStringLiteral("Ulice:"), c.text(p, z, f.str), 220);
    add(QStringLiteral("Č.pop./or.:"), c.text(p, z, f.num), 80);
    page.newRow(g);
    add(QStringLiteral("Obec:"), c.text(p, z, f.cit), 220);
    add(QStringLiteral("PSČ:"), c.text(p, z, f.pnu), 80);
    page.newRow(g);
    // The post office and state are optional: a null pointer skips the box, so the returned list
    // holds four to six widgets and a position past the fourth depends on which were given.
    if (f.pos)
        add(QStringLiteral("Pošta:"), c.text(p, z, *f.pos), 60);
    if (f.cnt) {
        QWidget* cnt = c.text(p, z, *f.cnt, true);
        cnt->setToolTip(QStringLiteral("CZ=Česká republika"));
        cnt->setMaximumWidth(40);
        add(QStringLiteral("Stát:"), cnt, 0);
    }
    // Column 1 holds the street and town boxes, which take up the spare width.
    g->setColumnStretch(1, 1);
    return out;
}

}  // namespace dufo::cssz
