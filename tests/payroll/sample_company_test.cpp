// The generated company: the same seed gives the same tables, another seed other data; every
// employment type, children, deductions, sick-pay items and about 30 wage rows an employee;
// names that agree in gender.

#include "run_fixture.h"

#include "platform/table/engine/table.h"
#include "routines/texts.h"

#include <QCryptographicHash>

#include <set>

using namespace dufo;
using namespace dufo::test;

namespace {

struct Generated : ::testing::Test {
    // A digest of the records (not the header, which carries a stamp and a date) of a table of
    // a company made in a folder of its own.
    static QByteArray digest(const QString& folder, const char* key)
    {
        auto t = Table::open(folder + QStringLiteral("/DATA/") + QString::fromLatin1(key));
        EXPECT_TRUE(t) << key;
        QCryptographicHash h(QCryptographicHash::Sha256);
        if (t && t->recordCount() > 0)
            t->scan(1, t->recordCount(), [&](std::uint32_t, QByteArrayView r) {
                h.addData(r);
                return true;
            });
        return h.result();
    }

    static QString make(QTemporaryDir& dir, std::uint32_t seed, sample::CompanyFigures* figures = nullptr)
    {
        for (const char* sub : {"DATA_NAST", "DATA", "PRAC"})
            QDir(dir.path()).mkpath(QString::fromLatin1(sub));
        ui::ScriptedDialogs dialogs;
        AppState app;
        app.startFolder = dir.path();
        app.ccfnas = dir.path() + QStringLiteral("/DATA_NAST/");
        app.ccfcis = dir.path() + QStringLiteral("/DATA/");
        app.searchPath = {app.ccfcis};
        app.dialogs = &dialogs;
        sample::CompanyOptions o;
        o.employees = 120;
        o.seed = seed;
        QString error;
        EXPECT_TRUE(sample::makeCompany(app, o, figures, &error)) << error.toStdString();
        return dir.path();
    }
};

}  // namespace

TEST_F(Generated, DeterministicFromTheSeed)
{
    QTemporaryDir a, b, c;
    sample::CompanyFigures f;
    make(a, 7, &f);
    make(b, 7);
    make(c, 8);
    for (const char* key : {"PRAC", "MESDATA", "NEMDATA", "TRVDATA", "DETI", "SLM"})
        EXPECT_EQ(digest(a.path(), key), digest(b.path(), key)) << key;
    EXPECT_NE(digest(a.path(), "MESDATA"), digest(c.path(), "MESDATA"));

    EXPECT_EQ(f.employees, 120);
    EXPECT_GT(f.children, 0);
    EXPECT_GT(f.sickItems, 0);
    EXPECT_GT(f.permanentRows, 0);
    EXPECT_GT(f.wageRows, 120 * 20);

    auto prac = Table::open(a.path() + QStringLiteral("/DATA/PRAC"));
    ASSERT_TRUE(prac);
    std::set<qint64> types;
    const int cpom = prac->fieldIndex(u"CPOM");
    for (std::uint32_t i = 1; i <= prac->recordCount(); ++i)
        types.insert(prac->value(i, cpom)->integer());
    EXPECT_EQ(types, (std::set<qint64>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
}

TEST_F(Generated, EveryEmployeeHasWhatTheListsPrint)
{
    QTemporaryDir a;
    make(a, 3);
    auto prac = Table::open(a.path() + QStringLiteral("/DATA/PRAC"));
    auto str = Table::open(a.path() + QStringLiteral("/DATA/STR"));
    auto poj = Table::open(a.path() + QStringLiteral("/DATA/POJ"));
    ASSERT_TRUE(prac && str && poj);
    // The names of the pay centres and insurers the employees point at.
    auto names = [](Table& t, const char* key, const char* name) {
        std::map<qint64, QString> out;
        for (std::uint32_t i = 1; i <= t.recordCount(); ++i)
            out[t.value(i, t.fieldIndex(QString::fromLatin1(key)))->integer()] =
                t.value(i, t.fieldIndex(QString::fromLatin1(name)))->text().trimmed();
        return out;
    };
    const auto centres = names(*str, "SCIS", "SNAZ");
    const auto insurers = names(*poj, "JCIS", "JNAZ");
    auto field = [&](std::uint32_t row, const char* name) { return *prac->value(row, prac->fieldIndex(QString::fromLatin1(name))); };
    int women = 0;
    for (std::uint32_t i = 1; i <= prac->recordCount(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_FALSE(field(i, "CPRI").text().trimmed().isEmpty());
        EXPECT_FALSE(field(i, "CJME").text().trimmed().isEmpty());
        const QDate born = field(i, "CNAR").date();
        ASSERT_TRUE(born.isValid());
        EXPECT_TRUE(born.year() >= 1955 && born.year() <= 2008) << born.year();
        // The birth number: the date (a woman's month plus 50), and ten digits divisible by 11.
        const QString rc = field(i, "CRODC").text().trimmed();
        ASSERT_EQ(rc.size(), 11) << rc.toStdString();
        const bool woman = field(i, "CPRI").text().trimmed().endsWith(u'á');
        women += woman;
        // The first name and the sex on the card agree with the surname's form.
        const QString first = field(i, "CJME").text().trimmed();
        EXPECT_EQ(first.endsWith(u'a') || first.endsWith(u'e'), woman) << first.toStdString();
        EXPECT_EQ(field(i, "IS_POHLAVI").text(), woman ? QStringLiteral("Z") : QStringLiteral("M"));
        EXPECT_EQ(rc.left(6), QStringLiteral("%1%2%3")
                                  .arg(born.year() % 100, 2, 10, QLatin1Char('0'))
                                  .arg(born.month() + (woman ? 50 : 0), 2, 10, QLatin1Char('0'))
                                  .arg(born.day(), 2, 10, QLatin1Char('0')));
        const qint64 digits = QString(rc).remove(u'/').toLongLong();
        EXPECT_TRUE(digits % 11 == 0 || (digits / 10 % 11 == 10 && digits % 10 == 0)) << rc.toStdString();
        EXPECT_FALSE(centres.at(field(i, "CSTR").integer()).isEmpty());
        EXPECT_FALSE(insurers.at(field(i, "CPOJ").integer()).isEmpty());
        // The texts beside the codes, which the employee list and the hub show.
        EXPECT_EQ(field(i, "CPOJ_TX").text().trimmed(), insurers.at(field(i, "CPOJ").integer()));
        EXPECT_EQ(field(i, "CPOM_TX").text().trimmed(), dpom(int(field(i, "CPOM").integer())).trimmed());
        EXPECT_EQ(field(i, "CZDAN_TX").text().trimmed(), ddan(int(field(i, "CZDAN").integer())).trimmed());
    }
    EXPECT_GT(women, 0);
}
