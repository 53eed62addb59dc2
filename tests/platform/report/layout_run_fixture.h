#pragma once
// Runs a layout of rep/ over small cursors made in the test, and reads the page list back.
// DUFO_LAYOUT_PNG=<folder> also writes each page as a PNG there, to look at.

#include "dictionary/layouts.h"
#include "platform/report/render.h"
#include "platform/report/runner.h"
#include "platform/table/engine/session.h"
#include "platform/table/engine/workarea.h"

#include <QDir>
#include <gtest/gtest.h>
#include <initializer_list>

namespace dufo::testing {

inline Value dec(const char* text) { return Value(*Decimal::parse(QString::fromLatin1(text))); }

inline std::string joined(const QStringList& l) { return l.join(QStringLiteral(" | ")).toStdString(); }

// The texts inside the smallest box around the text `label`, the label left out.
inline QString inBox(const report::Page& page, const QString& label)
{
    const report::Item* text = nullptr;
    for (const report::Item& i : page.items)
        if (i.kind == report::Item::Kind::Text && i.text.trimmed() == label)
            text = &i;
    if (!text)
        return QStringLiteral("<%1 chybí>").arg(label);
    const report::Item* around = nullptr;
    for (const report::Item& i : page.items)
        if (i.kind == report::Item::Kind::Box && i.rect.contains(text->rect.center())
            && (!around || i.rect.width() * i.rect.height() < around->rect.width() * around->rect.height()))
            around = &i;
    if (!around)
        return QStringLiteral("<%1 bez rámečku>").arg(label);
    QStringList inside;
    for (const report::Item& i : page.items)
        if (i.kind == report::Item::Kind::Text && &i != text && around->rect.contains(i.rect.center())
            && !i.text.trimmed().isEmpty())
            inside << i.text.trimmed();
    return inside.join(u'|');
}

// The caption to the right of the one "X" of the page (two or more: "<...>").
inline QString tickedBeside(const report::Page& page)
{
    const report::Item* x = nullptr;
    for (const report::Item& i : page.items)
        if (i.kind == report::Item::Kind::Text && i.text.trimmed() == u"X") {
            if (x)
                return QStringLiteral("<více>");
            x = &i;
        }
    const report::Item* beside = nullptr;
    for (const report::Item& i : page.items)
        if (x && i.kind == report::Item::Kind::Text && i.rect.left() > x->rect.right()
            && qAbs(i.rect.center().y() - x->rect.center().y()) < 500 && (!beside || i.rect.left() < beside->rect.left()))
            beside = &i;
    return beside ? beside->text.trimmed() : QStringLiteral("<nic>");
}

// The captions to the right of every "X" of the page, in reading order.
inline QStringList ticked(const report::Page& page)
{
    QStringList out;
    for (const report::Item& x : page.items) {
        if (x.kind != report::Item::Kind::Text || x.text.trimmed() != u"X")
            continue;
        const report::Item* beside = nullptr;
        for (const report::Item& i : page.items)
            if (i.kind == report::Item::Kind::Text && i.rect.left() > x.rect.right()
                && qAbs(i.rect.center().y() - x.rect.center().y()) < 500
                && (!beside || i.rect.left() < beside->rect.left()))
                beside = &i;
        out << (beside ? beside->text.trimmed() : QStringLiteral("<nic>"));
    }
    return out;
}

// With DUFO_LAYOUT_PNG=<folder>: the pages as <name>_<page>.png there, to look at.
inline void writePages(const report::PageList& pages, const QString& name)
{
    const QString png = qEnvironmentVariable("DUFO_LAYOUT_PNG");
    if (png.isEmpty())
        return;
    QDir().mkpath(png);
    for (int i = 0; i < pages.pageCount(); ++i)
        report::renderPage(pages, i, 100).save(QStringLiteral("%1/%2_%3.png").arg(png, name).arg(i + 1));
}

class LayoutRun : public ::testing::Test {
protected:
    DataSession& session() { return sessions.defaultSession(); }

    // A cursor with its rows; a row gives the values of the first fields in order.
    WorkArea* cursor(const QString& alias, const QList<FieldDef>& fields,
                     std::initializer_list<std::vector<Value>> rows)
    {
        WorkArea* area = session().createCursor(alias, fields);
        EXPECT_TRUE(area) << alias.toStdString();
        if (!area)
            return nullptr;
        for (const auto& row : rows) {
            FieldValues values;
            for (size_t i = 0; i < row.size(); ++i)
                values.push_back({int(i), row[i]});
            EXPECT_TRUE(area->append(values));
        }
        area->goTop();
        return area;
    }

    // A cursor with the fields of a table of the data dictionary (memo fields left out).
    WorkArea* dictionaryCursor(const QString& alias, const char* layout)
    {
        QList<FieldDef> fields;
        for (const layouts::Row& r : layouts::rawLayout(QString::fromLatin1(layout)))
            if (r.type != 'M')
                fields.push_back({QString::fromLatin1(r.name).trimmed().toUpper(), r.type, r.width, r.decimals});
        EXPECT_FALSE(fields.isEmpty()) << layout;
        return cursor(alias, fields, {});
    }
    // Appends a row given by field names.
    static void add(WorkArea* area, std::initializer_list<std::pair<const char*, Value>> values)
    {
        FieldValues v;
        for (const auto& [name, value] : values) {
            const int i = area->fieldIndex(QString::fromLatin1(name));
            ASSERT_GE(i, 0) << name;
            v.push_back({i, value});
        }
        ASSERT_TRUE(area->append(v));
    }

    // Keeps `child` on the row whose key (its field `keyField`) is `expression` of `parent`.
    void relate(WorkArea* parent, const QString& expression, WorkArea* child, const QString& keyField)
    {
        ASSERT_TRUE(child->table().createTag({keyField, keyField, QString(), false, false}));
        ASSERT_TRUE(child->setOrder(keyField));
        ASSERT_TRUE(parent->setRelation(expression, *child));
    }

    std::optional<report::PageList> run(const QString& name, WorkArea* driving)
    {
        QString error;
        auto layout = report::Layout::load(QStringLiteral(DUFO_SOURCE_DIR "/rep/") + name + ".json", &error);
        EXPECT_TRUE(layout) << error.toStdString();
        if (!layout)
            return std::nullopt;
        if (driving)
            session().select(driving->alias());
        report::RunInput in;
        in.session = &session();
        in.driving = driving;
        in.scope = &scope;
        in.in = &props;
        report::ReportError err;
        auto pages = report::runReport(*layout, in, &err);
        EXPECT_TRUE(pages) << err.toString().toStdString();
        if (pages)
            writePages(*pages, name);
        return pages;
    }

    // The n texts printed after the k-th (0-based) occurrence of `label` in reading order,
    // trimmed, blanks skipped.
    static QStringList following(const report::Page& page, const QString& label, int n, int k = 0)
    {
        QStringList t = page.texts();
        for (QString& s : t)
            s = s.trimmed();
        int i = -1;
        for (int seen = 0; seen <= k; ++seen)
            if ((i = int(t.indexOf(label, i + 1))) < 0)
                return {QStringLiteral("<%1 chybí>").arg(label)};
        QStringList out;
        for (int j = i + 1; j < t.size() && out.size() < n; ++j)
            if (!t[j].isEmpty())
                out << t[j];
        return out;
    }

    DataSessions sessions;
    expr::Variables scope;
    report::PropertyMap props;
};

}  // namespace dufo::testing
