/*
 * Lets the user pick a year, an employee range, a sort order and a health insurer, and starts the
 * wage sheets by months or by quarters. usefiles() has to succeed before Init(), which presets the
 * controls from DOD and POJ without checking that their work areas exist. Both print buttons go
 * through tisk(), which reads the controls afresh with volby() and hands the result to
 * mzdlist_tisk(). A double click in either employee box takes a separate path through
 * eventFilter() to pick(), which runs the employee picker and writes the chosen number back into
 * that box.
 */
#include "outputs/ui/sheets/fmmzdlist.h"

#include "forms/ui/escape.h"
#include "outputs/ui/sheets/declarations.h"
#include "platform/table/engine/session.h"
#include "platform/table/engine/workarea.h"
#include "forms/ui/pickers/fmvyprac.h"
#include "forms/ui/pickers/picker_widgets.h"
#include "platform/value/period.h"
#include "vq_class/app_state.h"
#include "vq_class/ui/controls/base_controls.h"
#include "vq_class/vq_proc.h"
#include "forms/ui/screen_stage.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace dufo::outputs {

namespace {

// A field without a value becomes a default Value, so callers can convert the result without
// testing it first.
Value field(WorkArea& a, QStringView name) { return a.value(name).value_or(Value()); }

// Also the preset upper end of the range in Init(). The number does not fit in 32 bits, which is
// why employee numbers travel as qint64.
const QString kRange = QStringLiteral("9999999999");  // employee numbers are ten digits

}  // namespace

fmmzdlist::fmmzdlist(forms::Desktop& desktop) : frmchild(desktop)
{
    setWindowTitle(QStringLiteral("Mzdové listy"));
    rok_ = new vq_spinner(this);
    rok_->setRange(1990, 2100);
    prac1_ = new pickers::MaskBox(kRange, this);
    prac2_ = new pickers::MaskBox(kRange, this);
    for (pickers::MaskBox* b : {prac1_, prac2_}) {
        // Eleven nines leave room for one digit more than the longest number, plus 12 pixels.
        b->setFixedWidth(fontMetrics().horizontalAdvance(QStringLiteral("99999999999")) + 12);
        b->setAlignment(Qt::AlignRight);
        // Without the filter the double clicks in the boxes would not reach this window's
        // eventFilter().
        b->installEventFilter(this);
    }
    tridit_ = new vq_optiongroup(Qt::Horizontal, this);
    tridit_->addOption(QStringLiteral("Čísla"));
    tridit_->addOption(QStringLiteral("Příjmení"));
    poj_ = new vq_combobox(this);
    poj_->setMinimumWidth(fontMetrics().horizontalAdvance(QLatin1Char('W')) * 14);
    mesice_ = new vq_commandbutton(QStringLiteral("Mesíce"), this);
    ctvrtleti_ = new vq_commandbutton(QStringLiteral("Čtvrtletí"), this);
    konec_ = new vq_commandbutton(QStringLiteral("Konec"), this);
    forms::escapeClicks(*this, *konec_);

    auto* g = new QGridLayout;
    g->addWidget(new QLabel(QStringLiteral("Tisk za rok:"), this), 0, 0);
    g->addWidget(rok_, 0, 1, Qt::AlignLeft);
    g->addWidget(new QLabel(QStringLiteral("Pracovníci:"), this), 1, 0);
    auto* range = new QHBoxLayout;
    range->addWidget(prac1_);
    range->addWidget(new QLabel(QStringLiteral("-"), this));
    range->addWidget(prac2_);
    range->addStretch(1);
    g->addLayout(range, 1, 1);
    g->addWidget(new QLabel(QStringLiteral("Třídit:"), this), 2, 0);
    g->addWidget(tridit_, 2, 1, Qt::AlignLeft);
    g->addWidget(new QLabel(QStringLiteral("Zdr. pojišťovna:"), this), 3, 0);
    g->addWidget(poj_, 3, 1, Qt::AlignLeft);
    g->setColumnStretch(1, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(mesice_);
    buttons->addWidget(ctvrtleti_);
    buttons->addStretch(1);
    buttons->addWidget(konec_);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(g);
    layout->addStretch(1);
    layout->addLayout(buttons);
    resize(440, 220);

    connect(mesice_, &QPushButton::clicked, this, [this] { tisk(true); });
    connect(ctvrtleti_, &QPushButton::clicked, this, [this] { tisk(false); });
    connect(konec_, &QPushButton::clicked, this, [this] { release_form(); });
}

// Stops at the first table that does not open and runs uklid() before reporting failure.
bool fmmzdlist::usefiles()
{
    for (const char* t : {"STR", "SLM", "DETI", "DOD", "ROKDATA", "PRAC", "PRAC_CSSZ", "POJ"})
        if (!openTable(app(), QString::fromLatin1(t))) {
            uklid();
            return false;
        }
    return true;
}

bool fmmzdlist::Init(const QList<Value>&)
{
    WorkArea* dod = session().area(QStringLiteral("DOD"));
    dod->goTop();
    // A missing or non-positive DOBDZ falls back to the current calendar year.
    const qint64 dobdz = field(*dod, u"DOBDZ").integer();
    rok_->setValue(dobdz > 0 ? Period(int(dobdz)).year() : QDate::currentDate().year());
    // From 0 to 9999999999, the range starts out covering every employee number.
    prac1_->setText(QStringLiteral("0"));
    prac2_->setText(kRange);
    tridit_->setValue(field(*dod, u"A_TRIDIT").logical() ? 2 : 1);

    // Code 0 stands for no restriction to one insurer; volby() returns the same 0 when nothing is
    // selected.
    pojistovny = {{QStringLiteral("Všechny"), 0}};
    QList<QPair<int, QString>> insurers;
    WorkArea* poj = session().area(QStringLiteral("POJ"));
    // Ends on an empty table, at the end of the table or when skip() fails. Rows with JDPP or
    // DUCH_SP set are left out of the list.
    for (bool more = poj->goTop(); more && !poj->eof(); more = poj->skip(1))
        if (!field(*poj, u"JDPP").logical() && !field(*poj, u"DUCH_SP").logical())
            insurers.push_back({int(field(*poj, u"JCIS").integer()), field(*poj, u"JNAZ").text().trimmed()});
    // Sorted by code; insurers with equal codes keep the order in which the table gave them.
    std::stable_sort(insurers.begin(), insurers.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& [jcis, jnaz] : insurers)
        pojistovny.push_back({jnaz, jcis});
    // The combo box is filled in the order of `pojistovny`, because volby() uses its index to look
    // up the code there. Changing one without the other would select the wrong insurer.
    poj_->clear();
    for (const auto& p : pojistovny)
        poj_->addItem(p.first);
    poj_->setCurrentIndex(0);
    return true;
}

MzdlistVolby fmmzdlist::volby() const
{
    MzdlistVolby v;
    v.rok = rok_->value();
    v.prac1 = prac1_->number();
    v.prac2 = prac2_->number();
    v.prijmeni = tridit_->value() == 2;
    // The index is -1 when nothing is selected, so both ends are checked before the lookup.
    const int i = poj_->currentIndex();
    v.pojistovna = i >= 0 && i < pojistovny.size() ? pojistovny[i].second : 0;
    return v;
}

bool fmmzdlist::tisk(bool mesice)
{
    return mzdlist_tisk(app(), session(), volby(), mesice);
}

bool fmmzdlist::eventFilter(QObject* watched, QEvent* event)
{
    // Returning true consumes the double click, so the box does not also handle it. Either box
    // opens the picker at the number in the first one.
    if (event->type() == QEvent::MouseButtonDblClick) {
        if (watched == prac1_) {
            pick(prac1_, prac1_->number());
            return true;
        }
        if (watched == prac2_) {
            pick(prac2_, prac1_->number());
            return true;
        }
    }
    return frmchild::eventFilter(watched, event);
}

void fmmzdlist::pick(pickers::MaskBox* box, qint64 first)
{
    // Set before the picker is built, since the picker receives app() but not this window's
    // session.
    app().shared_datasession = dataSession();
    pickers::fmvyprac(app(), first, QStringLiteral("PRAC"));
    WorkArea* p = session().area(QStringLiteral("PRAC"));
    if (!p)
        return;
    // The position, the end-of-table state and the number are read while the picker's filter still
    // holds; clearing it comes after, and go() then returns to the chosen row. At the end of the
    // table nothing was chosen and the box keeps its text.
    const qint64 at = p->recno();
    const bool chosen = !p->eof();
    const qint64 n = chosen ? field(*p, u"CCIS").integer() : 0;
    // the picker leaves its filter of the active employees behind
    p->clearFilter();
    if (chosen) {
        p->go(at);
        box->setText(QString::number(n));
    }
}

forms::WindowDeclaration fmmzdlistWindow()
{
    const QString code = QStringLiteral("FMMZDLIST");
    return forms::registryWindow<fmmzdlist>({code, QStringLiteral("Mzdové listy")}, {forms::frameScreen(code)});
}

forms::WindowDeclarations sheetWindows()
{
    return {fmmzdlistWindow()};
}

}  // namespace dufo::outputs
