/*
 * Turns the report rows into the XML text of the VPDPP file and offers it for saving.
 * odeslani_vpdpp drives the sequence: it refuses faulty rows, splits the period into month and
 * year, generates the text, checks that it parses and passes the encoded bytes on with a proposed
 * file name. The text is assembled line by line by a small helper, so the order of the calls is
 * the order of the elements in the file.
 */
#include "cssz/agreements/vpdpp.h"

#include "cssz/overviews/prehled_sp.h"

#include "platform/codepage/codepage.h"
#include "platform/value/period.h"
#include "vq_class/app_state.h"
#include "vq_class/export/authority/export_file.h"
#include "vq_class/export/authority/file_names.h"
#include "vq_class/export/authority/xml_document.h"
#include "vq_class/vq_proc.h"

#include <QXmlStreamReader>

namespace dufo::cssz {

namespace {

QString esc(const QString& s) { return authority::xmlElementText(s); }

class Lines {
public:
    void line(const QString& text) { out_ += text + QLatin1Char('\r'); }
    // Writes the text as it stands, so callers must escape free text with esc() first; numbers and
    // dates need no escaping.
    void value(const QString& indent, const QString& name, const QString& text)
    {
        line(indent + u'<' + name + u'>' + text + QStringLiteral("</") + name + u'>');
    }
    QString text() const { return out_; }

private:
    QString out_;
};

// An invalid date gives an empty string, so the element around it is written empty unless the
// caller tests the date first.
QString isoDate(const QDate& d) { return d.isValid() ? d.toString(Qt::ISODate) : QString(); }

}  // namespace

QString generuj_vpzzdpp(const std::vector<DppRow>& rows, const QString& mesic, const QString& rok,
                        const CompanySettings& dod)
{
    const QString tabs = QStringLiteral("\t\t");
    const QString four = QStringLiteral("    ");
    Lines x;
    x.line(QStringLiteral("<?xml version=\"1.0\" encoding=\"windows-1250\"?>"));
    x.line(QStringLiteral("<podaniVpdpp xmlns=\"") + kVpdpp2024Namespace + QStringLiteral("\">"));
    for (const DppRow& r : rows) {
        x.line(QStringLiteral("<formularVpdpp poradoveCislo=\"") + QString::number(r.recno) + QStringLiteral("\">"));
        x.line(QStringLiteral("<hlavicka>"));
        // Pads the month to two digits: "7" becomes "07", "11" stays.
        x.value(tabs, QStringLiteral("obdobiMesic"), mesic.trimmed().rightJustified(2, QLatin1Char('0')));
        x.value(tabs, QStringLiteral("obdobiRok"), rok.trimmed());
        x.value(tabs, QStringLiteral("kodOssz"), QString::number(dod.ossz_dep));
        x.line(QStringLiteral("</hlavicka>"));
        x.line(QStringLiteral("<zamestnavatel>"));
        x.value(four, QStringLiteral("nazev"), esc(dod.dna1));
        x.value(four, QStringLiteral("ico"), esc(dod.dico));
        x.value(four, QStringLiteral("vs"), QString::number(dod.dvars));
        x.line(QStringLiteral("</zamestnavatel>"));
        x.line(QStringLiteral("<zamestnanec>"));
        x.value(four, QStringLiteral("prijmeni"), esc(r.prijmeni));
        x.value(four, QStringLiteral("jmeno"), esc(r.jmeno));
        // Works on a copy, since remove() changes the string in place. "905512/1234" becomes
        // "9055121234"; a value holding only the slash ends up empty and its element is left out.
        const QString rc = QString(r.crodc).remove(QLatin1Char('/')).trimmed();
        if (!rc.isEmpty())
            x.value(four, QStringLiteral("rodneCislo"), esc(rc));
        if (r.cnar.isValid())
            x.value(four, QStringLiteral("datumNarozeni"), isoDate(r.cnar));
        if (!r.cnarm.trimmed().isEmpty())
            x.value(four, QStringLiteral("mistoNarozeni"), esc(r.cnarm));
        if (!r.id_pohlavi.trimmed().isEmpty())
            x.value(four, QStringLiteral("pohlavi"), esc(r.id_pohlavi));
        if (!r.crpri.trimmed().isEmpty())
            x.value(four, QStringLiteral("rodnePrijmeni"), esc(r.crpri));
        x.value(four, QStringLiteral("kodZdravotniPojistovny"), QString::number(r.cpojz));
        if (!r.cstatp.trimmed().isEmpty())
            x.value(four, QStringLiteral("statniObcanstvi"), esc(r.cstatp));
        x.line(QStringLiteral("</zamestnanec>"));
        x.line(QStringLiteral("<vykazPrijmu>"));
        // Remembers whether an action has already written zamestnaniDo, for the test on income
        // after the end further down.
        bool doWritten = false;
        // Writes one action with its start date and, on request, the end date. A row with several
        // flags set gets several such groups, in the order of the calls below.
        const auto akce = [&](int kod, bool withEnd) {
            x.value(four, QStringLiteral("akce"), QString::number(kod));
            x.value(four, QStringLiteral("zamestnaniOd"), isoDate(r.cdatz));
            if (withEnd) {
                x.value(four, QStringLiteral("zamestnaniDo"), isoDate(r.cdatk));
                doWritten = true;
            }
        };
        if (r.v_dpp)
            akce(1, false);
        // Both flags together give a single action 2 carrying the end date. The two later tests on
        // these flags exclude that case, so a row never gets action 2 and action 3 together.
        if (r.nv_dpp && r.sv_dpp)
            akce(2, true);
        // Action 4 carries the end date only when the row has a valid one.
        if (r.o_dpp)
            akce(4, r.cdatk.isValid());
        if (r.s_dpp)
            akce(5, false);
        if (r.nv_dpp && !r.sv_dpp)
            akce(2, false);
        if (r.sv_dpp && !r.nv_dpp)
            akce(3, true);
        // The flag counts only with a nonzero amount. The end date is added here only if no action
        // wrote it: a row with sv_dpp and ps_dpp keeps the one from its action, a row with ps_dpp
        // alone gets it from this step.
        const bool poSkonceni = r.ps_dpp && !r.hruba.isZero();
        if (poSkonceni && !doWritten)
            x.value(four, QStringLiteral("zamestnaniDo"), isoDate(r.cdatk));
        x.value(four, QStringLiteral("kodDpp"), esc(r.ckod_dpp));
        x.value(four, QStringLiteral("prijmyZuctovane"), alltstr(r.hruba));
        if (poSkonceni)
            x.line(four + QStringLiteral("<prijemPoSkonceni>1</prijemPoSkonceni>"));
        x.line(QStringLiteral("</vykazPrijmu>"));
        x.line(QStringLiteral("</formularVpdpp>"));
    }
    x.line(QStringLiteral("</podaniVpdpp>"));
    return x.text();
}

QString vpdppFileName(int obdobi, const CompanySettings& dod, const QDate& today)
{
    // Zero padding keeps the period six characters wide. Period 202511 without a short name, on 5
    // December 2025, gives "VPDPP_202511_2025-12-05.xml".
    QString name = QStringLiteral("VPDPP_") + QStringLiteral("%1").arg(obdobi, 6, 10, QLatin1Char('0')) + u'_';
    if (!dod.zkr_fm.trimmed().isEmpty())
        name += authority::safeFileName(dod.zkr_fm) + u'_';
    return name + today.toString(Qt::ISODate) + QStringLiteral(".xml");
}

bool odeslani_vpdpp(AppState& app, const CompanySettings& dod, int obdobi, const std::vector<DppRow>& rows)
{
    // Runs before any text is built, so a single faulty row stops the whole file.
    const QStringList wrong = chybne_radky(rows);
    if (!wrong.isEmpty()) {
        app.vq->stop(QStringLiteral("Výkaz nelze odeslat, opravte tyto řádky:\n") + wrong.join(u'\n'));
        return false;
    }
    const Period p(obdobi);
    const QString text = generuj_vpzzdpp(rows, QString::number(p.month()), QString::number(p.year()), dod);
    // The code page must match the encoding named in the declaration that generuj_vpzzdpp writes.
    const QByteArray bytes = authority::xmlBytes(text, CodePage::Windows1250);
    QXmlStreamReader check(text);  // the same document as text: the declaration's encoding is not read
    // atEnd() also turns true after an error, so the loop ends on a broken document too. Only
    // well-formedness is tested, not the schema.
    while (!check.atEnd())
        check.readNext();
    if (check.hasError()) {
        app.vq->stop(QStringLiteral("Výkaz není platný dokument XML: ") + check.errorString());
        return false;
    }
    return authority::saveAuthorityFile(app, dod.dcesta_pl, bytes, {.proposed = vpdppFileName(obdobi, dod, QDate::currentDate())});
}

}  // namespace dufo::cssz
