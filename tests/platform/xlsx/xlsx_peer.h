#pragma once
// Reads a workbook back with the independent peers: openpyxl for the cells, msoffcrypto-tool
// for an encrypted one (password through the environment, never on a command line).

#include "platform/table/engine/workarea.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>

namespace dufo::test {

// Field values by field name, for append and replace.
inline FieldValues named(WorkArea& area, std::initializer_list<std::pair<const char*, Value>> values)
{
    FieldValues out;
    for (const auto& [name, v] : values)
        out.emplace_back(area.fieldIndex(QString::fromLatin1(name)), v);
    return out;
}

struct PeerRun {
    int exitCode = -1;
    QByteArray out, err;
};

inline PeerRun runPython(const QString& script, const QStringList& args = {}, const QString& password = {})
{
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    if (!password.isNull())
        env.insert(QStringLiteral("XLSX_PASSWORD"), password);
    p.setProcessEnvironment(env);
    p.start(QStringLiteral("/usr/bin/python3"), QStringList{QStringLiteral("-c"), script} + args);
    p.waitForFinished(120000);
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, p.readAllStandardOutput(),
            p.readAllStandardError()};
}

// Each cell of the first sheet as {v, t (openpyxl's data type), f (number format), b (bold),
// s (font size), d (is a date)}; dates as ISO text. With a password the file is decrypted first
// (password and integrity verified). Null with `err` when the peer refused the file.
inline QJsonArray readWorkbook(const QString& path, const QString& password = {}, QByteArray* err = nullptr)
{
    static const char* script = R"PY(
import io, json, os, sys, datetime
import openpyxl
path = sys.argv[1]
pw = os.environ.get("XLSX_PASSWORD")
src = path
if pw is not None:
    import msoffcrypto
    with open(path, "rb") as f:
        office = msoffcrypto.OfficeFile(f)
        office.load_key(password=pw, verify_password=True)
        buf = io.BytesIO()
        office.decrypt(buf, verify_integrity=True)
    buf.seek(0)
    src = buf
ws = openpyxl.load_workbook(src).worksheets[0]
rows = []
for row in ws.iter_rows():
    cells = []
    for c in row:
        v = c.value
        if isinstance(v, (datetime.datetime, datetime.date)):
            v = v.isoformat()
        cells.append({"v": v, "t": c.data_type, "f": c.number_format, "b": bool(c.font.b),
                      "s": c.font.sz, "d": c.is_date})
    rows.append(cells)
print(json.dumps({"title": ws.title, "rows": rows}))
)PY";
    const PeerRun r = runPython(QString::fromUtf8(script), {path}, password);
    if (err)
        *err = r.err;
    if (r.exitCode != 0)
        return {};
    return QJsonDocument::fromJson(r.out).object().value(QStringLiteral("rows")).toArray();
}

inline QJsonObject cellAt(const QJsonArray& rows, int row, int col)
{
    return rows.at(row).toArray().at(col).toObject();
}

}  // namespace dufo::test
