/*
 * Builds the XML text shared by the pension-savings reports and saves it. A caller creates a
 * PdsDocument, adds its sentences with veta in the order they should appear, and calls finish once
 * at the end. Attribute values pass through pridej_tag and hodnota, which fix how numbers, dates
 * and texts are written. gen_vp gives the payer's sentence, nazevSouboru the proposed name, and
 * ulozDokument checks the bytes and writes them where the user chooses.
 */
#include "tax/pension/pds_document.h"

#include "platform/codepage/codepage.h"
#include "settings/company_settings.h"
#include "vq_class/app_state.h"
#include "vq_class/export/authority/export_file.h"
#include "vq_class/export/authority/file_names.h"
#include "vq_class/folders.h"
#include "vq_class/vq_proc.h"

#include <QDir>
#include <QXmlStreamReader>

namespace dufo::tax::pension {

namespace {

authority::XmlFormat format()
{
    authority::XmlFormat f;
    f.codePage = CodePage::Windows1250;
    f.lineEnd = "\n";
    f.indent = 0;
    // Refuse makes the document fail on a character outside windows-1250 instead of writing a
    // substitute into a name.
    f.unmappable = authority::Unmappable::Refuse;
    return f;
}

Value num(qint64 n) { return Value(Decimal(n)); }
Value text(const QString& s) { return Value(s); }

}  // namespace

QString hodnota(const Value& value)
{
    switch (value.type()) {
    case Value::Type::Date:
        return value.date().isValid() ? value.date().toString(QStringLiteral("dd.MM.yyyy")) : QString();
    case Value::Type::Text:
        return value.text().trimmed();
    case Value::Type::Null:
        return QString();
    default:
        break;
    }
    const Decimal d = value.number();
    // A number equal to its own rounding is written without decimals: 1250.00 gives 1250, while
    // 12.5 gives 12.50. The test is made before rounding to two places, so 12.001 gives 12.00.
    return d.round(0) == d ? d.round(0).toString(0) : d.round(2).toString(2);
}

Attribute pridej_tag(const QString& name, const Value& value) { return {name, hodnota(value)}; }

// Leaves two elements open, Pisemnost and the form, so that each veta lands inside the form.
PdsDocument::PdsDocument(const QString& form, const QString& verzePis) : doc_(format())
{
    doc_.start(QStringLiteral("Pisemnost"));
    doc_.attribute(QStringLiteral("nazevSW"), QStringLiteral("VIrizidozu"));
    doc_.attribute(QStringLiteral("verzeSW"), QStringLiteral("1.0.0"));
    doc_.start(form);
    doc_.attribute(QStringLiteral("verzePis"), verzePis);
}

void PdsDocument::veta(const QString& name, const Attributes& attributes) { doc_.emptyElement(name, attributes); }

QByteArray PdsDocument::finish(QString* error)
{
    // The two ends close the form and then Pisemnost, matching the two starts in the constructor;
    // no veta may follow.
    doc_.end();
    doc_.end();
    if (error)
        *error = doc_.error();
    return doc_.bytes();
}

Attributes gen_vp(const CompanySettings& dod)
{
    Attributes a;
    a << pridej_tag(QStringLiteral("c_pracufo"), num(dod.xc_ufo_up));
    // A pension-savings variable symbol other than 0 wins. Otherwise the first two characters of
    // the tax number are skipped and up to ten taken: CZ12345678 gives 12345678.
    a << pridej_tag(QStringLiteral("dic"), dod.dvar_duch != 0 ? num(dod.dvar_duch) : text(dod.ddic.mid(2, 10)));
    a << pridej_tag(QStringLiteral("typ_ds"), text(dod.xtyp_ds));
    // Types P and L are named by a company name, any other type by surname, first name and title.
    const bool pravnicka = dod.xtyp_ds == u"P" || dod.xtyp_ds == u"L";
    if (pravnicka) {
        a << pridej_tag(QStringLiteral("zkrobchjm"), text(dod.xpo_nazev));
    } else {
        a << pridej_tag(QStringLiteral("prijmeni"), text(dod.xfo_pri));
        a << pridej_tag(QStringLiteral("jmeno"), text(dod.xfo_jme));
        a << pridej_tag(QStringLiteral("titul"), text(dod.xfo_tit));
    }
    a << pridej_tag(QStringLiteral("naz_obce"), text(dod.dobe));
    a << pridej_tag(QStringLiteral("psc"), num(dod.dpsc));
    a << pridej_tag(QStringLiteral("ulice"), text(dod.duli));
    a << pridej_tag(QStringLiteral("c_pop"), text(dod.dulic));
    a << pridej_tag(QStringLiteral("c_orient"), text(dod.dulic_or));
    a << pridej_tag(QStringLiteral("sest_prijmeni"), text(dod.djme));
    a << pridej_tag(QStringLiteral("sest_jmeno"), text(dod.djme_jm));
    a << pridej_tag(QStringLiteral("sest_titul"), text(dod.djme_tit));
    a << pridej_tag(QStringLiteral("sest_telef"), text(dod.dtel));
    a << pridej_tag(QStringLiteral("sest_email"), text(dod.demail));

    const QString kod = dod.xzast_kod.trimmed();
    // Shared by two cases below: a representative of type P, and a payer of type P or L without an
    // accepted representative.
    const auto opravnena = [&] {
        a << pridej_tag(QStringLiteral("opr_prijmeni"), text(dod.xopr_pri));
        a << pridej_tag(QStringLiteral("opr_jmeno"), text(dod.xopr_jme));
        a << pridej_tag(QStringLiteral("opr_postaveni"), text(dod.xopr_post));
    };
    // The accepted codes differ by type: 4c goes only with P, and 1 and 4b only with F. A code
    // that does not fit its type drops the representative altogether and falls through to the last
    // case.
    if (dod.xzast_typ == u"P" && QStringList{"2", "3", "4a", "4c"}.contains(kod)) {
        a << pridej_tag(QStringLiteral("zast_kod"), text(dod.xzast_kod));
        a << pridej_tag(QStringLiteral("zast_typ"), text(QStringLiteral("P")));
        a << pridej_tag(QStringLiteral("zast_nazev"), text(dod.xzast_naz));
        a << pridej_tag(QStringLiteral("zast_ic"), text(dod.xzast_ic));
        opravnena();
    } else if (dod.xzast_typ == u"F" && QStringList{"1", "2", "3", "4a", "4b"}.contains(kod)) {
        a << pridej_tag(QStringLiteral("zast_kod"), text(dod.xzast_kod));
        a << pridej_tag(QStringLiteral("zast_typ"), text(QStringLiteral("F")));
        a << pridej_tag(QStringLiteral("zast_prijmeni"), text(dod.xzast_pri));
        a << pridej_tag(QStringLiteral("zast_jmeno"), text(dod.xzast_jme));
        // Passed as a date Value so that hodnota formats it; an invalid date becomes an empty
        // text.
        a << pridej_tag(QStringLiteral("zast_dat_nar"), Value(dod.xzast_dat));
        a << pridej_tag(QStringLiteral("zast_ev_cislo"), text(dod.xzast_cis));
    } else if (pravnicka) {
        opravnena();
    }
    return a;
}

QString nazevSouboru(const QString& prefix, const QString& part, const QString& zkr_fm, const QDate& today)
{
    QString name = prefix + u'_' + part + u'_';
    // A blank short name drops its underscore too, so no double underscore arises. With PDSVD1,
    // 2015 and Firma the name starts PDSVD1_2015_Firma_ and ends with the ISO date and .xml.
    if (!zkr_fm.trimmed().isEmpty())
        name += authority::safeFileName(zkr_fm.trimmed()) + u'_';
    return name + today.toString(Qt::ISODate) + QStringLiteral(".xml");
}

bool ulozDokument(AppState& app, const CompanySettings& dod, const QString& proposed, const QByteArray& bytes)
{
    // The bytes are decoded first because the reader is given text, not the encoded file. The loop
    // also ends at an error, since atEnd is true then.
    QXmlStreamReader check(decode(bytes, CodePage::Windows1250));
    while (!check.atEnd())
        check.readNext();
    // This check comes before the save question, so the user is not asked for a name for a
    // document that cannot be used.
    if (bytes.isEmpty() || check.hasError()) {
        app.vq->stop(QStringLiteral("Soubor nebyl vytvořen, není platný dokument XML: ") + check.errorString(),
                     authority::kExportCaption);
        return false;
    }
    // Without an existing folder the question is asked with an empty one; the save itself goes on.
    const QString folder = existingFolder(app, dod.dcesta_pl).value_or(QString());
    const QString target = app.vq->saveFile({QStringLiteral("Vytvořit soubor"), proposed, QStringLiteral("xml"), folder});
    if (target.isEmpty())
        return false;
    if (!authority::writeExportFile(app, target, bytes))
        return false;
    app.vq->info(QStringLiteral("Byl uložen soubor:\n") + QDir::toNativeSeparators(target));
    return true;
}

}  // namespace dufo::tax::pension
