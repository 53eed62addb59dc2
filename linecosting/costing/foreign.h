#pragma once
// A table of another program (the accounting, bakery or attendance program) opened shared and
// read-only through the service object under an alias, with the fields the reader needs. A
// field that the file lacks is named in a message, and the table then counts as not opened.

#include "platform/table/engine/record_io.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <initializer_list>
#include <vector>

namespace dufo {
struct AppState;
class DataSession;
}  // namespace dufo

namespace dufo::linecosting {

class ForeignTable {
public:
    ForeignTable(AppState& app, DataSession& session, const QString& alias, const QString& file,
                 std::initializer_list<const char*> fields);
    ForeignTable(AppState& app, DataSession& session, const QString& alias, const QString& file,
                 const QStringList& fields);
    ~ForeignTable();
    ForeignTable(const ForeignTable&) = delete;
    ForeignTable& operator=(const ForeignTable&) = delete;

    // Opens the file (vq.use reports a failure); a missing field: "V souboru <file> chybí pole
    // <field>." (stop) and the table is closed. True when it is open with every field.
    bool open();
    // The index of the n-th field asked for.
    int field(int n) const { return fields_[static_cast<std::size_t>(n)]; }
    // Every row that is not deleted.
    bool scan(const std::function<void(const RecordView&)>& visit);
    void close();

private:
    AppState& app_;
    DataSession& session_;
    QString alias_, file_;
    std::vector<QString> names_;
    std::vector<int> fields_;
    bool open_ = false;
};

// A number of another program's field: a number as it is, a text read as a whole number (blank
// or not a number: 0).
qint64 wholeNumber(const Value& v);

}  // namespace dufo::linecosting
