// The generated company: the same seed gives the same tables, another seed other data; every
// employment type, children, deductions, sick-pay items and about 30 wage rows an employee.

#include "run_fixture.h"

#include "platform/table/engine/table.h"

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
