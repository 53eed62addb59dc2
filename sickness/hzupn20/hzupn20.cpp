/*
 * Turns a sick-pay item, the insured person and the company settings into the report's XML and
 * passes the bytes to the shared save step. hzupn20Xml writes the groups in a fixed order:
 * document, person, employer, employer's confirmation and, when there are any, the days worked.
 * The small helpers above it turn values into text, and an interval counts only when both its
 * dates are valid.
 */
#include "sickness/hzupn20/hzupn20.h"

#include "sickness/hzupn20/cssz_file.h"

#include "vq_class/app_state.h"

#include "vq_class/export/authority/xml_document.h"

#include <array>

namespace dufo::sickness {

namespace {

using authority::XmlDocument;

QString yesNo(bool yes) { return yes ? QStringLiteral("A") : QStringLiteral("N"); }
// An invalid date becomes empty text, so its element is still written, but empty.
QString date(const QDate& d) { return d.isValid() ? d.toString(Qt::ISODate) : QString(); }
QString whole(qint64 n) { return QString::number(n); }
// Hours with exactly two decimals and a decimal point.
QString hours(const Decimal& h) { return h.round(2).toString(2); }

// The six intervals of days worked during the incapacity.
constexpr std::array<std::pair<QDate rec::NEMDATA::*, QDate rec::NEMDATA::*>, 6> kIntervals{{
    {&rec::NEMDATA::prace_od0, &rec::NEMDATA::prace_do0},
    {&rec::NEMDATA::prace_od1, &rec::NEMDATA::prace_do1},
    {&rec::NEMDATA::prace_od2, &rec::NEMDATA::prace_do2},
    {&rec::NEMDATA::prace_od3, &rec::NEMDATA::prace_do3},
    {&rec::NEMDATA::prace_od4, &rec::NEMDATA::prace_do4},
    {&rec::NEMDATA::prace_od5, &rec::NEMDATA::prace_do5},
}};

bool filled(const rec::NEMDATA& item, std::size_t k)
{
    // The table holds pointers to members, so the same index k picks the start and the end of one
    // interval from whichever item is passed.
    return (item.*kIntervals[k].first).isValid() && (item.*kIntervals[k].second).isValid();
}

}  // namespace

QByteArray hzupn20Xml(const rec::NEMDATA& item, const HzupnPojistenec& p, const CompanySettings& dod,
                      const QDate& datumVystaveni)
{
    XmlDocument d({CodePage::Windows1250, "\r", 5, authority::Unmappable::Reference});
    const auto text = [&](const char* name, const QString& value) { d.element(QLatin1String(name), value.trimmed()); };
    const auto group = [&](const char* name) { d.start(QLatin1String(name)); };

    group("PodaniHZUPN");
    d.attribute(QStringLiteral("version"), kHzupnVersion);
    d.attribute(QStringLiteral("xmlns"), kHzupnNamespace);
    group("FormularHZUPN");
    d.attribute(QStringLiteral("poradoveCislo"), QStringLiteral("1"));

    group("dokument");
    // Exactly one of the next two elements says "A": the employer's when ZAM_ANO is 1, the
    // person's for any other value.
    const bool zamestnavatel = item.zam_ano == Decimal(1);
    text("hlasZamest", yesNo(zamestnavatel));
    text("hlasOsoby", yesNo(!zamestnavatel));
    // Unlike the other flags, this element is left out altogether when the item is not a foreign
    // case; it is never written as "N".
    if (item.zahr_ano)
        text("zahranicni", yesNo(true));
    text("cisloPotvrzeni", item.dcislo);
    text("kodOSSZ", whole(dod.ossz_dep));
    text("nazevOSSZ", dod.dsocm);
    text("datumVystaveni", date(datumVystaveni));
    text("opravnePodani", yesNo(false));
    d.end();

    group("pojistenec");
    text("jmeno", p.jmeno);
    text("prijmeni", p.prijmeni);
    text("titul", p.titul);
    // The report takes the birth number without its slash: "123456/7890" is written as
    // "1234567890".
    text("rodCislo", QString(p.rod_cislo).remove(QLatin1Char('/')));
    text("datumNar", date(p.dat_nar));
    d.end();

    group("zamestnani");
    // When the second name is empty, the joining blank is left at the end; text() trims it off.
    text("nazevZamestnavatel", dod.dna1.trimmed() + QLatin1Char(' ') + dod.dna2.trimmed());
    text("ICZamestnavatel", dod.dico);
    text("variabilniSymbol", whole(dod.dvars));
    d.end();

    group("potvrzeniZamestnavatele");
    // The two branches write different elements: a return to work brings its date and the hours of
    // the last day, otherwise only the reason is given.
    if (item.prace_ano) {
        text("navratDoPrace", yesNo(true));
        text("datumNavratDoPrace", date(item.prace_od));
        text("pocetOdpracHodinPoslDenPD", hours(item.posl_den));
        text("pracovniDobaPoslDenPD", hours(item.smena));
    } else {
        text("navratDoPrace", yesNo(false));
        text("duvodNavratDoPrace", item.prace_duv);
    }
    d.end();

    // The intervals are looked through before the group is opened, because an opened group would
    // be written even with nothing in it. Gaps are allowed: with only intervals 0 and 3 filled,
    // two are written.
    bool any = false;
    for (std::size_t k = 0; k < kIntervals.size(); ++k)
        any = any || filled(item, k);
    if (any) {
        group("praceVeDnech");
        for (std::size_t k = 0; k < kIntervals.size(); ++k) {
            if (!filled(item, k))
                continue;
            group("interval");
            text("pracovalOd", date(item.*kIntervals[k].first));
            text("pracovalDo", date(item.*kIntervals[k].second));
            d.end();
        }
        d.end();
    }
    return d.bytes();
}

QString hzupn20FileName(const CompanySettings& dod, const QString& prijmeni, const QDate& today)
{
    return csszFileName(QStringLiteral("HZUPN20_"), dod, prijmeni, today);
}

bool gen_xml_hzupn20(AppState& app, const rec::NEMDATA& item, const HzupnPojistenec& pojistenec,
                     const CompanySettings& dod)
{
    // The date inside the report is the user's working date, while the file name takes the
    // computer's date, so the two can differ. No schema is passed.
    return saveCsszFile(app, dod, QStringLiteral("HZUPN20_"), pojistenec.prijmeni,
                        hzupn20Xml(item, pojistenec, dod, app.uz_datum));
}

}  // namespace dufo::sickness
