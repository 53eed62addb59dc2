#pragma once
// An attachment as the sick-pay item window prepares it, for the document writers: a sickness
// benefit of Jana Šťastná of company ABC, two months of 100.60 and ten blank rows, the first day
// worked 7.5 of 8 hours, paid to an account; and the peers that read the documents back.

#include "sickness/attachments/priloha_xml.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace dufo::test {

inline QDate d(int day, int month, int year) { return QDate(year, month, day); }
inline Decimal dec(const char* t) { return *Decimal::parse(QString::fromLatin1(t)); }

struct Attachment {
    rec::NEM_PRIL p;
    sickness::PrilohaUdaje u;
    std::vector<rec::PRIL_ZAKL> zakl;
    CompanySettings dod;
    QDate uz_datum = d(14, 3, 2025);

    explicit Attachment(int druh = 1)
    {
        p.druh = druh;
        p.telefon = QStringLiteral("+420 602 111 222");
        p.robd_od = d(1, 1, 2024);
        p.robd_do = d(31, 12, 2024);
        p.pden_ano = true;
        p.pden_hod = dec("7.5");
        p.pden_delka = 8;
        p.ucet_cz_an = true;
        p.predcisli = QStringLiteral("35");
        p.cislo_ucto = QStringLiteral("1234567");
        p.kod_banky = QStringLiteral("0100");
        p.spec_symbo = QStringLiteral("       123");
        p.datum = d(14, 3, 2025);
        u.jmeno = QStringLiteral("Jana");
        u.prijmeni = QStringLiteral("Šťastná");
        u.rod_cislo = QStringLiteral("855101/1234");
        u.dr_cinnosti = QStringLiteral("1");
        u.cislo_pn = QStringLiteral("EA1234567");
        u.cdatz = d(1, 2, 2019);
        u.dat_nar = d(1, 1, 1985);
        month(202406, "100.60");
        month(202407, "100.60");
        zakl.resize(12);
        dod.dna1 = QStringLiteral("Novák & syn");
        dod.dna2 = QStringLiteral("s.r.o.");
        dod.dico = QStringLiteral("12345678");
        dod.dvars = 1234567890;
        dod.ossz_dep = 150;
        dod.dsocm = QStringLiteral("OSSZ Praha-východ");
        dod.djme = QStringLiteral("Dvořáková");
        dod.djme_jm = QStringLiteral("Eva");
        dod.dtel = QStringLiteral("+420 222 333 444");
        dod.demail = QStringLiteral("mzdy@novak.cz");
        dod.dobe = QStringLiteral("Praha");
        dod.zkr_fm = QStringLiteral("ABC");
    }
    void month(int period, const char* base, int excluded = 0)
    {
        rec::PRIL_ZAKL z;
        z.obdobi = period;
        z.zaklad = dec(base);
        z.vyl_doby = excluded;
        zakl.push_back(z);
    }
    sickness::PrilohaDoc doc() const { return {p, u, zakl, dod, uz_datum}; }
};

// The bytes in a file of a folder that lives as long as the object.
struct Written {
    QTemporaryDir dir;
    QString path;
    explicit Written(const QByteArray& bytes) : path(dir.filePath(QStringLiteral("doc.xml")))
    {
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
};

// xmllint's answer: its exit code is 0 and its diagnostics are returned when it is not.
inline QString xmllint(const QStringList& args)
{
    QProcess p;
    p.start(QStringLiteral("xmllint"), args);
    p.waitForFinished();
    if (p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0)
        return {};
    return QStringLiteral("xmllint failed: ") + QString::fromUtf8(p.readAllStandardError());
}
inline QString wellFormed(const QString& file) { return xmllint({QStringLiteral("--noout"), file}); }
inline QString schemaValid(const QString& file)
{
    return xmllint({QStringLiteral("--noout"), QStringLiteral("--schema"),
                    QStringLiteral(DUFO_SCHEMAS_DIR "/NEMPRI25.xsd"), file});
}

// The value of an XPath expression over the file (elements named without their namespace: use
// n("a/b[2]") for //*[local-name()='a']/*[local-name()='b'][2], "*" for any element).
inline QString xpath(const QString& file, const QString& expression)
{
    QProcess p;
    p.start(QStringLiteral("xmllint"), {QStringLiteral("--xpath"), expression, file});
    p.waitForFinished();
    return QString::fromUtf8(p.readAllStandardOutput()).trimmed();
}
inline QString n(const QString& path)
{
    QString out;
    for (const QString& step : path.split(u'/')) {
        const qsizetype bracket = step.indexOf(u'[');
        if (step == u"*")
            out += QStringLiteral("/*");
        else if (bracket < 0)
            out += QStringLiteral("/*[local-name()='%1']").arg(step);
        else
            out += QStringLiteral("/*[local-name()='%1']").arg(step.left(bracket)) + step.mid(bracket);
    }
    return QLatin1Char('/') + out;
}
inline QString text(const QString& file, const QString& path) { return xpath(file, QStringLiteral("string(%1)").arg(n(path))); }
inline int count(const QString& file, const QString& path)
{
    return xpath(file, QStringLiteral("count(%1)").arg(n(path))).toInt();
}

inline QByteArray fixture(const char* name)
{
    QFile f(QStringLiteral(DUFO_FIXTURES_DIR "/sickness/") + QLatin1String(name));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

}  // namespace dufo::test
