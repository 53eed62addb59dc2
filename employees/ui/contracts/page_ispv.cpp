/*
 * Shows and edits the employee's statistical fields of PRAC on one page of the card. A table of
 * rows in the constructor creates the captions and bound boxes, load fills them and beforeSave
 * writes them back. The CZ-ISCO box is the exception: it also writes back as soon as it loses the
 * focus and then tells the card through czIscoLeft.
 */
#include "employees/ui/contracts/page_ispv.h"

#include "vq_class/app_state.h"

#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

namespace dufo::employees {

namespace {

// Calls a function when the watched widget loses the focus. The parent owns the filter, so given
// the widget itself as parent it lives as long as the widget.
class FocusOut : public QObject {
public:
    FocusOut(QObject* parent, std::function<void()> f) : QObject(parent), f_(std::move(f)) {}
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::FocusOut && f_)
            f_();
        // False lets the event go on, so the box still does its own work on losing the focus.
        return false;
    }

private:
    std::function<void()> f_;
};

}  // namespace

page_ispv::page_ispv(CardContext& context, QWidget* parent) : CardPage(context, parent), fields_(context.session, *context.app.vq)
{
    const QString prac = QStringLiteral("PRAC");
    auto* g = new QGridLayout(this);
    auto* heading = new QLabel(QStringLiteral("Údaje pro statistiku ISPV:"), this);
    QFont bold = heading->font();
    bold.setBold(true);
    heading->setFont(bold);
    g->addWidget(heading, 0, 0, 1, 3);
    // upper is handed to deferredText for the box; a null note leaves the third column empty.
    struct Row {
        const char* caption;
        const char* field;
        bool upper;
        const char* note;
    };
    const Row rows[] = {
        {"Pohlaví (M/Z):", "IS_POHLAVI", true, nullptr},
        {"Státní občanství:", "IS_STOBC", true, nullptr},
        {"Vzdělání:", "IS_VZDEL", true, nullptr},
        {"Postavení v zaměstnání (CZ-ICSE):", "IS_CZI", false, nullptr},
        {"Místo obvyklého výkonu zaměstnání:", "IS_MISTO", false, nullptr},
        {"Vedení nebo řízení dalších zaměstnanců:", "IS_VED", true, nullptr},
        {"Zaměstnání dle KZAM-R:", "IS_ZAM", false, nullptr},
        {"Druh invalidního důchodu:", "IS_INVALD", true, "(P=plný, C=částečný, cokoli jiného ->Z=žádný)"},
        {"Konto praconí doby:", "IS_KONTOPD", true, "(A=ano, cokoli jiného ->N=ne)"},
        {"Klasifikace zaměstnání dle CZ_ISCO:", "IS_CZISCO", false, nullptr},
    };
    int r = 1;
    for (const Row& row : rows) {
        g->addWidget(new QLabel(QString::fromUtf8(row.caption), this), r, 0);
        QLineEdit* box = fields_.deferredText(this, prac, QString::fromLatin1(row.field), row.upper);
        // Room for the field's length in wide letters, but for at least three: a field of 1
        // character gets the width of "MMM" plus 12 pixels, one of 5 the width of "MMMMM" plus 12.
        box->setMaximumWidth(box->fontMetrics().horizontalAdvance(QString(std::max(3, box->maxLength()), u'M')) + 12);
        g->addWidget(box, r, 1);
        if (row.note)
            g->addWidget(new QLabel(QString::fromUtf8(row.note), this), r, 2);
        if (QByteArrayView(row.field) == "IS_CZISCO")
            box->installEventFilter(new FocusOut(box, [this] {
                // Stores first, so that the callback finds the new code in the row and not only in
                // the box.
                fields_.store();
                // Checked at each call, because the callback is assigned after the page is built
                // and may stay empty.
                if (czIscoLeft)
                    czIscoLeft();
            }));
        ++r;
    }
    auto* old = new QGroupBox(QStringLiteral("Neaktuální údaj:"), this);
    auto* og = new QGridLayout(old);
    og->addWidget(new QLabel(QStringLiteral("Obor vzdělání:"), old), 0, 0);
    og->addWidget(fields_.deferredText(old, prac, QStringLiteral("IS_OBORVZD")), 0, 1);
    g->addWidget(old, r++, 0, 1, 3);
    g->setColumnStretch(2, 1);
    // The spare height goes to the empty row under the last one: the ten boxes take rows 1 to 10,
    // the group row 11, and row 12 stretches.
    g->setRowStretch(r, 1);
}

void page_ispv::load()
{
    fields_.load();
}

void page_ispv::beforeSave()
{
    // The boxes hold their edits until now; without this the card would save the row without them.
    fields_.store();
}

CardPage* makeIspvPage(CardContext& context, QWidget* parent)
{
    return new page_ispv(context, parent);
}

}  // namespace dufo::employees
