#pragma once
// The print panel over result sets made in the test: PRAC0, VYPLATY and the further tables an
// output reads, as cursors in the service object's data session, marked as built for the
// panel's period, and the layouts of rep/ run over what an output leaves.

#include "dictionary/layouts.h"
#include "outputs/panel/tiskv.h"
#include "platform/table/engine/session.h"
#include "platform/table/engine/workarea.h"
#include "rep/layout_fixture.h"

#include <initializer_list>
#include <memory>
#include <utility>

namespace dufo::testing {

using Named = std::initializer_list<std::pair<const char*, Value>>;

inline Value num(qint64 n) { return Value(Decimal(n)); }

struct PeriodRows : LayoutFixture {
    std::unique_ptr<outputs::tiskv> panel;

    void SetUp() override
    {
        LayoutFixture::SetUp();
        app.obdobi = Period(202503);
        panel = std::make_unique<outputs::tiskv>(app, session());
        panel->Init();
        panel->obdobi = 202503;
        panel->obdobi_o = panel->obdobi_v = 202503;
    }

    // A cursor with the fields of a dictionary table (memo fields left out), ordered by `tag`.
    WorkArea* table(const QString& alias, const char* layout, const QString& tag = {})
    {
        QList<FieldDef> fields;
        for (const layouts::Row& r : layouts::rawLayout(QString::fromLatin1(layout)))
            if (r.type != 'M')
                fields.push_back({QString::fromLatin1(r.name).trimmed().toUpper().left(10), r.type, r.width, r.decimals});
        return cursor(alias, fields, tag);
    }

    static void add(WorkArea* area, Named values)
    {
        FieldValues v;
        for (const auto& [name, value] : values) {
            const int i = area->fieldIndex(QString::fromLatin1(name));
            ASSERT_GE(i, 0) << name;
            v.push_back({i, value});
        }
        ASSERT_TRUE(area->append(v));
    }

    // Every row of an area: the named fields, texts trimmed and numbers as plain text.
    static QList<QStringList> rows(WorkArea* area, std::initializer_list<const char*> names)
    {
        QList<QStringList> out;
        for (bool more = area->goTop(); more && !area->eof(); more = area->skip(1)) {
            QStringList r;
            for (const char* n : names) {
                const Value v = area->value(QString::fromLatin1(n)).value_or(Value());
                r << (v.type() == Value::Type::Text ? v.text().trimmed() : v.toText().trimmed());
            }
            out << r;
        }
        return out;
    }
};

}  // namespace dufo::testing
