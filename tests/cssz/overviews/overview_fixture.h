#pragma once
// A print panel of a small period (tests/outputs/panel_fixture.h) with a company that the
// social-security administration's schema accepts, employees with the overview's flags, and
// xmllint to read the files back.

#include "tests/outputs/panel_fixture.h"

#include <QFile>
#include <QProcess>

namespace dufo::test {

// xmllint's diagnostics; empty when it accepted the file.
inline QString xmllint(const QStringList& args)
{
    QProcess p;
    p.start(QStringLiteral("xmllint"), args);
    if (!p.waitForFinished(30000))
        return QStringLiteral("xmllint did not finish");
    if (p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0)
        return {};
    return QString::fromUtf8(p.readAllStandardError());
}
inline QString schemaErrors(const QString& file, const QString& schema)
{
    return xmllint({QStringLiteral("--noout"), QStringLiteral("--schema"),
                    QStringLiteral(DUFO_SCHEMAS_DIR "/") + schema, file});
}
inline QString wellFormedErrors(const QString& file) { return xmllint({QStringLiteral("--noout"), file}); }

inline QByteArray readAll(const QString& file)
{
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

struct OverviewFixture : PanelFixture {
    void SetUp() override
    {
        PanelFixture::SetUp();
        settings({{"OSSZ_DEP", Value(Decimal(135))},
                  {"DSOCM", Value("OSSZ Praha-východ")},
                  {"DVARS", Value(Decimal(1234567890LL))},
                  {"DICO", Value("12345678")},
                  {"DNA1", Value("Novák & syn")},
                  {"DULI", Value("Dlouhá")},
                  {"DULIC", Value("12")},
                  {"DOBE", Value("Praha")},
                  {"DPSC", Value(Decimal(11000))},
                  {"CO_CNT", Value("CZ")},
                  {"DUCT", Value("123456789/0100")},
                  {"DJME_JM", Value("Eva")},
                  {"DJME", Value("Malá")},
                  {"DTEL", Value("222333444")},
                  {"DEMAIL", Value("mzdy@firma.cz")},
                  {"PRUM_MZDA", Value(Decimal(43967))},
                  {"ZKR_FM", Value("ABC")}});
    }

    // An employee of the employer's discount, group `okruh`, `chodt` hours a week.
    void discountEmployee(qint64 ccis, const char* cpri, const char* okruh, const char* chodt, const char* rc)
    {
        employee(ccis, cpri, "Jan",
                 {{"CPZAMSLSP", Value(true)},
                  {"SL_OKRUH", Value(QString::fromLatin1(okruh))},
                  {"CHODT", Value(money(chodt))},
                  {"CRODC", Value(QString::fromLatin1(rc))},
                  {"CNAR", Value(QDate(1960, 5, 1))}});
    }
    QStringList texts() const
    {
        QStringList out;
        for (const auto& m : dialogs.messages())
            out << m.box.text;
        return out;
    }
};

}  // namespace dufo::test
