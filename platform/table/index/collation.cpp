// Czech collation for index keys.
#include "platform/table/index/collation.h"

#include <unicode/ucol.h>

#include <QStringList>

namespace dufo {

// Turns texts into byte strings that compare bytewise in Czech order, through an ICU collator that
// each object opens at most once. Whatever needs ICU goes through collator(), which remembers the
// outcome of the first attempt. sortKey() wraps appendSortKey(), which has ICU write the key into
// the scratch buffer buf_ and then appends it without its terminating zero; prefixUpperBound()
// puts that zero back before it asks ICU for a bound.
Collation::Collation() = default;

// Opening the collator takes a good part of a millisecond: it is done when first needed.
UCollator* Collation::collator() const
{
    if (opened_)
        return coll_;
    // Set before the attempt, so a failure is remembered too: later calls return the null coll_
    // without trying again.
    opened_ = true;
    UErrorCode status = U_ZERO_ERROR;
    coll_ = ucol_open("cs", &status);
    if (U_FAILURE(status) || !coll_) {
        if (coll_)
            ucol_close(coll_);
        coll_ = nullptr;
        return nullptr;
    }
    ucol_setStrength(coll_, UCOL_TERTIARY);
    // Blanks and punctuation carry primary weight: padded keys and STR() keys rely on it.
    ucol_setAttribute(coll_, UCOL_ALTERNATE_HANDLING, UCOL_NON_IGNORABLE, &status);
    return coll_;
}

bool Collation::isValid() const { return collator() != nullptr; }

Collation::~Collation()
{
    if (coll_)
        ucol_close(coll_);
}

Collation& Collation::czech()
{
    thread_local Collation instance;
    return instance;
}

QByteArray Collation::sortKey(QStringView text)
{
    QByteArray out;
    appendSortKey(text, out);
    return out;
}

void Collation::appendSortKey(QStringView text, QByteArray& out)
{
    UCollator* coll = collator();
    if (!coll)
        return;
    if (buf_.isEmpty())
        buf_.resize(256);
    const auto* src = reinterpret_cast<const UChar*>(text.utf16());
    const auto len = static_cast<int32_t>(text.size());
    int32_t n = ucol_getSortKey(coll, src, len, reinterpret_cast<uint8_t*>(buf_.data()),
                                static_cast<int32_t>(buf_.size()));
    // ICU returns the full key length even when the buffer is too small, so one retry is enough. A
    // 300-byte key against the initial 256 bytes grows buf_ to 364, which later calls reuse.
    if (n > buf_.size()) {
        buf_.resize(n + 64);
        n = ucol_getSortKey(coll, src, len, reinterpret_cast<uint8_t*>(buf_.data()),
                            static_cast<int32_t>(buf_.size()));
    }
    // Even an empty text has a key of at least the zero byte, so 0 means that ICU failed; out is
    // then left as it was.
    if (n <= 0)
        return;
    out.append(buf_.constData(), n - 1);  // drop the terminating zero
}

QByteArray Collation::prefixUpperBound(QStringView prefix)
{
    QByteArray key = sortKey(prefix);
    if (!collator())
        return key;
    // ucol_getBound() needs the terminating zero that sortKey() leaves off.
    key.append('\0');
    QByteArray out(key.size() + 8, '\0');
    UErrorCode status = U_ZERO_ERROR;
    int32_t n = ucol_getBound(reinterpret_cast<const uint8_t*>(key.constData()),
                              static_cast<int32_t>(key.size()), UCOL_BOUND_UPPER_LONG, 1,
                              reinterpret_cast<uint8_t*>(out.data()),
                              static_cast<int32_t>(out.size()), &status);
    if (U_FAILURE(status) || n <= 0)
        return key.chopped(1) + QByteArray(2, '\xff');
    out.truncate(n - 1);
    return out;
}

QByteArray Collation::version() const
{
    UVersionInfo v{};
    // Without a collator v keeps its zeros, so the result is four zero bytes, not an empty array.
    if (UCollator* coll = collator())
        ucol_getVersion(coll, v);
    return QByteArray(reinterpret_cast<const char*>(v), U_MAX_VERSION_LENGTH);
}

QString Collation::versionText(const QByteArray& version)
{
    QStringList parts;
    // Plain char may be signed: without the cast the byte 153 would come out as -103.
    for (char c : version)
        parts << QString::number(static_cast<unsigned char>(c));
    return parts.join(u'.');
}

}  // namespace dufo
