#pragma once
// The compound index file of a table: all its tags in one file ("<table>.tix" beside the table),
// each tag a B+tree of (key bytes, record number) entries in ascending order of key bytes and,
// for equal keys, of record number.
//
// Keys are opaque byte strings (see keys.h for the encodings); the tag definitions (key
// expression, filter) are stored as text and not interpreted here. Keys longer than
// maxKeyLength() are cut to that length (insert, remove and seek alike).
//
// Writing. Changes are made in memory and written by flush(). The file carries a dirty mark:
// it is set on disk before the first change of a write sequence (or by beginWrite()) and cleared
// by flush() after every changed page is on disk. A process that dies in between leaves the mark
// set, and the next open() reports IndexError::Dirty so that the caller rebuilds. The caller
// brackets a change of its table so: beginWrite(), change the table and the tags, flush().
// With durable writes (the default) each step is synced to disk.
//
// Sharing. The header holds a change counter. refresh() re-reads the header and drops the cached
// pages when another process changed the file. The caller serialises access with its table lock:
// refresh() after taking the lock, flush() before releasing it. No locks are taken here. Without
// the lock, Dirty may also mean another process is writing right now: an open() that fails with
// Dirty is decided under the lock by refresh() (true: the writer has finished; Dirty again: the
// writer died, rebuild).
//
// A header write cut off half-way is survived: a copy of the header (page 1) is written and
// synced before the header itself and stands in for a damaged header.
//
// Errors. Nothing throws. Failing calls return false / std::nullopt / InsertResult::Failed and
// set errorKind() and errorText(). A malformed file gives an error on open or on access, never a
// crash. Once damage has been found the file refuses further tree access until dropAll() or
// create().

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

#include <cstdint>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace dufo {

struct TagDef {
    QString name;     // 1..10 letters, digits or '_', case-insensitive (stored upper-case)
    QString keyExpr;  // not interpreted here
    QString forExpr;  // filter; empty for none
    bool unique = false;      // candidate: at most one entry per key
    bool descending = false;  // the tag's default order (IndexTag::cursor())
};

enum class IndexError {
    None,
    NotOpen,
    Io,         // reading or writing the file failed
    NotIndex,   // not an index file of ours
    Version,    // a format version or page size this build does not read
    Corrupt,    // a checksum or structure check failed, or the file is shorter than its header says
    Dirty,      // a write sequence did not finish (the writer died): rebuild
    Collation,  // written under another collator version: rebuild
    BadTag,     // unknown or invalid tag name, duplicate name, tag directory full
    Duplicate,  // a unique tag already holds the key
    NotFound,   // remove: the entry is not in the tag
    ReadOnly,
};

enum class InsertResult { Inserted, Duplicate, Failed };

class IndexTag;
class IndexCursor;

class IndexFile {
public:
    static constexpr const char* kExtension = ".tix";
    static constexpr int kDefaultPageSize = 8192;

    IndexFile();
    ~IndexFile();  // flushes
    IndexFile(IndexFile&&) noexcept;
    IndexFile& operator=(IndexFile&&) noexcept;
    IndexFile(const IndexFile&) = delete;
    IndexFile& operator=(const IndexFile&) = delete;

    // A new empty index file (replacing any file of that name). Page size 4096 ... 32768, a
    // power of two.
    bool create(const QString& path, int pageSize = kDefaultPageSize);
    // Reads the header only. Fails with Dirty, Collation or Corrupt (file too short) while the
    // header itself is sound: then definitionsAvailable() is true, tags() lists the stored
    // definitions and dropAll() (not in read-only mode) makes the file usable again for a rebuild.
    bool open(const QString& path, bool readOnly = false);
    [[nodiscard]] bool close();  // flushes; true when that succeeded
    bool isOpen() const;
    bool isReadOnly() const;
    bool definitionsAvailable() const;
    QString path() const;

    IndexError errorKind() const;
    QString errorText() const;

    // The caller's stamp tying the index to its table.
    std::uint64_t stamp() const;
    bool setStamp(std::uint64_t stamp);

    int pageSize() const;
    int maxKeyLength() const;
    // The collator version stored in the file (Collation::version() when it was written). With
    // it the file keeps the ICU build's version: an index written by the same build is taken as
    // matching without opening the collator.
    QByteArray collatorVersion() const;
    // The caller's version of its key encodings (opaque here; 0 for a new file and for files of
    // the first format). setKeyFormat() is a change of the file (a write sequence).
    std::uint32_t keyFormat() const;
    bool setKeyFormat(std::uint32_t format);
    // Counter of committed changes in the file's header.
    std::uint64_t changeCounter() const;

    std::vector<TagDef> tags() const;
    std::size_t tagCount() const;  // tags().size(), without copying the definitions
    std::optional<IndexTag> tag(QStringView name);
    // Fails (BadTag) on an invalid or existing name or when the directory would not fit the
    // header page.
    std::optional<IndexTag> createTag(const TagDef& def);
    bool dropTag(QStringView name);
    // Drops every tag and frees every page; also takes the current collator version and clears
    // a Dirty, Collation or Corrupt state.
    bool dropAll();

    // Sets the dirty mark on disk now (before the caller changes its table).
    bool beginWrite();
    // Writes the changed pages and the header and clears the dirty mark.
    [[nodiscard]] bool flush();
    // Re-reads the header; drops the cached pages when another process changed the file.
    bool refresh();
    // Whether writes are synced to disk at each step of the write sequence (default true).
    void setDurable(bool durable);

    struct Impl;

private:
    // Shared with the tag handles and cursors, so that one outliving its file (or a file that
    // was moved over) reports NotOpen instead of touching freed memory.
    std::shared_ptr<Impl> d_;
};

// Keys and record numbers for IndexTag::bulkLoad, kept in one buffer.
class IndexKeyBatch {
public:
    void reserve(std::size_t entries, std::size_t keyBytes);
    void add(QByteArrayView key, std::uint32_t recno);
    std::size_t size() const { return items_.size(); }
    QByteArrayView key(std::size_t i) const
    {
        return QByteArrayView(bytes_.data() + items_[i].offset, qsizetype(items_[i].length));
    }
    std::uint32_t recno(std::size_t i) const { return items_[i].recno; }
    std::size_t memory() const { return bytes_.capacity() + items_.capacity() * sizeof(Item); }
    void clear();  // frees the memory

private:
    friend struct IndexFile::Impl;
    struct Item {
        std::uint64_t head;  // the first eight key bytes, big-endian, for quick comparison
        std::uint64_t offset;
        std::uint32_t length;
        std::uint32_t recno;
    };
    std::vector<char> bytes_;
    std::vector<Item> items_;
};

// A handle to one tag of an IndexFile; valid while the file is open and the tag exists
// (afterwards its calls fail with NotOpen or BadTag).
class IndexTag {
public:
    IndexTag() = default;

    bool isValid() const;
    TagDef def() const;
    QString name() const;
    bool isUnique() const;
    bool isDescending() const;
    std::uint64_t count() const;

    // A unique tag refuses a key it already holds (Duplicate). Inserting an entry (key, recno)
    // that is already there changes nothing and reports Inserted.
    InsertResult insert(QByteArrayView key, std::uint32_t recno);
    // false with NotFound when (key, recno) is not in the tag.
    bool remove(QByteArrayView key, std::uint32_t recno);
    // Moves recno from oldKey to newKey; on Duplicate or Failed the tag is unchanged.
    InsertResult replace(QByteArrayView oldKey, QByteArrayView newKey, std::uint32_t recno);
    bool contains(QByteArrayView key, std::uint32_t recno) const;
    // Appends the record numbers of the entries with keys in [low, high] (bytewise, both
    // included), in ascending order; stops after `limit` of them, setting *more when there are
    // further ones. False on damage or I/O failure.
    bool collect(QByteArrayView low, QByteArrayView high, std::vector<std::uint32_t>& out,
                 std::size_t limit = std::size_t(-1), bool* more = nullptr) const;
    // Replaces the tag's entries with the batch (any order), building packed pages bottom-up.
    // A unique tag refuses a batch with a repeated key (Duplicate; the tag is unchanged).
    InsertResult bulkLoad(IndexKeyBatch& batch);
    InsertResult bulkLoad(const std::vector<std::pair<QByteArray, std::uint32_t>>& entries);

    // A cursor in the tag's own order, or ascending / descending as asked.
    IndexCursor cursor() const;
    IndexCursor cursor(bool descending) const;

private:
    friend class IndexFile;
    friend class IndexCursor;
    IndexTag(std::shared_ptr<IndexFile::Impl> f, std::uint32_t id) : f_(std::move(f)), id_(id) {}
    std::shared_ptr<IndexFile::Impl> f_;
    std::uint32_t id_ = 0;
};

// A position in a tag. In descending order the cursor walks the tag backwards: the exact mirror
// of the ascending order, so equal keys come in descending record order.
//
// A cursor is on an entry, before the first (BOF) or after the last (EOF). next() from BOF goes
// to the first entry and prev() from EOF to the last. The cursor keeps its entry's key and record
// number: after a change of the tag through the same IndexFile (or a refresh() that saw another
// process's change) it finds its place again by them, also when its own entry was removed.
class IndexCursor {
public:
    IndexCursor() = default;

    bool isValid() const;
    bool isDescending() const { return desc_; }

    // Each returns whether the cursor is on an entry afterwards.
    bool first();
    bool last();
    // Soft seek: the first entry, in the cursor's order, not before key (ascending: key bytes
    // >= key; descending: <= key). EOF when there is none.
    bool seek(QByteArrayView key);
    // The first entry, in the cursor's order, whose key equals key; EOF when there is none.
    bool seekExact(QByteArrayView key);
    // The entry (key, recno), or the one that would follow it in the cursor's order.
    bool seekEntry(QByteArrayView key, std::uint32_t recno);
    bool next();
    bool prev();

    bool atEnd() const { return pos_ != Pos::On; }  // BOF or EOF
    bool isBof() const { return pos_ == Pos::Bof; }
    bool isEof() const { return pos_ == Pos::Eof; }
    // The current entry (also kept, for finding the place again, while not on an entry).
    QByteArray key() const { return key_; }
    std::uint32_t recno() const { return recno_; }

    struct Step {
        std::uint32_t page;
        int index;
    };

private:
    friend class IndexTag;
    friend struct IndexFile::Impl;
    enum class Pos { Bof, Eof, On };
    IndexCursor(std::shared_ptr<IndexFile::Impl> f, std::uint32_t id, bool desc)
        : f_(std::move(f)), id_(id), desc_(desc) {}

    std::shared_ptr<IndexFile::Impl> f_;
    std::uint32_t id_ = 0;
    bool desc_ = false;
    Pos pos_ = Pos::Eof;
    std::uint64_t generation_ = 0;
    QByteArray key_;
    std::uint32_t recno_ = 0;
    std::vector<Step> path_;
};

}  // namespace dufo
