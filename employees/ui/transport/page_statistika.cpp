/*
 * Shows yearly totals from the PRAC row on a card page, where two things can be changed: the leave
 * hours and the DPP mark. The constructor builds one read-only box for each kLines entry and files
 * it in boxes_ under its field name; load then walks boxes_ and fills every box through its mask.
 * Ticking opravit_ unlocks the CDOVOLV box, and the same tick tells beforeSave to store it. The
 * DPP mark is saved regardless of that tick.
 */
#include "employees/ui/transport/page_statistika.h"

#include "platform/table/engine/session.h"
#include "platform/value/runtime.h"
#include "records/prac.h"
#include "vq_class/ui/controls/base_controls.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QVBoxLayout>

namespace dufo::employees {

using PracF = rec::PRAC::F;

namespace {

// One row of the page. field is both the PRAC field name and the key in boxes_, so a misspelt name
// gives a box that finds no value.
struct Line {
    const char* caption;
    const char* field;
    const char* mask;
};

// The order here is the order on the page. CDOVOLV, K_ZAKL_SP and K_ZAKL_ZP are also compared by
// name in the constructor, so renaming one means changing it there too.
const Line kLines[] = {
    {"Počet kalendářních dnů v pracovním poměru:", "K_DNY_PP", "999.99"},
    {"Počet dnů nemocenských dávek:", "K_DNY_NEM", "999.99"},
    {"Počet dnů vyplacených nemoc.dávek:", "K_DNY_PLN", "999.99"},
    {"Počet hodin vyčerpané dovolené:", "CDOVOLV", "999.99"},
    {"Kumulovaný základ sociálního pojištění:", "K_ZAKL_SP", "999 999 999.99"},
    {"Kumulovaný základ zdravotního pojištění:", "K_ZAKL_ZP", "999 999 999.99"},
    {"Kumulovaná částka penz. připoj. a osvobozeného živ.poj. v roce:", "K_PENZ_PR", "999 999 999.99"},
    {"Kumulovaný základ pojištění pro DP:", "K_ZAKL_DP", "999 999 999.99"},
    {"Počet odpracovaných hodin v roce celkem:", "K_HOD_ODP", "9999.99"},
    {"Počet hodin v roce - přesčasy:", "K_HOD_PRE", "999.99"},
    {"Počet hodin v roce - DPP:", "K_HOD_DPP", "999.99"},
};

}  // namespace

page_statistika::page_statistika(CardContext& context, QWidget* parent) : CardPage(context, parent)
{
    auto* g = new QGridLayout;
    int r = 0;
    auto* remark = new QLabel(QStringLiteral("Uvedené údaje jsou bez aktuálního měsíce:"), this);
    QFont f = remark->font();
    f.setBold(true);
    remark->setFont(f);
    g->addWidget(remark, r++, 0, 1, 4);
    // Measured from the longest mask, so all the number boxes share one width and the largest
    // totals fit.
    const int width = fontMetrics().horizontalAdvance(QStringLiteral("999 999 999,99")) + 20;
    // Created before the loop, which places it beside the CDOVOLV box.
    opravit_ = new vq_checkbox(QStringLiteral("Opravit"), this);
    for (const Line& l : kLines) {
        const QString name = QString::fromLatin1(l.field);
        auto* b = new vq_tbox(this);
        b->setReadOnly(true);
        b->setAlignment(Qt::AlignRight);
        b->setFixedWidth(width);
        boxes_[name] = {b, QString::fromLatin1(l.mask)};
        g->addWidget(new QLabel(QString::fromUtf8(l.caption), this), r, 0);
        g->addWidget(b, r, 1);
        if (name == QLatin1String("CDOVOLV"))
            g->addWidget(opravit_, r, 2);
        // The two insurance bases get a one-character box in column 2. It is filed under its own
        // field, MVZ_ANO or MVZ_ZP, so load fills it like the others although kLines does not list
        // it.
        if (name == QLatin1String("K_ZAKL_SP") || name == QLatin1String("K_ZAKL_ZP")) {
            auto* mark = new vq_tbox(this);
            mark->setReadOnly(true);
            mark->setMaxLength(1);
            mark->setFixedWidth(fontMetrics().horizontalAdvance(QLatin1Char('W')) + 14);
            const QString markField = name == QLatin1String("K_ZAKL_SP") ? QStringLiteral("MVZ_ANO") : QStringLiteral("MVZ_ZP");
            boxes_[markField] = {mark, QStringLiteral("!")};
            g->addWidget(mark, r, 2, Qt::AlignLeft);
        }
        ++r;
    }
    txtDoch_ = new QPlainTextEdit(this);
    txtDoch_->setEnabled(false);
    txtDoch_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    txtDoch_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Room for three lines of text plus 12 pixels.
    txtDoch_->setFixedHeight(fontMetrics().height() * 3 + 12);
    g->addWidget(txtDoch_, r++, 0, 1, 4);
    cnsDpp_ = new vq_checkbox(QStringLiteral("Ano"), this);
    auto* dpp = new QHBoxLayout;
    dpp->addWidget(new QLabel(QStringLiteral("Nástup na DPP je již nahlášen:"), this));
    dpp->addWidget(cnsDpp_);
    dpp->addWidget(new QLabel(QStringLiteral("( v před. měsíci nebo pomocí OZN)"), this));
    dpp->addStretch(1);
    g->addLayout(dpp, r++, 0, 1, 4);
    g->setColumnStretch(3, 1);
    g->setRowStretch(r, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(g);

    connect(opravit_, &QCheckBox::toggled, this, [this](bool on) {
        // The result is used without a null check, which holds as long as kLines contains CDOVOLV.
        vq_tbox* b = box(QStringLiteral("CDOVOLV"));
        b->setReadOnly(!on);
        if (on) {
            // The masked text is replaced by the stored value with two decimals, ready for
            // editing. Without a PRAC area the text stays. Unticking only locks the box again: the
            // typed text remains visible, but beforeSave ignores it.
            b->setText(ctx().session.area(QStringLiteral("PRAC"))
                           ? rec::get(*ctx().session.area(QStringLiteral("PRAC")), PracF::cdovolv).toString(2)
                           : b->text());
            b->setFocus();
        }
    });
}

// Returns null for a field that has no box.
vq_tbox* page_statistika::box(const QString& field) const
{
    const auto it = boxes_.find(field);
    return it == boxes_.end() ? nullptr : it->second.first;
}

void page_statistika::load()
{
    WorkArea* p = ctx().session.area(QStringLiteral("PRAC"));
    // Unticking fires the toggled handler if the box was ticked, so a newly loaded record starts
    // with the leave hours locked.
    opravit_->setChecked(false);
    for (auto& [name, entry] : boxes_) {
        // With no PRAC area or no such field, a default Value goes through the mask instead.
        const Value v = p ? p->value(name).value_or(Value()) : Value();
        entry.first->setText(rt::transform(v, entry.second).trimmed());
    }
    txtDoch_->setPlainText(p ? rec::get(*p, PracF::txt_doch).trimmed() : QString());
    cnsDpp_->setChecked(p && rec::get(*p, PracF::cns_dpp));
}

void page_statistika::beforeSave()
{
    WorkArea* p = ctx().session.area(QStringLiteral("PRAC"));
    if (!p)
        return;
    if (opravit_->isChecked()) {
        // Grouping spaces go and the comma becomes a point: "1 080,5" is parsed as 1080.5.
        QString t = box(QStringLiteral("CDOVOLV"))->text().trimmed();
        t.remove(QLatin1Char(' '));
        t.replace(QLatin1Char(','), QLatin1Char('.'));
        // Text that does not parse is skipped, so the stored hours stay as they were instead of
        // becoming 0.
        if (const auto d = Decimal::parse(t))
            replaceIfChanged(*p, u"CDOVOLV", Value(d->round(2)));
    }
    replaceIfChanged(*p, u"CNS_DPP", Value(cnsDpp_->isChecked()));
}

// Callers get a CardPage and drive the page through load and beforeSave.
CardPage* makeStatistikaPage(CardContext& context, QWidget* parent) { return new page_statistika(context, parent); }

}  // namespace dufo::employees
