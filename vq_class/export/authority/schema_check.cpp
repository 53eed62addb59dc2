#include "vq_class/export/authority/schema_check.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <map>

#include <libxml/parser.h>
#include <libxml/xmlschemas.h>
#include <libxml/xmlversion.h>

namespace dufo::authority {

namespace {

const QString kFolder = QStringLiteral(":/schemas");

struct Collected {
    QString first;
};

// libxml2's structured errors: the first one is kept, with the element's name and line.
#if LIBXML_VERSION >= 21200
void collect(void* ctx, const xmlError* e)
#else
void collect(void* ctx, xmlErrorPtr e)
#endif
{
    auto* c = static_cast<Collected*>(ctx);
    if (!e || !c->first.isEmpty())
        return;
    QString message = QString::fromUtf8(e->message ? e->message : "").trimmed();
    QString element;
    if (e->node) {
        const auto* node = static_cast<const xmlNode*>(e->node);
        if (node->name)
            element = QString::fromUtf8(reinterpret_cast<const char*>(node->name));
    }
    // libxml2 writes the element as "{namespace}name"; the message keeps only the name.
    message.replace(QRegularExpression(QStringLiteral("\\{[^}]*\\}")), QString());
    c->first = element.isEmpty() ? QStringLiteral("řádek %1: %2").arg(e->line).arg(message)
                                 : QStringLiteral("prvek %1 (řádek %2): %3").arg(element).arg(e->line).arg(message);
}

}  // namespace

QStringList shippedSchemas()
{
    return QDir(kFolder).entryList({QStringLiteral("*.xsd")}, QDir::Files, QDir::Name);
}

namespace {

// The compiled schemas, each compiled once a run: the program's schemas do not change while it
// runs. Freed when the program ends.
struct CompiledSchemas {
    std::map<QString, xmlSchemaPtr> byName;
    ~CompiledSchemas()
    {
        for (auto& [name, schema] : byName)
            xmlSchemaFree(schema);
    }
};

// The schema compiled, or null with the reason in `error`.
xmlSchemaPtr compiledSchema(const QString& schema, const QStringList& schemas, QString& error)
{
    static CompiledSchemas cache;
    if (const auto it = cache.byName.find(schema); it != cache.byName.end())
        return it->second;

    // The schema and the files it imports are read from a folder of their own, so that an import
    // ("baseTypes2.xsd") resolves beside it.
    QTemporaryDir dir;
    if (!dir.isValid()) {
        error = QStringLiteral("Nelze připravit schéma %1: %2").arg(schema, dir.errorString());
        return nullptr;
    }
    for (const QString& name : schemas) {
        const QString to = dir.filePath(name);
        if (!QFile::copy(kFolder + QLatin1Char('/') + name, to)) {
            error = QStringLiteral("Nelze připravit schéma %1").arg(name);
            return nullptr;
        }
    }
    Collected errors;
    xmlSchemaParserCtxtPtr pctx = xmlSchemaNewParserCtxt(QFile::encodeName(dir.filePath(schema)).constData());
    xmlSchemaSetParserStructuredErrors(pctx, collect, &errors);
    xmlSchemaPtr compiled = pctx ? xmlSchemaParse(pctx) : nullptr;
    xmlSchemaFreeParserCtxt(pctx);
    if (!compiled) {
        error = QStringLiteral("Schéma %1 nelze načíst: %2").arg(schema, errors.first);
        return nullptr;
    }
    cache.byName.emplace(schema, compiled);
    return compiled;
}

}  // namespace

SchemaCheck checkAgainstSchema(const QByteArray& document, const QString& schema)
{
    SchemaCheck result;
    const QStringList schemas = shippedSchemas();
    if (!schemas.contains(schema))
        return result;
    result.checked = true;
    const xmlSchemaPtr compiled = compiledSchema(schema, schemas, result.error);
    if (!compiled)
        return result;

    Collected errors;
    xmlParserCtxtPtr parser = xmlNewParserCtxt();
    xmlDocPtr doc = nullptr;
    if (parser) {
        doc = xmlCtxtReadMemory(parser, document.constData(), int(document.size()), "document.xml", nullptr,
                                XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING);
        if (!doc) {
            const xmlError* e = xmlCtxtGetLastError(parser);
            result.error = QStringLiteral("Soubor není platné XML (řádek %1): %2")
                               .arg(e ? e->line : 0)
                               .arg(QString::fromUtf8(e && e->message ? e->message : "").trimmed());
        }
        xmlFreeParserCtxt(parser);
    }
    if (doc) {
        xmlSchemaValidCtxtPtr vctx = xmlSchemaNewValidCtxt(compiled);
        xmlSchemaSetValidStructuredErrors(vctx, collect, &errors);
        const int rc = xmlSchemaValidateDoc(vctx, doc);
        xmlSchemaFreeValidCtxt(vctx);
        xmlFreeDoc(doc);
        result.valid = rc == 0;
        if (!result.valid)
            result.error = errors.first.isEmpty() ? QStringLiteral("dokument neodpovídá schématu") : errors.first;
    }
    return result;
}

}  // namespace dufo::authority
