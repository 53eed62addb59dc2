#pragma once
// An installation in a temporary folder (settings folder, PRAC, the company folders beside them)
// with helpers that make a company folder with its DOD and the companies list.

#include "settings/companies/company.h"
#include "shell/startup/startup_fixture.h"

namespace dufo::test {

struct Installation : StartFolder {
    QString list = QStringLiteral("DATA_NAST/firmy.dbf");

    void SetUp() override
    {
        StartFolder::SetUp();
        app.icfmul = true;
    }
    // The live rows of a table.
    // A company folder with its DOD row.
    void company(const QString& folder, Row values)
    {
        makeTable(folder + QStringLiteral("/dod.dbf"), layoutFields("DOD"));
        appendRow(folder + QStringLiteral("/dod.dbf"), values);
    }
    void companies(const QList<std::pair<QString, QString>>& rows, int obdobi = 0)
    {
        makeTable(list, layoutFields("FIRMY"));
        for (const auto& [name, cesta] : rows)
            appendRow(list, {{"NAZEV", name}, {"CESTA", cesta}, {"OBDOBI", obdobi}});
    }
    // The list opened under FIRMY in the service object's session, as the dialogs find it.
    WorkArea* openList()
    {
        EXPECT_TRUE(app.vq->use(kCompanyListAlias, companyListFile(app)));
        return app.vq->session().area(kCompanyListAlias);
    }
    int rows(const QString& rel)
    {
        const QString alias = QStringLiteral("COUNT_ROWS");
        if (!app.vq->use(alias, rel))
            return -1;
        int n = 0;
        WorkArea* a = app.vq->session().area(alias);
        for (a->goTop(); !a->eof(); a->skip())
            n += a->isDeleted().value_or(true) ? 0 : 1;
        EXPECT_TRUE(app.vq->session().close(alias));
        return n;
    }
};

}  // namespace dufo::test
