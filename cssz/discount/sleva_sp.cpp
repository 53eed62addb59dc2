/*
 * Builds the OZUSPOJ notice on an employee's social-insurance discount, saves it as an XML file
 * and prints a sample of the form. Export runs in one line: the current PRAC row is read into a
 * SlevaZamestnanec, the document is made from it and the company settings, the file is saved, and
 * then the row is flagged. The notice type 1, 2 or 3 goes through all these steps and decides the
 * date element, the file name and the flag field. The sample takes a separate path and builds no
 * XML.
 */
#include "cssz/discount/sleva_sp.h"

#include "platform/codepage/codepage.h"
#include "platform/table/engine/session.h"
#include "platform/table/engine/workarea.h"
#include "vq_class/app_state.h"
#include "vq_class/export/authority/export_file.h"
#include "vq_class/export/authority/file_names.h"
#include "vq_class/export/authority/xml_document.h"
#include "vq_class/print/tiskw.h"
#include "vq_class/vq_proc.h"

namespace dufo::cssz {

namespace {

QString esc(const QString& s) { return authority::xmlElementText(s); }

// An invalid date becomes empty text, so its element is still written, with nothing between the
// tags.
QString isoDate(const QDate& d) { return d.isValid() ? d.toString(Qt::ISODate) : QString(); }

}  // namespace

// Case and surrounding blanks do not matter: " b " gives the text of group B. An empty code falls
// through to the last line, the prompt to enter one.
QString dpom_sl(const QString& code)
{
    // No-break space, which keeps a short preposition or a number on the same line as the word
    // after it.
    const QChar nb(0x00A0);
    const QString c = code.trimmed().toUpper();
    if (c == u"A")
        return QStringLiteral("Osoba starší 55 let");
    if (c == u"B")
        return QStringLiteral("Péče o") + nb + QStringLiteral("dítě mladší 10") + nb + QStringLiteral("let");
    if (c == u"C")
        return QStringLiteral("Péče o") + nb + QStringLiteral("osobu blízkou");
    if (c == u"D")
        return QStringLiteral("Studium");
    if (c == u"E")
        return QStringLiteral("Uchazeč o") + nb + QStringLiteral("zam. po rekvalifikaci");
    if (c == u"F")
        return QStringLiteral("Osoba se zdravotním postižením");
    if (c == u"G")
        return QStringLiteral("Osoba mladší 21") + nb + QStringLiteral("let");
    return QStringLiteral("není zadáno-zadej!");
}

SlevaZamestnanec SlevaZamestnanec::read(WorkArea& prac)
{
    // A field that yields no value is replaced by a default Value, so one missing column does not
    // stop the reading of the others.
    const auto val = [&](QStringView n) { return prac.value(n).value_or(Value()); };
    SlevaZamestnanec z;
    z.ccis = val(u"CCIS").integer();
    z.ctitl = val(u"CTITL").text().trimmed();
    z.cjme = val(u"CJME").text().trimmed();
    z.cpri = val(u"CPRI").text().trimmed();
    z.crodc = val(u"CRODC").text().trimmed();
    z.crodc_zp = val(u"CRODC_ZP").text().trimmed();
    z.cnar = val(u"CNAR").date();
    z.cdatslod = val(u"CDATSLOD").date();
    z.cdatsldo = val(u"CDATSLDO").date();
    return z;
}

// The text is gathered line by line in `out` and turned into bytes only at the end. Names and
// contact texts pass through esc, because a character such as & would break the markup; numbers
// and ISO dates need no escaping.
QByteArray generuj_ozuspoj(int typ, const SlevaZamestnanec& z, const CompanySettings& dod)
{
    QString out;
    const auto line = [&](int indent, const QString& text) { out += QString(indent, u' ') + text + u'\r'; };
    const auto value = [&](int indent, const QString& name, const QString& text) {
        line(indent, u'<' + name + u'>' + text + QStringLiteral("</") + name + u'>');
    };
    // CRODC_ZP stands in only when CRODC is empty; read has trimmed both, so a CRODC of blanks
    // counts as empty. The slash is then dropped: 800101/1234 is written as 8001011234.
    QString rc = z.crodc.isEmpty() ? z.crodc_zp : z.crodc;
    rc.remove(u'/');
    line(0, QStringLiteral("<?xml version=\"1.0\" encoding=\"windows-1250\"?>"));
    line(0, QStringLiteral("<podaniOzuspoj xmlns=\"") + kOzuspoj23Namespace + QStringLiteral("\">"));
    line(0, QStringLiteral("<formularOzuspoj>"));
    line(2, QStringLiteral("<zamer>"));
    value(4, QStringLiteral("typPodani"), QString::number(typ));
    value(4, QStringLiteral("kodOSSZ"), QString::number(dod.ossz_dep));
    if (typ == 2)
        value(4, QStringLiteral("datumDo"), isoDate(z.cdatsldo));
    else
        value(4, QStringLiteral("datumOd"), isoDate(z.cdatslod));
    line(2, QStringLiteral("</zamer>"));
    line(2, QStringLiteral("<zamestnavatel>"));
    value(4, QStringLiteral("vs"), QString::number(dod.dvars));
    value(4, QStringLiteral("IC"), esc(dod.dico));
    value(4, QStringLiteral("nazev"), esc(dod.dna1));
    line(2, QStringLiteral("</zamestnavatel>"));
    line(2, QStringLiteral("<zamestnanec>"));
    value(4, QStringLiteral("jmeno"), esc(z.cjme));
    value(4, QStringLiteral("prijmeni"), esc(z.cpri));
    value(4, QStringLiteral("datumNarozeni"), isoDate(z.cnar));
    value(4, QStringLiteral("rodneCislo"), esc(rc));
    line(2, QStringLiteral("</zamestnanec>"));
    line(2, QStringLiteral("<pracovnik>"));
    value(4, QStringLiteral("jmeno"), esc(dod.djme_jm));
    value(4, QStringLiteral("prijmeni"), esc(dod.djme));
    value(4, QStringLiteral("telefon"), esc(dod.dtel));
    value(4, QStringLiteral("email"), esc(dod.demail));
    line(2, QStringLiteral("</pracovnik>"));
    line(0, QStringLiteral("</formularOzuspoj>"));
    line(0, QStringLiteral("</podaniOzuspoj>"));
    // The code page here must agree with the encoding named in the XML declaration above, or
    // accented letters would be read wrongly.
    return authority::xmlBytes(out, CodePage::Windows1250);
}

// Employee 12, type 1, a blank short name and 5 March 2024 give OZUSPOJ_12_1_2024-03-05.xml. A
// repeated export of the same type on the same day proposes the same name.
QString ozuspojFileName(qint64 ccis, int typ, const CompanySettings& dod, const QDate& today)
{
    QString name = QStringLiteral("OZUSPOJ_") + QString::number(ccis) + u'_' + QString::number(typ) + u'_';
    if (!dod.zkr_fm.trimmed().isEmpty())
        name += authority::safeFileName(dod.zkr_fm) + u'_';
    return name + today.toString(Qt::ISODate) + QStringLiteral(".xml");
}

// Types other than 2 and 3 fall to CPUP_SL, just as the document gives them datumOd.
QString priznak_sl(int typ)
{
    return typ == 2 ? QStringLiteral("CPSK_SL") : typ == 3 ? QStringLiteral("CPST_SL") : QStringLiteral("CPUP_SL");
}

bool export_ozuspoj(AppState& app, WorkArea& prac, int typ, const CompanySettings& dod)
{
    const SlevaZamestnanec z = SlevaZamestnanec::read(prac);
    const QByteArray bytes = generuj_ozuspoj(typ, z, dod);
    // Passed as the afterWrite step, so the flag is tied to a written file. If the replace fails,
    // the file stays on disk and the message tells the user that only the flag is missing.
    const auto priznak = [&] {
        if (prac.replace(priznak_sl(typ), Value(true)))
            return true;
        app.vq->stop(QStringLiteral("Soubor byl uložen, ale příznak podání se nepodařilo zapsat:\n") + prac.lastError());
        return false;
    };
    return authority::saveAuthorityFile(app, dod.dcesta_pl, bytes,
                                        {.proposed = ozuspojFileName(z.ccis, typ, dod, QDate::currentDate()),
                                         .schema = kOzuspoj23Schema,
                                         .afterWrite = priznak});
}

// Returns false without printing when the cursor, its row or the selection of DOD fails; the
// warning has been shown by then.
bool ukazka_ozuspoj(AppState& app, DataSession& session, int typ)
{
    app.vq->info(QStringLiteral("Podání tisk. v") + QChar(0x00A0)
                     + QStringLiteral("listinné podobě nebo ve PDF (byť zaslané elektronicky) ČSSZ nemůže "
                                      "akceptovat,ČSSZ přijímá výhradně elektronicky ve formě datové věty. "),
                 app.msgcap);
    // The type reaches the report through this one-row cursor. Its field is one digit wide, enough
    // for types 1 to 3.
    WorkArea* t = session.createCursor(QStringLiteral("TYP_P"), {{QStringLiteral("TYP_PODANI"), 'N', 1, 0}});
    if (!t || !t->append({{0, Value(Decimal(typ))}}))
        return false;
    t->goTop();
    if (!session.select(QStringLiteral("DOD")))
        return false;
    return print::tiskw(app, QStringLiteral("rsleva_sp"));
}

}  // namespace dufo::cssz
