/*
 * Checks how a worker file is turned into DochRow records without any table or server. The first
 * test reads whole files, the second tries the postcode, hours and date converters on their own,
 * and the third makes sure that unusable input gives no result and an error text.
 */
#include "employees/import/worker_file.h"

#include <gtest/gtest.h>

using namespace dufo;
using namespace dufo::employees;

TEST(WorkerFile, ReadsKeysInAnyCaseAndSkipsNulls)
{
    // The leading null is skipped, not refused, so two rows come out of three array elements.
    const QByteArray json = R"([null, {"NEW": 1, "PersonalId": 501, "name": "Jiří", "surname": "Dvořák",
        "birthdate": "2024-03-07T10:15:00+01:00", "zip": "110 00", "weekworkTime": "37,5", "agency": true,
        "discount": true, "basewage": 182.5, "startdate": "2025-02-30", "enddate": null, "active": true},
        {"new": 0, "personalid": 7, "zip": 11000, "weekworkTime": 40}])";
    QString error;
    const auto rows = readWorkerFile(json, &error);
    ASSERT_TRUE(rows) << error.toStdString();
    ASSERT_EQ(rows->size(), 2);
    const DochRow& a = rows->at(0);
    EXPECT_EQ(a.novy, 1);
    EXPECT_EQ(a.ccis, 501);
    EXPECT_EQ(a.cpri, QStringLiteral("Dvořák"));
    // Only the date part counts; the time and the +01:00 offset must not move the day.
    EXPECT_EQ(a.cnar, QDate(2024, 3, 7));
    EXPECT_FALSE(a.cdatz.isValid());  // no 30 February
    EXPECT_FALSE(a.cdatk.isValid());
    EXPECT_EQ(a.cpsc, 11000);
    EXPECT_EQ(a.fond, *Decimal::parse(u"37.5"));
    EXPECT_TRUE(a.agency && a.sleva);
    EXPECT_EQ(a.hodm, *Decimal::parse(u"182.50"));
    const DochRow& b = rows->at(1);
    EXPECT_EQ(b.novy, 0);
    // The postcode and the hours may come as JSON numbers as well as text.
    EXPECT_EQ(b.cpsc, 11000);
    EXPECT_EQ(b.fond, Decimal(40));
}

TEST(WorkerFile, PostcodesHoursAndDates)
{
    // A postcode is five digits once spaces are removed; anything else gives 0. "11O00" contains
    // the letter O.
    const std::pair<const char*, int> zips[] = {{"110 00", 11000}, {"11000", 11000}, {" 739 61 ", 73961},
                                                {"1100", 0}, {"110000", 0}, {"11O00", 0}, {"", 0}};
    for (const auto& [text, expected] : zips)
        EXPECT_EQ(postcodeFromText(QString::fromUtf8(text)), expected) << text;
    // A comma or a point serves as the decimal separator, but text with both, such as "1.234,5",
    // gives 0 and not a guess.
    const std::pair<const char*, const char*> hours[] = {{"40", "40"}, {"37.5", "37.5"}, {"37,5", "37.5"},
                                                         {"1.234,5", "0"}, {"abc", "0"}, {"", "0"}};
    for (const auto& [text, expected] : hours)
        EXPECT_EQ(hoursFromText(QString::fromUtf8(text)), *Decimal::parse(QString::fromUtf8(expected))) << text;
    EXPECT_EQ(datum2(QJsonValue(QStringLiteral("2024-03-07"))), QDate(2024, 3, 7));
    EXPECT_FALSE(datum2(QJsonValue(QStringLiteral("7.3.2024"))).isValid());
    EXPECT_FALSE(datum2(QJsonValue(20240307)).isValid());
    EXPECT_FALSE(datum2(QJsonValue()).isValid());
}

TEST(WorkerFile, WhatIsNotAnArrayOfWorkersIsRefused)
{
    // A null element is tolerated, but a number or a string in the array refuses the whole file.
    for (const char* bad : {"", "[{\"new\": 1,", "{\"new\": 1}", "[1, 2]", "[\"a\"]"}) {
        QString error;
        EXPECT_FALSE(readWorkerFile(QByteArray(bad), &error)) << bad;
        EXPECT_FALSE(error.isEmpty()) << bad;
    }
    // An empty array is a valid file with no workers, unlike empty input.
    EXPECT_EQ(readWorkerFile("[]")->size(), 0);
}
