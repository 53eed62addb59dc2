#pragma once
// A generated employer for the tax office's documents: a legal person in Brno with an authorised
// person, the place of work, the bank account; names with "&", '"' and Czech letters.

#include "cssz/xmllint.h"
#include "settings/company_settings.h"

#include <QFile>
#include <QTemporaryDir>

namespace dufo::testing {

inline CompanySettings taxCompany()
{
    CompanySettings d;
    d.ddic = QStringLiteral("CZ12345678");
    d.xtyp_ds = QStringLiteral("P");
    d.xc_ufo = 461;
    d.xc_ufo_up = 3002;
    d.xc_ufo_upn = QStringLiteral("Územní pracoviště Brno I");
    d.xpo_nazev = QStringLiteral("Dílna & \"syn\" s.r.o.");
    d.dobe = QStringLiteral("Brno");
    d.dpsc = 60200;
    d.duli = QStringLiteral("Česká");
    d.dulic = QStringLiteral("12");
    d.dulic_or = QStringLiteral("3a");
    d.djme = QStringLiteral("Nováková");
    d.djme_jm = QStringLiteral("Eva");
    d.dtel = QStringLiteral("543210987");
    d.demail = QStringLiteral("mzdy@dilna.cz");
    d.xopr_pri = QStringLiteral("Dvořák");
    d.xopr_jme = QStringLiteral("Petr");
    d.xopr_post = QStringLiteral("účetní");
    d.xnaz_obce = QStringLiteral("Brno");
    d.xkod_obce = 582786;
    d.xnaz_okr = QStringLiteral("Brno-město");
    d.dban = QStringLiteral("Komerční banka");
    d.duct = QStringLiteral("123-4567890/0100");
    return d;
}

// xmllint's verdict on `bytes` against one of the tax office's schemas.
inline QString schemaVerdict(const QByteArray& bytes, const QString& schema)
{
    QTemporaryDir dir;
    QFile f(dir.filePath(QStringLiteral("doc.xml")));
    if (!f.open(QIODevice::WriteOnly))
        return QStringLiteral("not written");
    f.write(bytes);
    f.close();
    return xmllintSchema(dir, f.fileName(), {schema});
}

}  // namespace dufo::testing
