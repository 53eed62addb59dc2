#pragma once
// Company tables of the dictionary's layouts in a temporary folder, open in the service
// object's session (a window's settings), with the scripted dialogs.

#include "tests/employees/employee_tables.h"

#include <vector>

inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace dufo::test {

inline Value amount(const char* text) { return Value(*Decimal::parse(QString::fromLatin1(text))); }
inline Decimal dec(const char* text) { return *Decimal::parse(QString::fromLatin1(text)); }

struct BenefitsFixture : EmployeeTables {
    void SetUp() override
    {
        EmployeeTables::SetUp();
        app.uz_datum = QDate(2025, 3, 15);
    }

    // A table with `fields` holding `rows` (a cell "DELETED" true marks the row deleted),
    // created in `folder` (the temporary folder when empty) and closed.
    QString create(const QString& name, const QList<FieldDef>& fields, std::vector<Cells> rows,
                   QString folder = QString())
    {
        if (folder.isEmpty())
            folder = dir.path();
        TableCreateOptions o;
        o.replace = true;
        const QString path = QDir(folder).filePath(name + QStringLiteral(".dbf"));
        auto t = Table::create(path, fields, o);
        EXPECT_TRUE(t);
        for (const Cells& row : rows) {
            FieldValues v;
            bool deleted = false;
            for (const auto& [f, value] : row) {
                if (QByteArray(f) == "DELETED")
                    deleted = value.logical();
                else
                    v.push_back({t->fieldIndex(QString::fromLatin1(f)), value});
            }
            const auto at = t->append(v);
            EXPECT_TRUE(at);
            if (deleted && at)
                EXPECT_TRUE(t->setDeleted(*at, true));
        }
        EXPECT_TRUE(t->close());
        return path;
    }

    // The dictionary's table of that layout, holding `rows`, open under its name.
    WorkArea* table(const char* layout, std::vector<Cells> rows)
    {
        EXPECT_TRUE(session().close(QString::fromLatin1(layout)));
        const QString path = create(QString::fromLatin1(layout), fieldsOf(layout), std::move(rows));
        UseOptions u;
        u.alias = QString::fromLatin1(layout);
        WorkArea* a = session().use(path, u);
        EXPECT_TRUE(a);
        if (a)
            a->goTop();
        return a;
    }

    // A number without trailing zeros of its decimals.
    static QString plain(const Decimal& d)
    {
        QString t = d.toString();
        if (t.contains(QLatin1Char('.'))) {
            while (t.endsWith(QLatin1Char('0')))
                t.chop(1);
            if (t.endsWith(QLatin1Char('.')))
                t.chop(1);
        }
        return t;
    }

    // The rows of an area as texts, fields joined by "|".
    static QStringList rows(WorkArea* a, std::initializer_list<const char*> fields)
    {
        QStringList out;
        for (a->goTop(); !a->eof(); a->skip(1)) {
            QStringList cells;
            for (const char* f : fields) {
                const Value v = get(a, f);
                cells << (v.isNumeric() ? plain(v.number())
                          : v.type() == Value::Type::Date ? v.date().toString(Qt::ISODate)
                                                          : v.text().trimmed());
            }
            out << cells.join(QLatin1Char('|'));
        }
        return out;
    }
};

}  // namespace dufo::test
