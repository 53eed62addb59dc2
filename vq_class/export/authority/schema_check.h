#pragma once
// Validation of a finished document against its authority's XML schema (libxml2). The schemas
// travel inside the program as resources (":/schemas/NEMPRI25.xsd" ...), with the base types
// they import, so they are found wherever the program runs.

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace dufo::authority {

struct SchemaCheck {
    bool checked = false;  // false: the program carries no such schema, the document was not checked
    bool valid = false;
    QString error;         // the first fault: element, line and libxml2's reason
};

// Checks `document` (its bytes as written, the declaration giving their encoding) against the
// schema `schema` ("NEMPRI25.xsd").
SchemaCheck checkAgainstSchema(const QByteArray& document, const QString& schema);

// The schemas the program carries (file names); empty when it was built without them.
QStringList shippedSchemas();

}  // namespace dufo::authority
