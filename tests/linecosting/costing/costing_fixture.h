#pragma once
// The costing run over result sets made in the test: VYPLATY and PRAC0 as cursors, LINKY, PRAC
// and D_CESTY as company tables, the ZIR tables created in the company folder, and the other
// programs' tables written by python3-dbf into the folders D_CESTY names (stored with "\" and
// in another case than on disk).

#include "linecosting/costing/fmkeru_logic.h"
#include "linecosting/costing/zir_tables.h"

#include "../foreign_tables.h"
#include "tests/settings/codelists/codelists_fixture.h"

#include <QDir>

#include <memory>

namespace dufo::test {

struct CostingFixture : CodeListsFixture {
    std::unique_ptr<linecosting::fmkeru_logic> k;
    WorkArea* vyplaty = nullptr;
    WorkArea* prac0 = nullptr;

    DataSession& s() { return app.vq->session(); }

    void SetUp() override
    {
        CodeListsFixture::SetUp();
        app.ccfcis = dir.path() + u'/';
        for (const char* f : {"orva", "zirw/data", "zirw/dbfs"})
            ASSERT_TRUE(QDir(dir.path()).mkpath(QString::fromLatin1(f)));
        table("D_CESTY", {}, {{{"ORVA", Value(QStringLiteral("ORVA\\"))},
                               {"P_DATA", Value(QStringLiteral("Zirw\\DATA"))},
                               {"P_DBFS", Value(QStringLiteral("ZIRW\\Dbfs\\"))}}});
        table("PRAC", {"CCIS"}, {});
        vyplaty = s().createCursor(QStringLiteral("VYPLATY"), {{QStringLiteral("DPRAC"), 'N', 10, 0},
                                                              {QStringLiteral("DSLM"), 'N', 3, 0},
                                                              {QStringLiteral("DHOD"), 'N', 7, 2},
                                                              {QStringLiteral("DCASTKA"), 'N', 12, 2}});
        prac0 = s().createCursor(QStringLiteral("PRAC0"), {{QStringLiteral("CCIS"), 'N', 10, 0},
                                                          {QStringLiteral("CLINKY"), 'N', 4, 0}});
        ASSERT_TRUE(vyplaty && prac0);
        ASSERT_TRUE(linecosting::otevriZirTabulky(app));
        k = std::make_unique<linecosting::fmkeru_logic>(app, s());
        k->obdobi = 202503;
    }

    void lines(std::vector<Cells> rows) { table("LINKY", {"CISLO"}, std::move(rows)); }

    // An employee on `linka` and pay rows of theirs (component, amount; -5 carries hours).
    void employee(qint64 ccis, int linka, std::initializer_list<std::pair<int, const char*>> rows)
    {
        ASSERT_TRUE(prac0->append({{0, Value(Decimal(ccis))}, {1, Value(Decimal(linka))}}));
        for (const auto& [slm, amount] : rows) {
            const Value v = num(amount);
            ASSERT_TRUE(vyplaty->append({{0, Value(Decimal(ccis))}, {1, Value(Decimal(slm))},
                                         {2, slm == -5 ? v : Value(Decimal(0))}, {3, slm == -5 ? Value(Decimal(0)) : v}}));
        }
    }

    QString file(const char* folder, const char* name) const
    {
        return QDir(dir.path()).filePath(QString::fromLatin1(folder) + u'/' + QString::fromLatin1(name));
    }

    // The accounting program's settings and postings (code page 852, dBase III).
    void ledger(int dpau, const QStringList& kniha, const QStringList& hlaknif)
    {
        const QString posting = QStringLiteral("UCET N(8,0); STR N(3,0); OBDOBI N(6,0); MD N(14,2); DAL N(14,2)");
        writeForeignTable(file("orva", "dod.dbf"), QStringLiteral("DPAU N(1,0); NAZEV C(30)"),
                          {QStringLiteral("(%1, 'Účetní jednotka')").arg(dpau)}, QStringLiteral("cp852"), QStringLiteral("db3"));
        writeForeignTable(file("orva", "KNIHA.DBF"), posting, kniha, QStringLiteral("cp852"), QStringLiteral("db3"));
        if (!hlaknif.isEmpty())
            writeForeignTable(file("orva", "Hlaknif.dbf"), posting, hlaknif, QStringLiteral("cp852"), QStringLiteral("db3"));
    }

    // The bakery program's price list (data folder) and sales archive (archive folder), 1250.
    void bakery(const QStringList& cenik, const QStringList& archmes)
    {
        writeForeignTable(file("zirw/data", "CENIK.DBF"), QStringLiteral("CCIS N(10,0); CNAZ C(30); CJME C(5)"), cenik);
        writeForeignTable(file("zirw/dbfs", "archmes.dbf"),
                          QStringLiteral("MOBD N(6,0); MCIS N(10,0); MMNO N(12,3); MCAS N(14,2); MDAN N(14,2); "
                                         "CAST_SL N(14,2); DAN_SL N(14,2)"),
                          archmes);
    }

    WorkArea* zir(const char* alias) { return s().area(QString::fromLatin1(alias)); }

    // Runs steps 4 to 12 with the product list not shown.
    bool run(const outputs::SestavaColumns& columns = {})
    {
        dialogs.clear();
        for (int i = 0; i < 10; ++i)
            dialogs.answerNext(ui::Answer::Ok);
        return k->vypocet(columns);
    }

    // A value of the NAKLS row of a line (shown rows only); nullopt without the row.
    std::optional<Decimal> nakls(int linka, const char* field)
    {
        WorkArea* n = s().area(QStringLiteral("NAKLS"));
        if (!n)
            return std::nullopt;
        for (n->goTop(); !n->eof(); n->skip(1))
            if (get(n, "CLINKY").integer() == linka)
                return number(n, field);
        return std::nullopt;
    }

    // The rows of NAKLADY0 as "line/source".
    QStringList sources()
    {
        QStringList out;
        WorkArea* n = s().area(QStringLiteral("NAKLADY0"));
        for (n->goTop(); !n->eof(); n->skip(1))
            out << QString::number(get(n, "CLINKY").integer()) + u'/' + text(n, "PUVOD");
        return out;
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
