/*
 * Builds fixed-width lines from positioned fields and collects them as encoded bytes. Each record
 * is put together in a local line and joins the output only after its last field has passed, so a
 * refused record leaves earlier ones untouched.
 */
#include "vq_class/export/authority/fixed_records.h"

#include <algorithm>

namespace dufo::authority {

bool FixedRecordFile::record(const QList<FixedValue>& values)
{
    // Values may come in any order; the overlap test and the gap filling below need them by rising
    // position.
    QList<FixedValue> sorted = values;
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const FixedValue& a, const FixedValue& b) { return a.field.position < b.field.position; });
    QByteArray line;
    for (const FixedValue& v : sorted) {
        const FixedField& f = v.field;
        if (f.position < 1 || f.width < 0) {
            error_ = QStringLiteral("Pole %1 má chybnou pozici %2 nebo délku %3").arg(f.name).arg(f.position).arg(f.width);
            return false;
        }
        // A field at position 5 fits after exactly 4 bytes; a fifth byte would already be in its
        // column.
        if (line.size() > f.position - 1) {
            error_ = QStringLiteral("Pole %1 na pozici %2 se překrývá s předchozím polem").arg(f.name).arg(f.position);
            return false;
        }
        bool lost = false;
        const QByteArray text = encode(v.text, codePage_, &lost);
        bool padLost = false;
        const QByteArray pad = encode(QString(f.pad), codePage_, &padLost);
        // The pad has to be a single byte, because the fill repeats pad[0].
        if (lost || padLost || pad.size() != 1) {
            error_ = QStringLiteral("Pole %1 obsahuje znak, který nelze zapsat v kódové stránce %2")
                         .arg(f.name)
                         .arg(codePageNumber(codePage_));
            return false;
        }
        // Width is compared with the encoded text, so it counts bytes, not characters.
        if (text.size() > f.width) {
            error_ = QStringLiteral("Hodnota „%1“ je delší než pole %2 (%3 znaků)").arg(v.text, f.name).arg(f.width);
            return false;
        }
        line += QByteArray(f.position - 1 - line.size(), ' ');
        const QByteArray fill(f.width - text.size(), pad[0]);
        // With width 5 and pad "0", "12" becomes "12000" aligned left and "00012" aligned right.
        line += f.align == Align::Left ? text + fill : fill + text;
    }
    out_ += line;
    out_ += lineEnd_;
    return true;
}

}  // namespace dufo::authority
