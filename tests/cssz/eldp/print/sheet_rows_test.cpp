// The activity rows of the sheet editors: the counted days from the dates and the ticks of the
// months without insurance, the dates moved into the sheet year, the small-extent flag and the
// sums that leave out a row without a code.

#include "cssz/eldp/print/sheet_rows.h"

#include <gtest/gtest.h>

using namespace dufo::cssz::eldp;

namespace {
QDate d(int day, int month, int year) { return QDate(year, month, day); }
}  // namespace

TEST(SheetRows, CountedDaysLessTheTickedMonths)
{
    struct Case {
        QDate od, do_;
        std::vector<int> ticks;
        int dni;
        QStringList said;
        std::vector<int> left;  // the ticks still set
    };
    const std::vector<Case> cases = {
        {d(1, 1, 2024), d(31, 12, 2024), {}, 366, {}, {}},
        {d(1, 1, 2024), d(31, 12, 2024), {3, 4}, 305, {}, {3, 4}},
        {d(15, 3, 2024), d(31, 12, 2024), {3}, 275, {}, {3}},
        {d(1, 3, 2024), d(31, 12, 2024), {2}, 306, {QStringLiteral("Měsíc 2 neleží v zadaném intervalu Od - Do")}, {}},
        {d(1, 1, 2024), d(31, 12, 2024), {5, 13}, 0, {}, {13}},
        {d(1, 2, 2024), d(31, 12, 2024), {13}, 335, {QStringLiteral("Měsíc 1-12 neleží v zadaném intervalu Od - Do")}, {}},
        {QDate(), d(31, 12, 2024), {}, 0, {}, {}},
    };
    for (const Case& c : cases) {
        SheetRow r;
        r.kod = QStringLiteral("1++");
        r.od = c.od;
        r.do_ = c.do_;
        for (int m : c.ticks)
            r.n[size_t(m - 1)] = true;
        EXPECT_EQ(valdat(r, 2024), c.said) << c.od.toString().toStdString();
        EXPECT_EQ(r.dni, c.dni) << c.od.toString().toStdString();
        std::vector<int> left;
        for (int m = 1; m <= 13; ++m)
            if (r.n[size_t(m - 1)])
                left.push_back(m);
        EXPECT_EQ(left, c.left);
    }
}

TEST(SheetRows, DatesIntoTheYearExtentAndSums)
{
    EXPECT_EQ(valrok(d(15, 6, 2023), 2024), d(15, 6, 2024));
    EXPECT_EQ(valrok(d(15, 6, 2024), 2024), d(15, 6, 2024));
    EXPECT_FALSE(valrok(d(29, 2, 2024), 2023).isValid());
    EXPECT_FALSE(valrok(QDate(), 2024).isValid());

    SheetRow r;
    for (const char* in : {"A", "N", "X", ""}) {
        r.mr = QString::fromLatin1(in);
        val_mr(r);
        EXPECT_EQ(r.mr, QString::fromLatin1(in) == u"A" || QString::fromLatin1(in) == u"N" ? QString::fromLatin1(in)
                                                                                           : QStringLiteral(" "));
    }

    std::array<SheetRow, 3> rows;
    rows[0].kod = QStringLiteral("1++");
    rows[0].vyldob = 10;
    rows[0].vymzak = 250000;
    rows[1].vyldob = 99;  // a cleared code keeps its values but counts nowhere
    rows[1].vymzak = 1;
    rows[2].kod = QStringLiteral("R++");
    rows[2].dobod = 5;
    rows[2].vymzak = 1000;
    const SheetSums s = prepocet(rows);
    EXPECT_EQ(s.vyldoby, 10);
    EXPECT_EQ(s.vymzakl, 251000);
    EXPECT_EQ(s.dobod, 5);
}
