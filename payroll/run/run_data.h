#pragma once
// What the payroll run reads, held in memory for the run: the employee table, the component list,
// and the input rows of the period (monthly rows, sick-pay items, employer-paid insurance) as the
// records they were read from.

#include "payroll/compute/component_sums.h"
#include "payroll/compute/garnishments.h"
#include "payroll/compute/payroll_env.h"
#include "payroll/run/run_selection.h"
#include "payroll/tables/vyplaty_layout.h"
#include "platform/table/engine/record_io.h"
#include "platform/table/engine/table.h"

#include <QByteArray>
#include <QHash>
#include <cstdint>
#include <cstring>
#include <memory>
#include <set>
#include <unordered_map>
#include <vector>

namespace dufo {

class RecordReader;
class Table;

namespace run {

// A FieldRow of every field of the table but memos, filled from each record. Blank fields keep
// the template's value, which is what the table gives for them (a text of blanks, 0, no date),
// and so do numbers and logicals whose bytes are those the table writes for that value (0, .F.).
class FieldRowReader {
public:
    // Every field of the table but memos, or those of `only`.
    explicit FieldRowReader(Table& t, const QStringList* only = nullptr);
    FieldRow read(QByteArrayView record) const
    {
        FieldRow row = template_;
        for (std::size_t j = 0; j < fields_.size(); ++j) {
            const Field& f = fields_[j];
            if (f.asTemplate && f.offset + f.width <= record.size()
                && sameFieldBytes(record.constData() + f.offset, templateBytes_.constData() + f.offset,
                                  static_cast<std::size_t>(f.width)))
                continue;
            if (!reader_.blank(record, f.index))
                row.setAt(static_cast<int>(j), reader_.value(record, f.index));
        }
        return row;
    }

private:
    struct Field {
        int index, offset, width;
        bool asTemplate;  // templateBytes_ holds the bytes of the template's value
    };
    RecordReader reader_;
    std::vector<Field> fields_;
    FieldRow template_;
    QByteArray templateBytes_;
};


// The fields of PRAC that the run's computation reads of an employee record (the working row,
// the flags and the old-age contribution of prac without its personal data, the bank details of
// row 900, the run's selection, the notional bases). A reader of another field gets an empty
// value.
const QStringList& employeeFields();

// One row of PRAC with the fields the run looks at.
struct Employee : Standing {
    FieldRow row;  // the fields of employeeFields()
    std::uint32_t recno = 0;
};

// PRAC in memory, found by the employee number (the first row of a number, as a seek finds it).
class Employees : public EmployeeTable {
public:
    // Every row of PRAC, or with `only` the rows of those numbers (in record order).
    bool read(Table& prac, const std::set<qint64>* only = nullptr);
    const FieldRow* najdi(qint64 ccis) override;
    Employee* find(qint64 ccis);
    std::vector<Employee> list;

private:
    QHash<qint64, int> index_;
};

// SLM in memory.
struct Components {
    bool read(Table& slm);
    MemoryComponents info;
    // The rows of info by number (as info.lookup() finds them), as last read.
    ComponentLookup lookup() const;
    // Kinds "N" and "H": paid by the hour, left out with no hours.
    bool byTheHour(int n) const;

private:
    static constexpr int kLowest = -99, kHighest = 999;
    std::vector<const ComponentInfo*> byNumber_;  // from kLowest, as read
    std::vector<std::uint8_t> byTheHour_;
};

// Records of one table, copied out of a scan.
struct RawRecords {
    Table* table = nullptr;
    bool wholeTable = true;  // room for every record of the table is reserved at the first
    int length = 0;
    QByteArray bytes;
    std::uint32_t add(QByteArrayView record);
    QByteArrayView at(std::uint32_t i) const
    {
        return QByteArrayView(bytes.constData() + qsizetype(i) * length, length);
    }
};

// Where an input row of the run comes from.
enum class Origin : std::uint8_t { Monthly, SickPay, Made };

// One row of the working set VYPLATC: an input row (a record of MESDATA or NEMDATA, or a row
// made from TRVDATA or an isolation item) or a computed row.
struct Entry {
    qint64 dprac = 0;
    int dslm = 0;
    Origin origin = Origin::Made;
    std::uint32_t index = 0;  // into the records of its table, or into the made rows
};

// The input rows of a period in the order they are taken.
struct Inputs {
    RawRecords mesdata, nemdata;
    // The fields of the monthly rows that the sums read, by row position.
    std::vector<WageRow> monthly;
    std::vector<VyplRow> made;
    std::vector<Entry> rows;
    // The record number in MESDATA of each monthly row, by row position.
    std::vector<std::uint32_t> mesdataRecno;
    // Amounts of monthly rows recomputed by the sums (percent supplements), by row position.
    void setAmount(std::uint32_t row, const Decimal& amount);
    const Decimal* amount(std::uint32_t row) const;
    // Every permanent row of TRVDATA by employee, for the garnishment step.
    std::unordered_map<qint64, std::vector<TrvRow>> trv;

private:
    std::vector<std::int32_t> amountSlot_;
    std::vector<Decimal> amounts_;
};

// The fields of a row of the sums, read from its source.
class WageReader {
public:
    explicit WageReader(Inputs& in);
    ~WageReader();
    WageRow read(const Entry& e) const;

private:
    Inputs& in_;
    std::unique_ptr<RecordReader> mesReader_, nemReader_;
    int mes_[8];
    int nem_[8];
};

// The employees' TRVDATA rows, every one of them, or with `only` those of these employees.
bool readPermanentRows(Table& trvdata, Inputs& in, const std::set<qint64>* only = nullptr);

}  // namespace run
}  // namespace dufo
