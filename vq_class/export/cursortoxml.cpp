/*
 * Walks an open area record by record and streams one empty XML element per record into a text,
 * valueText turning each value into text by its field type. The walk selects the area and moves
 * its record pointer, and neither is restored for the caller.
 */
#include "vq_class/export/cursortoxml.h"

#include "platform/table/engine/session.h"
#include "vq_class/app_state.h"
#include "vq_class/vq_proc.h"

#include <QXmlStreamWriter>

namespace dufo {

namespace {

QString valueText(const FieldDef& f, const Value& v)
{
    if (v.isNull())
        return {};
    switch (f.type) {
    case 'C':
        return v.text().trimmed();
    case 'N': case 'F': case 'B': case 'I':
        return v.number().round(f.decimals).toString(f.decimals).trimmed();
    case 'D':
        return v.date().isValid() ? v.date().toString(QStringLiteral("dd.MM.yyyy")) : QString();
    case 'T':
        return v.dateTime().isValid() ? v.dateTime().toString(QStringLiteral("dd.MM.yyyy HH:mm:ss")) : QString();
    default:
        return {};
    }
}

}  // namespace

bool cursortoxml(AppState& app, const QString& cursor, QString& out)
{
    DataSession& s = app.vq->session();
    const QString name = cursor.trimmed();
    WorkArea* area = name.isEmpty() ? nullptr : s.area(name);
    if (!area) {
        app.vq->zprava({QStringLiteral("Není otevřený cursor ") + cursor, QStringLiteral("Převod do XML"),
                        ui::Icon::Stop, ui::Buttons::Ok, ui::Answer::Ok});
        return false;
    }
    s.select(area->slot());

    QString text;
    QXmlStreamWriter w(&text);
    const QList<FieldDef>& fields = area->fields();
    area->goTop();
    while (!area->eof()) {
        // The element takes the caller's spelling of the name without surrounding blanks; only
        // attribute names are upper-cased. It stays open for attributes until the next element or
        // the end of the document closes it.
        w.writeEmptyElement(name);
        for (int i = 0; i < fields.size(); ++i) {
            const std::optional<Value> v = area->value(i);
            w.writeAttribute(fields[i].name.toUpper(), v ? xmlSafe(valueText(fields[i], *v)) : QString());
        }
        if (!area->skip(1))
            break;
    }
    w.writeEndDocument();  // closes the last empty element, then writes a line break
    // That line break is dropped again; without records nothing remains, so the result is an empty
    // text and true.
    if (text.endsWith(QLatin1Char('\n')))
        text.chop(1);
    out = text;
    return true;
}

}  // namespace dufo
