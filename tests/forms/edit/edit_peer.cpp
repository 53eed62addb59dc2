// Another workstation on the same tables, for the save tests.
//   edit_peer set  TABLE RECNO FIELD=VALUE ...   writes the fields into row RECNO (0: appends)
//   edit_peer lock TABLE RECNO                   locks the row, prints "locked", holds the lock
//                                                until a line (or the end) arrives on stdin
// Values follow the field's type: numbers as "1234.50", date-times as "2026-03-04T14:05:09",
// dates as "2026-03-04", logicals as T or F, texts as given. Exit status 0 on success.

#include "platform/table/engine/table.h"

#include <QDateTime>
#include <QString>

#include <cstdio>
#include <iostream>
#include <string>

using namespace dufo;

namespace {

int fail(const QString& text)
{
    std::fprintf(stderr, "edit_peer: %s\n", qPrintable(text));
    return 1;
}

std::optional<Value> parse(const FieldDef& f, const QString& text)
{
    switch (f.type) {
    case 'N':
    case 'F':
    case 'Y':
    case 'B':
    case 'I': {
        const auto d = Decimal::parse(text);
        return d ? std::optional<Value>(*d) : std::nullopt;
    }
    case 'T':
        return Value(QDateTime::fromString(text, Qt::ISODate));
    case 'D':
        return Value(QDate::fromString(text, Qt::ISODate));
    case 'L':
        return Value(text == u"T");
    default:
        return Value(text);
    }
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 4)
        return fail(QStringLiteral("usage: edit_peer set|lock TABLE RECNO [FIELD=VALUE ...]"));
    const QString mode = QString::fromLocal8Bit(argv[1]);
    TableOptions options;
    options.locks = LockOptions{1, 0};
    QString error;
    auto table = Table::open(QString::fromLocal8Bit(argv[2]), options, &error);
    if (!table)
        return fail(error);
    const std::uint32_t recno = std::uint32_t(std::stoul(argv[3]));

    if (mode == u"lock") {
        if (!table->lockRecord(recno, options.locks))
            return fail(table->lastError());
        std::printf("locked\n");
        std::fflush(stdout);
        std::string line;
        std::getline(std::cin, line);
        table->unlockAll();
        return 0;
    }
    if (mode != u"set")
        return fail(QStringLiteral("unknown mode ") + mode);
    FieldValues values;
    for (int i = 4; i < argc; ++i) {
        const QString arg = QString::fromUtf8(argv[i]);
        const qsizetype eq = arg.indexOf(u'=');
        const int field = eq > 0 ? table->fieldIndex(QStringView(arg).left(eq)) : -1;
        if (field < 0)
            return fail(QStringLiteral("no field in ") + arg);
        const auto v = parse(table->fields().at(field), arg.mid(eq + 1));
        if (!v)
            return fail(QStringLiteral("bad value in ") + arg);
        values.emplace_back(field, *v);
    }
    const bool ok = recno == 0 ? table->append(values).has_value() : table->replace(recno, values);
    if (!ok)
        return fail(table->lastError());
    return table->close() ? 0 : fail(table->lastError());
}
