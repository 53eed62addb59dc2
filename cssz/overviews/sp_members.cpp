#include "cssz/overviews/sp_members.h"

#include "cssz/overviews/sp_souhrn.h"
#include "forms/not_yet.h"
#include "outputs/panel/tiskv.h"
#include "platform/expr/context.h"
#include "platform/table/engine/session.h"
#include "platform/table/engine/workarea.h"
#include "settings/company_settings.h"
#include "vq_class/app_state.h"
#include "vq_class/export/authority/export_file.h"
#include "vq_class/export/authority/file_names.h"
#include "vq_class/folders.h"
#include "vq_class/print/tiskw.h"
#include "vq_class/vq_proc.h"

#include <QDir>

namespace dufo::cssz {

namespace {

std::optional<CompanySettings> dodOf(outputs::tiskv& panel)
{
    WorkArea* dod = panel.session.area(QStringLiteral("DOD"));
    if (!dod) {
        panel.app.vq->stop(QStringLiteral("Není otevřena tabulka DOD."));
        return std::nullopt;
    }
    return CompanySettings::read(*dod);
}

// The form: PRAC_SLSP in the order of its rows, padded with blank rows to ten.
bool tiskPrehledu(outputs::tiskv& panel, const SpPrehled& p, const QString& layout)
{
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

bool ulozPrehled(outputs::tiskv& panel, const CompanySettings& dod, const SpPrehled& p)
{
    AppState& app = panel.app;
    const bool y2025 = p.h.rok >= 2025;
    prehled_sp w(dod);
    w.mesic = QString::number(panel.obdobi % 100);
    w.rok = QString::number(panel.obdobi / 100);
    p.h.predej(w);
    w.prac_slsp = p.slsp;
    std::stable_sort(w.prac_slsp.begin(), w.prac_slsp.end(),
                     [](const SlspRow& a, const SlspRow& b) { return a.ccis < b.ccis; });
    if (const QString chyba = y2025 ? w.chyba_2025() : w.chyba_2023(); !chyba.isEmpty()) {
        app.vq->stop(QStringLiteral("Soubor přehledu nebyl vytvořen.\n") + chyba, authority::kExportCaption);
        return false;
    }
    y2025 ? w.generuj_2025() : w.generuj_2023();
    const QByteArray bytes = w.bytes();
    const QString schema = y2025 ? kPvpoj25Schema : QString();
    if (!schema.isEmpty() && !authority::checkExportSchema(app, bytes, schema))
        return false;
    const QString folder = dod.dcesta_pl.trimmed().isEmpty() ? QStringLiteral("CSSZ") : dod.dcesta_pl.trimmed();
    const QString target = authority::askExportFile(app, nazevPrehledu(panel.obdobi, dod.zkr_fm, QDate::currentDate()),
                                                    QStringLiteral("xml"), existingFolder(app, folder).value_or(QString()));
    if (target.isEmpty())
        return false;
    // The document was checked above; the write itself is the checked one.
    if (!authority::writeExportFile(app, target, bytes))
        return false;
    app.vq->info(QStringLiteral("Byl uložen soubor:\n") + QDir::toNativeSeparators(target));
    return true;
}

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
    for (qint64 ccis : p->stare_nemocenske)
        app.vq->stop(stareNemocenskeText(ccis));
    if (!vytvorPracSlsp(panel.session, p->slsp)) {
        app.vq->chyba(0, panel.session.lastError(), QStringLiteral("TISKV"));
        return;
    }
    for (const QString& w : kontrolySlevy(p->slsp, dod->prum_mzda))
        app.vq->warning(w, QStringLiteral("Informace"));
    if (dialog)
        dialog(p->h);
    if (xml)
        ulozPrehled(panel, *dod, *p);
    else
        tiskPrehledu(panel, *p, rok >= 2025 ? QStringLiteral("prehl_sp25") : QStringLiteral("prehl_sp23"));
}

}  // namespace

QString nazevPrehledu(int obdobi, const QString& zkr_fm, const QDate& dnes)
{
    QString name = QStringLiteral("prehled_") + QString::number(obdobi) + u'_';
    if (!zkr_fm.trimmed().isEmpty())
        name += authority::safeFileName(zkr_fm.trimmed()) + u'_';
    return name + dnes.toString(Qt::ISODate) + QStringLiteral(".xml");
}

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

void t0sousp(outputs::tiskv& panel, bool sestava, bool xml, const SpPotvrzeni& dialog)
{
    const int rok = panel.obdobi / 100;
    switch (rok) {
    case 2023: t0soupsp23(panel, sestava, xml, dialog); return;
    case 2024: t0soupsp24(panel, sestava, xml, dialog); return;
    case 2025: t0soupsp25(panel, sestava, xml, dialog); return;
    default: break;
    }
    if (rok >= 2026) {
        panel.app.vq->stop(bezPravidelText(panel.obdobi));
        return;
    }
    const char* name = rok <= 2008 ? "t0soupsp08"
                       : rok == 2009 ? "t0soupsp09"
                       : rok == 2010 ? "t0soupsp10"
                       : rok == 2011 ? "t0soupsp11"
                       : rok == 2012 ? "t0soupsp12"
                       : rok <= 2015 ? "t0soupsp13"
                                     : "t0soupsp16";
    notYet(panel.app, QString::fromLatin1(name));
}

}  // namespace dufo::cssz
