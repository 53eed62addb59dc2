#pragma once
// A small company folder of three tables, a transaction that changes, appends, deletes, recalls,
// truncates and rewrites rows across them, and snapshots of the folder to compare with.
#include "../engine/engine_test_support.h"
#include "platform/table/engine/transaction.h"

#include <QDir>
#include <QFile>

#include <map>
#include <unistd.h>

namespace dufo::txntest {

using enginetest::num;

enum { CPRI, JMENO, MZDA, POZN };         // PRAC
enum { M_CPRI, M_OBD, M_CASTKA };         // MESIC
enum { D_CPRI, D_HOD, D_POPIS };          // MESDATA

inline std::vector<TagDef> pracTags()
{
    return {{"CPRI", "CPRI", "", false, false}, {"JMENO", "JMENO", "", false, false},
            {"AKTIVNI", "CPRI", "!deleted()", false, false}};
}
inline std::vector<TagDef> mesicTags() { return {{"OBDCPRI", "str(OBD,6)+str(CPRI,6)", "", false, false}}; }
inline std::vector<TagDef> mesdataTags() { return {{"CPRI", "CPRI", "", false, true}}; }

struct Spec {
    const char* name;
    std::vector<TagDef> (*tags)();
};
inline const std::vector<Spec>& specs()
{
    static const std::vector<Spec> s{{"PRAC.DBF", pracTags}, {"MESIC.DBF", mesicTags}, {"MESDATA.DBF", mesdataTags}};
    return s;
}

inline QString at(const QString& folder, const char* name) { return folder + QLatin1Char('/') + QLatin1String(name); }

inline void makeCompany(const QString& folder)
{
    const char* names[] = {"Novák", "Čermáková", "Šťastný", "Žáček", "Dvořák", "Veselá"};
    QString err;
    {
        TableCreateOptions o;
        o.tags = pracTags();
        auto t = Table::create(at(folder, "PRAC.DBF"),
                               {{"CPRI", 'N', 6, 0}, {"JMENO", 'C', 30, 0}, {"MZDA", 'N', 12, 2}, {"POZN", 'M', 0, 0}}, o, &err);
        ASSERT_TRUE(t) << err.toStdString();
        for (int i = 1; i <= 60; ++i) {
            ASSERT_TRUE(t->append({{CPRI, num(i)}, {JMENO, Value(QString::fromUtf8(names[i % 6]))},
                                   {MZDA, Value(Decimal(20000 + 137 * i))},
                                   {POZN, Value(i % 4 == 0 ? QStringLiteral("poznámka %1").arg(i) : QString())}}));
            if (i % 9 == 0)
                ASSERT_TRUE(t->setDeleted(std::uint32_t(i), true));
        }
    }
    {
        TableCreateOptions o;
        o.tags = mesicTags();
        auto t = Table::create(at(folder, "MESIC.DBF"), {{"CPRI", 'N', 6, 0}, {"OBD", 'N', 6, 0}, {"CASTKA", 'N', 12, 2}}, o, &err);
        ASSERT_TRUE(t) << err.toStdString();
        for (int i = 1; i <= 150; ++i) {
            ASSERT_TRUE(t->append({{M_CPRI, num(1 + i % 60)}, {M_OBD, num(202501 + i / 60)}, {M_CASTKA, Value(Decimal(i * 11))}}));
            if (i % 10 == 0)
                ASSERT_TRUE(t->setDeleted(std::uint32_t(i), true));
        }
    }
    {
        TableCreateOptions o;
        o.tags = mesdataTags();
        auto t = Table::create(at(folder, "MESDATA.DBF"), {{"CPRI", 'N', 6, 0}, {"HOD", 'N', 8, 2}, {"POPIS", 'C', 20, 0}}, o, &err);
        ASSERT_TRUE(t) << err.toStdString();
        for (int i = 1; i <= 40; ++i)
            ASSERT_TRUE(t->append({{D_CPRI, num(i)}, {D_HOD, num(160 + i % 8)}, {D_POPIS, Value(QStringLiteral("leden"))}}));
    }
}

enum class End { Commit, Rollback, Vanish };

// The period's work across the three tables; `step` (when given) is called after each stage.
// Returns 0 when every call did what it should; Vanish ends the process in the middle as a
// crash would (nothing closed, nothing rolled back).
inline int runWork(const QString& folder, End end)
{
    QString err;
    auto txn = Transaction::begin(folder, &err);
    if (!txn)
        return 10;
    TableOptions po;
    po.tags = pracTags();
    Table* prac = txn->open("prac", po);
    Table* mesdata = txn->open("MESDATA");
    // one table opened by the caller and handed over
    TableOptions mo;
    mo.share = ShareMode::Exclusive;
    auto mesic = Table::open(at(folder, "MESIC.DBF"), mo, &err);
    if (!prac || !mesdata || !mesic || !txn->add(*mesic))
        return 11;
    const std::uint32_t pracRows = prac->recordCount();
    for (std::uint32_t r = 1; r <= pracRows; ++r) {
        if (r % 3 == 0) {
            const Decimal old = prac->value(r, MZDA)->number();
            if (!prac->replace(r, {{MZDA, Value(old + Decimal(100))}}))
                return 12;
        }
        if (r % 5 == 0 && !prac->replace(r, {{POZN, Value(QStringLiteral("nová poznámka k řádku %1").arg(r))}}))
            return 13;
    }
    const std::uint32_t mesicRows = mesic->recordCount();
    std::vector<std::uint32_t> all;
    for (std::uint32_t r = 1; r <= mesicRows; ++r)
        all.push_back(r);
    if (!txn->saveRows(*mesic, all))
        return 14;
    for (int i = 0; i < 60; ++i)
        if (!mesic->append({{M_CPRI, num(1 + i)}, {M_OBD, num(202504)}, {M_CASTKA, Value(Decimal(1000 + i))}}))
            return 15;
    for (std::uint32_t r = 1; r <= mesicRows; ++r) {
        const bool deleted = *mesic->isDeleted(r);
        if ((r % 7 == 0 && !deleted && !mesic->setDeleted(r, true)) || (deleted && !mesic->setDeleted(r, false)))
            return 16;
    }
    if (!mesdata->zap())
        return 17;
    for (int i = 1; i <= 25; ++i)
        if (!mesdata->append({{D_CPRI, num(i)}, {D_HOD, num(168)}, {D_POPIS, Value(QStringLiteral("duben"))}}))
            return 18;
    if (!prac->pack() || !prac->replace(1, {{JMENO, Value(QStringLiteral("Nováková"))}}))
        return 19;
    if (!mesic->truncate(mesic->recordCount() - 5))
        return 20;
    switch (end) {
    case End::Commit:
        return txn->commit() ? 0 : 21;
    case End::Rollback:
        if (!txn->rollback())
            return 22;
        // the caller's table is open again on the restored file
        return mesic->recordCount() == mesicRows && !*mesic->isDeleted(1) && *mesic->isDeleted(10) ? 0 : 23;
    case End::Vanish:
        ::_exit(0);
    }
    return 24;
}

// The folder's files but the indexes and write journals, by name; with `stampless` the change
// stamps of the tables are left out (a rewrite gives a new random one).
using Snapshot = std::map<QString, QByteArray>;

inline Snapshot snapshot(const QString& folder, bool stampless = false)
{
    Snapshot s;
    for (const QFileInfo& fi : QDir(folder).entryInfoList(QDir::Files | QDir::Hidden)) {
        const QString n = fi.fileName();
        if (n.endsWith(QLatin1String(".tix"), Qt::CaseInsensitive) || n.endsWith(QLatin1String(".jnl")))
            continue;
        QFile f(fi.filePath());
        if (!f.open(QIODevice::ReadOnly))
            continue;
        QByteArray b = f.readAll();
        if (stampless && n.endsWith(QLatin1String(".DBF")) && b.size() > 20)
            b.replace(12, 8, QByteArray(8, '\0'));
        s[n] = b;
    }
    return s;
}

// Every tag's entries, table by table, through opens of the tables (which also redo what a
// killed writer left in a write journal).
using Tags = std::map<QString, std::vector<std::pair<QByteArray, std::uint32_t>>>;

inline Tags tagState(const QString& folder)
{
    Tags out;
    for (const Spec& s : specs()) {
        TableOptions o;
        o.share = ShareMode::Exclusive;
        QString err;
        auto t = Table::open(at(folder, s.name), o, &err);
        EXPECT_TRUE(t) << err.toStdString();
        if (!t)
            continue;
        EXPECT_EQ(t->tags().size(), s.tags().size()) << s.name;
        enginetest::expectTagsAgree(*t);
        for (const TagDef& d : t->tags())
            out[QString::fromLatin1(s.name) + QLatin1Char('.') + d.name] = enginetest::tagEntries(*t, d.name);
    }
    return out;
}

// Empties `to` and copies the files of `from` into it.
inline void copyFolder(const QString& from, const QString& to)
{
    for (const QFileInfo& fi : QDir(to).entryInfoList(QDir::Files | QDir::Hidden))
        QFile::remove(fi.filePath());
    for (const QFileInfo& fi : QDir(from).entryInfoList(QDir::Files | QDir::Hidden))
        QFile::copy(fi.filePath(), to + QLatin1Char('/') + fi.fileName());
}

}  // namespace dufo::txntest
