/*
 * Builds a card page over fields of PRAC and PRAC_CSSZ and adds notices about the worker to the
 * notice being prepared. The field bindings in fields_ are filled by load() and written back by
 * beforeSave(), or earlier by hl_cssz() when a notice button is pressed. A notice made from data
 * not yet saved is remembered in unsavedNotices_. When the card's save ends, afterSave() either
 * removes those notices or lets them stand.
 */
#include "employees/ui/registration/page_onz.h"

#include "employees/registration/hl_cssz.h"
#include "cssz/notice_rules.h"
#include "platform/table/engine/session.h"
#include "platform/table/engine/workarea.h"
#include "forms/ui/pickers/fmdatum.h"
#include "vq_class/app_state.h"
#include "vq_class/ui/controls/vq_datum.h"
#include "vq_class/vq_proc.h"

#include <QComboBox>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

namespace dufo::employees {

namespace {

// The action number of each button, by position. buttons_, the captions and the tips in the
// constructor follow the same order, so the four have to change together: position 3 is "Oprava"
// with action 5.
const int kActions[4] = {1, 2, 3, 5};

// A box as wide as `chars` letters (a date box with room for its button), not stretched.
template <class W>
W* sized(W* w, int chars)
{
    // Eight characters give the width of eight zeros plus 14 pixels; ten give ten zeros plus 38,
    // because the room for a date button is added from ten upwards.
    w->setFixedWidth(w->fontMetrics().horizontalAdvance(QString(chars, u'0')) + 14 + (chars >= 10 ? 24 : 0));
    return w;
}

}  // namespace

// Widgets are created in the order in which the user should pass through them, since Qt's default
// Tab order follows creation and not the place in the layout.
page_onz::page_onz(CardContext& context, QWidget* parent)
    : CardPage(context, parent), fields_(context.session, *context.app.vq), rules_(std::make_unique<onz::RecordNoticeRules>(context.app))
{
    // Short names for the two work areas that the bindings below refer to.
    const QString P = QStringLiteral("PRAC"), C = QStringLiteral("PRAC_CSSZ");
    // Returns the widget it was given, with its own type, so that the call can be nested inside
    // sized() and addWidget().
    auto tip = [](QWidget* w, const char* text) {
        w->setToolTip(QString::fromUtf8(text));
        return w;
    };
    // A null parent means the page itself. Labels inside a group box pass that box instead.
    auto label = [this](const char* text, QWidget* parent) { return new QLabel(QString::fromUtf8(text), parent ? parent : this); };

    auto* top = new QGridLayout;
    auto* state = new QHBoxLayout;
    state->addWidget(label("Stav:", nullptr));
    QComboBox* stav = fields_.deferredList(this, P, QStringLiteral("CSTAV"),
                                   {QStringLiteral("svobodný"), QStringLiteral("svobodná"), QStringLiteral("ženatý"),
                                    QStringLiteral("vdaná"), QStringLiteral("rozvedený"), QStringLiteral("rozvedená"),
                                    QStringLiteral("vdovec"), QStringLiteral("vdova")});
    state->addWidget(sized(stav, 14));
    state->addSpacing(12);
    state->addWidget(label("Počet vychovaných dětí (u žen):", nullptr));
    state->addWidget(sized(tip(fields_.deferredNumber(this, P, QStringLiteral("CVYCHD"), QStringLiteral("99")), "Počet vychovaných dětí"), 3));
    state->addStretch(1);
    top->addLayout(state, 0, 0, 1, 4);
    auto* load = new QHBoxLayout;
    load->addWidget(label("Pracovní úvazek (dní a hodin v týdnu):", nullptr));
    // The working time is kept twice: here as free text for the wage sheets, and in the next row
    // as the numbers JB_DAY and JB_TIM.
    load->addWidget(tip(fields_.deferredText(this, P, QStringLiteral("CUVAZEK")), "Úvazek-textově - na mzdové listy"), 1);
    top->addLayout(load, 1, 0, 1, 4);
    auto* job = new QHBoxLayout;
    job->addWidget(label("Pracovní úvazek číselně: dní týdně:", nullptr));
    job->addWidget(sized(tip(fields_.deferredNumber(this, C, QStringLiteral("JB_DAY"), QStringLiteral("9.99")), "počet dní týdně"), 5));
    job->addWidget(label("hod. týdně:", nullptr));
    job->addWidget(sized(tip(fields_.deferredNumber(this, C, QStringLiteral("JB_TIM"), QStringLiteral("99.99")), "počet hodin týdně"), 6));
    job->addWidget(label("Druh činnosti:", nullptr));
    job->addWidget(sized(tip(fields_.deferredText(this, C, QStringLiteral("JB_REL"), true),
                             "1=prac.pom., 2=druhý prac.pom. u téže org., A-DPČ, R-jednatel, S-společník, T=DPP,..."), 2));
    job->addWidget(label("Místo výkonu (stát):", nullptr));
    job->addWidget(sized(tip(fields_.deferredText(this, C, QStringLiteral("JB_PER"), true), "Stát výkonu"), 3));
    job->addStretch(1);
    top->addLayout(job, 2, 0, 1, 4);
    auto* former = new QHBoxLayout;
    former->addWidget(label("Předch.příjmení:", nullptr));
    former->addWidget(tip(fields_.deferredText(this, C, QStringLiteral("CLN_ONA"), false, 60), "Dřívější přijímení pro hlášení na ČSSZ - bez rodného"), 1);
    top->addLayout(former, 3, 0, 1, 4);
    auto* pension = new QHBoxLayout;
    pension->addWidget(label("Typ důchodu:", nullptr));
    pension->addWidget(tip(fields_.deferredText(this, C, QStringLiteral("CDUCHOD")), "Typ důchodu"));
    pension->addWidget(label("Od kdy (starobní,plný inval.):", nullptr));
    pension->addWidget(sized(tip(fields_.deferredDate(this, C, QStringLiteral("CDUCHODD")), "Datum přiznání důchodu"), 10));
    pension->addWidget(label("Plátce důchodu:", nullptr));
    pension->addWidget(tip(fields_.deferredText(this, C, QStringLiteral("CDUCHODP")), "Plátce důchodu"));
    top->addLayout(pension, 4, 0, 1, 4);

    auto* foreign = new QGroupBox(QStringLiteral("Poslední (současný) cizozemský nositel pojištění - název:"), this);
    auto* fg = new QGridLayout(foreign);
    fg->addWidget(fields_.deferredText(foreign, C, QStringLiteral("FR_NAM")), 0, 0, 1, 8);
    // One row per input: caption, field, whether letters become capitals, and a width in
    // characters, where 0 lets the box stretch.
    const struct {
        const char* caption;
        const char* field;
        bool upper;
        int chars;
    } fr[] = {{"Ulice:", "FR_STR", false, 0}, {"č.p.:", "FR_NUM", false, 8}, {"Město:", "FR_CIT", false, 0},
              {"PSČ:", "FR_PNU", false, 8}, {"Stát:", "FR_CNT", true, 3}, {"Číslo pojištění:", "FR_ID", false, 0},
              {"Specifikace (P / S / N):", "FR_CUR", true, 2}};
    // Four caption and box pairs to a row, below the name that fills row 0 over eight columns.
    // "Číslo pojištění:" has i = 5, so its caption goes to row 2, column 2 and its box to column
    // 3. The bound has to match the number of entries in fr.
    for (int i = 0; i < 7; ++i) {
        const int row = 1 + i / 4, col = (i % 4) * 2;
        fg->addWidget(label(fr[i].caption, foreign), row, col);
        QLineEdit* box = fields_.deferredText(foreign, C, QString::fromLatin1(fr[i].field), fr[i].upper);
        fg->addWidget(fr[i].chars ? sized(box, fr[i].chars) : box, row, col + 1);
    }
    auto* insurers = new QGridLayout;
    insurers->addWidget(label("Náz. předch.org. nem.poj. (mimo ČSSZ):", nullptr), 0, 0);
    insurers->addWidget(fields_.deferredText(this, C, QStringLiteral("INSP_NAM")), 0, 1);
    insurers->addWidget(label("Náz. souč.org. nem.poj. (mimo ČSSZ):", nullptr), 1, 0);
    insurers->addWidget(fields_.deferredText(this, C, QStringLiteral("INSO_NAM")), 1, 1);

    // Builds an address group for one field prefix: "CLA" with "_STR" gives the field CLA_STR.
    // Both addresses need the same six endings in PRAC_CSSZ. The tips are matched by position, so
    // they must follow the order of the captions.
    auto address = [&](const char* heading, const QString& prefix, const char* const tips[6]) {
        auto* box = new QGroupBox(QString::fromUtf8(heading), this);
        auto* g = new QGridLayout(box);
        const char* captions[6] = {"Ulice:", "č.p.:", "Město:", "PSČ:", "Stát:", "Pošta (5 míst):"};
        const char* names[6] = {"_STR", "_NUM", "_CIT", "_PNU", "_CNT", "_POS"};
        const int chars[6] = {0, 8, 0, 8, 3, 6};
        for (int i = 0; i < 6; ++i) {
            // Three pairs to a row: the state, i = 4, has its caption in row 1, column 2 and its
            // box in column 3.
            const int row = i / 3, col = (i % 3) * 2;
            g->addWidget(label(captions[i], box), row, col);
            // Only the state, at position 4, is asked for in capitals.
            QLineEdit* e = fields_.deferredText(box, C, prefix + QString::fromLatin1(names[i]), i == 4);
            e->setToolTip(QString::fromUtf8(tips[i]));
            g->addWidget(chars[i] ? sized(e, chars[i]) : e, row, col + 1);
        }
        return box;
    };
    const char* const claTips[6] = {"Ulice trvalého pobytu cizince mimo ČR", "Č.p. trvalého pobytu cizince mimo ČR",
                                    "Město trvalého pobytu cizince mimo ČR", "PSČ (post code) trvalého pobytu cizince mimo ČR",
                                    "Stát trvalého pobytu cizince mimo ČR", "Zkratka pošty trvalého pobytu cizince mimo ČR"};
    const char* const clcTips[6] = {"Kontaktní adresa - ulice", "Kontaktní adresa - č.p. / č. or.", "Kontaktní adresa - město",
                                    "Kontaktní adresa - PSČ", "Kontaktní adresa - stát", "Kontaktní adresa - zkratka pošty"};
    QGroupBox* cla = address("Trvalý pobyt (mimo ČR):", QStringLiteral("CLA"), claTips);
    QGroupBox* clc = address("Kontaktní adresa (ONZ od 1.1.2009):", QStringLiteral("CLC"), clcTips);

    auto* bottom = new QHBoxLayout;
    // The check mark and the date beside it are ordinary bound fields; nothing in hl_cssz() below
    // sets them directly.
    bottom->addWidget(fields_.deferredCheck(this, QStringLiteral("Oznámen nástup:"), C, QStringLiteral("ONZ_ANO")));
    bottom->addWidget(sized(fields_.deferredDate(this, C, QStringLiteral("ONZ_DAT")), 10));
    bottom->addStretch(1);
    bottom->addWidget(label("Do hlášení ONZ:", nullptr));
    const char* captions[4] = {"Nástup", "Skončení", "Změna", "Oprava"};
    const char* tips[4] = {"Přidá NÁSTUP do rozpracovaného hlášení", "Přidá SKONČENÍ do rozpracovaného hlášení",
                           "Přidá zZMĚNU do rozpracovaného hlášení", "Přidá OPRAVU do rozpracovaného hlášení"};
    for (int i = 0; i < 4; ++i) {
        auto* b = new QToolButton(this);
        b->setText(QString::fromUtf8(captions[i]));
        b->setToolTip(QString::fromUtf8(tips[i]));
        // A click leaves the focus in the field being edited. hl_cssz() therefore stores the page
        // itself and does not wait for the field to be left.
        b->setFocusPolicy(Qt::NoFocus);
        b->setMinimumWidth(70);
        // Copied into the lambda by value, so each button keeps its own action number after the
        // loop has moved on.
        const int action = kActions[i];
        connect(b, &QToolButton::clicked, this, [this, action] { hl_cssz(action); });
        buttons_[i] = b;
        bottom->addWidget(b);
    }

    // The page's own layout comes last and just arranges the parts built above, taking the nested
    // layouts and group boxes from top to bottom.
    auto* box = new QVBoxLayout(this);
    box->addLayout(top);
    box->addWidget(foreign);
    box->addLayout(insurers);
    auto* addresses = new QHBoxLayout;
    addresses->addWidget(cla);
    addresses->addWidget(clc);
    box->addLayout(addresses);
    box->addLayout(bottom);
    box->addStretch(1);
}

// Finds the button by its action number, not by its position: 5 gives the fourth button, and a
// number not in kActions gives null.
QToolButton* page_onz::button(int action) const
{
    for (int i = 0; i < 4; ++i)
        if (kActions[i] == action)
            return buttons_[i];
    return nullptr;
}

void page_onz::load()
{
    fields_.load();
}

// Brings the typed values into the rows before the card saves them; without this step the save
// would miss what was changed on the page.
void page_onz::beforeSave()
{
    fields_.store();
}

// A notice made from unsaved values must not outlive them, so when the card is not saved such
// notices are taken out of CSSZP again. After a successful save they match the stored data and
// stay. The list is emptied in both cases, so a later cancelled edit does not remove notices from
// an earlier one.
void page_onz::afterSave(bool saved)
{
    if (!saved && !unsavedNotices_.empty())
        if (WorkArea* n = ctx().session.area(QStringLiteral("CSSZP")))
            dropNotices(n->table(), unsavedNotices_);
    unsavedNotices_.clear();
}

// Adds a notice of the given kind for the card's worker and remembers it if it rests on unsaved
// data.
void page_onz::hl_cssz(int action)
{
    // the notice takes what the page shows, saved or not
    fields_.store();
    AppState& app = ctx().app;
    // inputdat is the page's own replaceable date question; when it is not set, the standard date
    // dialog is put in its place below.
    HlCsszRequest request{action, ctx().employee, app.uz_datum, inputdat};
    if (!request.inputdat)
        request.inputdat = [&app](const QString& caption, const QDate& preset) {
            return pickers::fmdatum(app, caption, preset);
        };
    // The namespace is needed because inside the class the plain name finds this method and not
    // the free function.
    const HlCsszResult r = employees::hl_cssz(*app.vq, ctx().session, *rules_, request);
    // Both conditions count: without a stored notice there is nothing to take back, and one made
    // from saved data stays valid even if the card is cancelled later.
    if (r.stored && r.fromUnsaved)
        unsavedNotices_.push_back(r.notice);
}

// Lets a caller create the page as a plain CardPage. The parent widget, when given, owns it and
// deletes it.
CardPage* makeOnzPage(CardContext& context, QWidget* parent)
{
    return new page_onz(context, parent);
}

}  // namespace dufo::employees
