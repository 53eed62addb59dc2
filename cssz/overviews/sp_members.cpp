/*
 * Routes the social-insurance overview of the panel's period to the code for its year, and carries
 * out the years 2023 to 2025 itself. The period is one integer, year times 100 plus month, and
 * t0sousp divides it to choose a branch. For 2023 to 2025 the path runs through member: figures
 * computed, messages shown, the dialog given its chance to change them, then either the form or
 * the file. The detail functions at the top are the shared steps declared in sp_clen.h. Failures
 * are reported where they occur, and the members return nothing to their caller.
 */
#include "cssz/overviews/sp_members.h"

#include "cssz/overviews/sp_clen.h"
#include "cssz/overviews/sp_souhrn.h"
#include "outputs/panel/tiskv.h"
#include "platform/expr/context.h"
#include "platform/table/engine/session.h"
#include "platform/table/engine/workarea.h"
#include "settings/company_settings.h"
#include "vq_class/app_state.h"
#include "vq_class/export/authority/export_file.h"
#include "vq_class/export/authority/file_names.h"
#include "vq_class/print/tiskw.h"
#include "vq_class/vq_proc.h"

namespace dufo::cssz {

namespace detail {

std::optional<CompanySettings> dodOf(outputs::tiskv& panel)
{
    WorkArea* dod = panel.session.area(QStringLiteral("DOD"));
    if (!dod) {
        panel.app.vq->stop(QStringLiteral("Není otevřena tabulka DOD."));
        return std::nullopt;
    }
    return CompanySettings::read(*dod);
}

bool tiskFormulare(outputs::tiskv& panel, const QString& layout, const std::shared_ptr<expr::Variables>& vars, bool zavrit)
{
    DataSession& s = panel.session;
    // An open POM0 has to be closed before the cursor is created again under the same alias.
    if (s.area(QStringLiteral("POM0")) && !s.close(QStringLiteral("POM0")))
        return false;
    // The column XX carries no data: the row exists only so that the form has something to print
    // over, and the values come from `vars`.
    WorkArea* pom0 = s.createCursor(QStringLiteral("POM0"), {{QStringLiteral("XX"), 'C', 2, 0}});
    if (!pom0 || !pom0->appendBlank() || !pom0->table().flush()) {
        panel.app.vq->chyba(0, s.lastError(), QStringLiteral("TISKV"));
        return false;
    }
    pom0->goTop();
    bool printed = false;
    {
        outputs::tiskv::InSession in(panel);
        s.select(pom0->slot());
        printed = print::tiskw(panel.app, layout, {vars, nullptr});
    }
    // The result of closing is dropped on purpose, so the return value speaks of the print alone.
    if (zavrit)
        static_cast<void>(panel.app.vq->closeReported(s, QStringLiteral("POM0"), QStringLiteral("TISKV")));
    return printed;
}

bool ulozSoubor(outputs::tiskv& panel, const QString& chyba, const QByteArray& bytes, const QString& schema,
                const QString& caption, const QString& name, const QString& filings, authority::AuthorityFolder folder)
{
    AppState& app = panel.app;
    // With a reason present nothing reaches the save step, so `bytes` may then be empty or
    // unfinished.
    if (!chyba.isEmpty()) {
        app.vq->stop(QStringLiteral("Soubor přehledu nebyl vytvořen.\n") + chyba, authority::kExportCaption);
        return false;
    }
    return authority::saveAuthorityFile(app, filings, bytes,
                                        {.proposed = name, .schema = schema, .caption = caption, .folder = folder});
}

void stareNemocenske(outputs::tiskv& panel, const std::vector<qint64>& ccis)
{
    for (qint64 c : ccis)
        panel.app.vq->stop(stareNemocenskeText(c));
}

}  // namespace detail

namespace {

using detail::dodOf;

// The form: PRAC_SLSP in the order of its rows, padded with blank rows to ten.
bool tiskPrehledu(outputs::tiskv& panel, const SpPrehled& p, const QString& layout)
{
    // The padding goes into a copy, so `p.slsp` keeps just the real employees. Three employees get
    // seven blank rows; ten or more get none.
    std::vector<SlspRow> rows = p.slsp;
    while (rows.size() < 10)
        rows.emplace_back();
    WorkArea* slsp = vytvorPracSlsp(panel.session, rows);
    if (!slsp || !slsp->setOrder(QStringLiteral("PORADI"))) {
        panel.app.vq->chyba(0, panel.session.lastError(), QStringLiteral("TISKV"));
        return false;
    }
    slsp->goTop();
    auto vars = panel.variables();
    p.h.publish(*vars);
    outputs::tiskv::InSession in(panel);
    panel.session.select(slsp->slot());
    return print::tiskw(panel.app, layout, {vars, nullptr});
}

// Period 202503 gives mesic "3", without a leading zero, and rok "2025". The figures and the
// employee rows must be in the writer before the check, and the document is built only when the
// check returns an empty text.
bool ulozPrehled(outputs::tiskv& panel, const CompanySettings& dod, const SpPrehled& p)
{
    const bool y2025 = p.h.rok >= 2025;
    prehled_sp w(dod);
    w.mesic = QString::number(panel.obdobi % 100);
    w.rok = QString::number(panel.obdobi / 100);
    p.h.predej(w);
    w.prac_slsp = p.slsp;
    // The writer expects ascending employee numbers; rows with the same number keep their computed
    // order.
    std::stable_sort(w.prac_slsp.begin(), w.prac_slsp.end(),
                     [](const SlspRow& a, const SlspRow& b) { return a.ccis < b.ccis; });
    const QString chyba = y2025 ? w.chyba_2025() : w.chyba_2023();
    if (chyba.isEmpty())
        y2025 ? w.generuj_2025() : w.generuj_2023();
    return detail::ulozSoubor(panel, chyba, w.bytes(), y2025 ? kPvpoj25Schema : QString(), authority::kExportCaption,
                              nazevPrehledu(panel.obdobi, dod.zkr_fm, QDate::currentDate()), dod.dcesta_pl,
                              authority::AuthorityFolder::FilingsOrCssz);
}

// `rok` selects only the list and the form layout. The figures follow `panel.obdobi` and the
// file's schema follows `p->h.rok`, so all three agree only when `rok` is the year of the panel's
// period.
void member(outputs::tiskv& panel, int rok, bool sestava, bool xml, const SpPotvrzeni& dialog)
{
    AppState& app = panel.app;
    if (!panel.vyplaty())
        return;
    if (sestava) {
        tiskSouhrnu(panel, rok);
        return;
    }
    const auto dod = dodOf(panel);
    if (!dod)
        return;
    std::optional<SpPrehled> p = spocitejPrehled(panel.session, panel.obdobi);
    if (!p) {
        app.vq->chyba(0, panel.session.lastError(), QStringLiteral("TISKV"));
        return;
    }
    detail::stareNemocenske(panel, p->stare_nemocenske);
    if (!vytvorPracSlsp(panel.session, p->slsp)) {
        app.vq->chyba(0, panel.session.lastError(), QStringLiteral("TISKV"));
        return;
    }
    // These are warnings only: the member goes on to the dialog and the output whatever they say.
    for (const QString& w : kontrolySlevy(p->slsp, dod->prum_mzda))
        app.vq->warning(w, QStringLiteral("Informace"));
    // The dialog gets the values by reference, so its changes reach both the form and the file. It
    // returns nothing, so it cannot stop the output from here.
    if (dialog)
        dialog(p->h);
    if (xml)
        ulozPrehled(panel, *dod, *p);
    else
        tiskPrehledu(panel, *p, rok >= 2025 ? QStringLiteral("prehl_sp25") : QStringLiteral("prehl_sp23"));
}

}  // namespace

// A blank `zkr_fm` drops its underscore as well: prehled_202503_2025-04-08.xml.
QString nazevPrehledu(int obdobi, const QString& zkr_fm, const QDate& dnes)
{
    QString name = QStringLiteral("prehled_") + QString::number(obdobi) + u'_';
    if (!zkr_fm.trimmed().isEmpty())
        name += authority::safeFileName(zkr_fm.trimmed()) + u'_';
    return name + dnes.toString(Qt::ISODate) + QStringLiteral(".xml");
}

// The year fills both places of %1 and the month is padded to two digits, so 202601 reads 2026/01.
QString bezPravidelText(int obdobi)
{
    return QStringLiteral("Přehled o výši pojistného za období %1/%2 nelze vytvořit: pro rok %1 program pravidla "
                          "výpočtu nemá.")
        .arg(obdobi / 100)
        .arg(obdobi % 100, 2, 10, QLatin1Char('0'));
}

void t0soupsp23(outputs::tiskv& panel, bool sestava, bool xml, const SpPotvrzeni& dialog)
{
    member(panel, 2023, sestava, xml, dialog);
}
void t0soupsp24(outputs::tiskv& panel, bool sestava, bool xml, const SpPotvrzeni& dialog)
{
    member(panel, 2024, sestava, xml, dialog);
}
void t0soupsp25(outputs::tiskv& panel, bool sestava, bool xml, const SpPotvrzeni& dialog)
{
    member(panel, 2025, sestava, xml, dialog);
}

// Only the confirmation of 2023 to 2025 is passed on; for earlier periods the other dialogs are
// empty and the computed values stand.
void t0sousp(outputs::tiskv& panel, bool sestava, bool xml, const SpPotvrzeni& dialog)
{
    t0sousp(panel, sestava, xml, SpDialogy{dialog, {}, {}, {}});
}

// The tests run from the newest year down, so each branch is bounded above by those before it:
// 202212 gives 2022 and falls to t0soupsp16. The refusal from 2026 must stay first, or the test
// for 2023 would take those periods. For 2010 and earlier `xml` is not passed on.
void t0sousp(outputs::tiskv& panel, bool sestava, bool xml, const SpDialogy& d)
{
    const int rok = panel.obdobi / 100;
    if (rok >= 2026) {
        panel.app.vq->stop(bezPravidelText(panel.obdobi));
        return;
    }
    if (rok >= 2023) {
        member(panel, rok, sestava, xml, d.potvrzeni);
        return;
    }
    if (rok >= 2016)
        t0soupsp16(panel, sestava, xml, d);
    else if (rok >= 2013)
        t0soupsp13(panel, sestava, xml, d);
    else if (rok == 2012)
        t0soupsp12(panel, sestava, xml, d);
    else if (rok == 2011)
        t0soupsp11(panel, sestava, xml, d);
    else if (rok == 2010)
        t0soupsp10(panel, sestava, d);
    else if (rok == 2009)
        t0soupsp09(panel, sestava, d);
    else
        t0soupsp08(panel, sestava, d);
}

}  // namespace dufo::cssz
