#pragma once
// Czech collation for index keys: ICU's "cs" collator at tertiary strength.
//
// Sort keys compare bytewise (shorter key first when one is a prefix of the other) exactly as
// the collator compares the texts. Order: blank < punctuation and symbols < digits < letters;
// letters in Czech order (c < č < d, h < ch < i, r < ř < s, s < š < t, z < ž); accents and then
// case break ties ("novák" < "Novák" < "NOVÁK", "Novak" < "Novák"). Blanks are significant, so a
// padded field ("Novák     ") sorts after its unpadded text and before "Nováková", and texts of
// digits and blanks such as STR() results order like the plain character comparison
// ("  42" < " 100"). Unlike that comparison, ICU puts every punctuation mark and symbol before the
// digits (":" and "_" too); "-" and "." keep their usual place below the digits.
//
// The ICU collator is opened when first needed (a sort key, the version), not before.
// One object per thread; not thread-safe.

#include <QByteArray>
#include <QStringView>

#include <memory>

struct UCollator;

namespace dufo {

class Collation {
public:
    Collation();
    ~Collation();
    Collation(const Collation&) = delete;
    Collation& operator=(const Collation&) = delete;

    // The calling thread's Czech collator.
    static Collation& czech();

    bool isValid() const;  // opens the collator
    bool isOpen() const { return coll_ != nullptr; }  // whether it has been opened

    // Byte-comparable sort key of the text (without ICU's terminating zero byte).
    QByteArray sortKey(QStringView text);
    // Appends the sort key of the text to out.
    void appendSortKey(QStringView text, QByteArray& out);

    // A key greater than the key of every text that starts with `prefix` at the primary level
    // (letters and digits, ignoring accents and case). Keys of such texts lie in
    // [sortKey(prefix), prefixUpperBound(prefix)); useful for a soft seek in descending order.
    QByteArray prefixUpperBound(QStringView prefix);

    // The collator's version (ICU's four version bytes): sort keys made under one version may
    // not compare correctly with keys of another, so an index stores it.
    QByteArray version() const;
    // "153.120.42.0"
    static QString versionText(const QByteArray& version);

private:
    UCollator* collator() const;  // opened on first use
    mutable UCollator* coll_ = nullptr;
    mutable bool opened_ = false;
    QByteArray buf_;
};

}  // namespace dufo
