#pragma once
// A file of fixed records, as the banks take them: each record is a line of fields at given
// positions (1 = the first column) and widths, in the chosen code page, each line ended by the
// chosen line end. A field's text is aligned left (padded after) or right (padded before) with its
// pad character; the columns between fields are blanks.
//
// Nothing is cut: a text longer than its field, a character the code page lacks, fields that
// overlap or a position below 1 refuse the record, with the field named in error(); the record
// is then not added.

#include "platform/codepage/codepage.h"

#include <QByteArray>
#include <QList>
#include <QString>

namespace dufo::authority {

enum class Align { Left, Right };

struct FixedField {
    QString name;
    int position = 1;
    int width = 0;
    Align align = Align::Left;
    QChar pad = QLatin1Char(' ');
};

struct FixedValue {
    FixedField field;
    QString text;
};

class FixedRecordFile {
public:
    explicit FixedRecordFile(CodePage codePage = CodePage::Windows1250, QByteArray lineEnd = "\r\n")
        : codePage_(codePage), lineEnd_(std::move(lineEnd))
    {
    }

    // Adds one record; false (and error()) when it is refused.
    bool record(const QList<FixedValue>& values);

    QString error() const { return error_; }
    const QByteArray& bytes() const { return out_; }

private:
    CodePage codePage_;
    QByteArray lineEnd_;
    QByteArray out_;
    QString error_;
};

}  // namespace dufo::authority
