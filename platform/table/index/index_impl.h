#pragma once
// Internals of IndexFile shared by index_file.cpp (file, header, page cache, tags) and
// index_tree.cpp (B+tree operations and cursors).

#include "platform/table/index/index_file.h"
#include "platform/table/index/index_page.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <memory>
#include <vector>

namespace dufo {

namespace indeximpl {

bool validPageSize(int size);
bool validTagName(const QString& name);
QString sysError();  // errno as text
QByteArray currentCollatorVersion();
QByteArray currentIcuVersion();  // the ICU build's version, stored beside the collator's
// Whether an index written under the stored collator (and ICU build) versions matches this one.
bool collatorMatches(const QByteArray& stored, const QByteArray& storedIcu);

}  // namespace indeximpl

struct TagState {
    std::uint32_t id = 0;
    TagDef def;
    std::uint32_t root = 0;  // 0: the tag is empty and has no pages
    int level = 0;           // level of the root page (0 = leaf)
    std::uint64_t count = 0;
};

// (key, recno) to compare entries with; recno kRecnoMax + 1 stands for "after every entry
// with this key".
struct Target {
    const std::uint8_t* key;
    int len;
    std::uint64_t recno;
};
constexpr std::uint64_t kAfterKey = std::uint64_t(1) << 32;

struct IndexFile::Impl {
    // --- file state
    QString path;
    int fd = -1;
    bool readOnly = false;
    bool durable = true;
    bool defsOk = false;     // header parsed: the definitions are known
    bool usable = false;     // trees may be read and written
    bool diskDirty = false;  // the dirty mark is on disk (a write sequence is open)
    IndexError fatalKind = IndexError::NotOpen;
    QString fatalText;
    IndexError errKind = IndexError::None;
    QString errText;

    // --- header
    int pageSize = IndexFile::kDefaultPageSize;
    std::uint64_t counter = 0;
    std::uint64_t stamp = 0;
    std::uint32_t pageCount = indexfmt::kFirstTreePage;
    std::uint32_t freeTrunk = 0;
    std::uint32_t freeCount = 0;
    std::uint32_t nextTagId = 1;
    QByteArray collVersion;
    QByteArray icuVersion;       // the ICU build that gave collVersion (empty in format 1)
    std::uint32_t keyFormat = 0; // the caller's key encoding (0 in format 1)
    std::vector<TagState> tags;
    std::vector<std::uint8_t> diskHeader;  // page 0 as last read or written

    // --- page cache
    struct Slot {
        std::unique_ptr<std::uint8_t[]> data;
        bool dirty = false;
    };
    // Slots by page number, allocated in chunks as pages are touched (a large file opened for
    // one seek touches a handful).
    class PageSlots {
    public:
        static constexpr std::size_t kChunk = 256;
        std::size_t size() const { return size_; }
        void resize(std::size_t n)
        {
            size_ = n;
            if (chunks_.size() < (n + kChunk - 1) / kChunk)
                chunks_.resize((n + kChunk - 1) / kChunk);
        }
        Slot& operator[](std::size_t no)
        {
            std::unique_ptr<Slot[]>& c = chunks_[no / kChunk];
            if (!c)
                c = std::make_unique<Slot[]>(kChunk);
            return c[no % kChunk];
        }
        // The slot when its chunk exists (nothing is allocated).
        Slot* find(std::size_t no)
        {
            if (no >= size_ || !chunks_[no / kChunk])
                return nullptr;
            return &chunks_[no / kChunk][no % kChunk];
        }
        template <class F>
        void forEach(F&& f)
        {
            for (std::size_t c = 0; c < chunks_.size(); ++c)
                if (chunks_[c])
                    for (std::size_t i = 0; i < kChunk && c * kChunk + i < size_; ++i)
                        f(std::uint32_t(c * kChunk + i), chunks_[c][i]);
        }
        void clear()
        {
            chunks_.clear();
            size_ = 0;
        }

    private:
        std::vector<std::unique_ptr<Slot[]>> chunks_;
        std::size_t size_ = 0;
    };
    PageSlots cache;
    std::size_t loaded = 0;
    std::size_t dirtyCount = 0;
    std::vector<std::uint32_t> dirtyPages;  // pages marked dirty since the last write-out (may repeat)
    std::vector<std::unique_ptr<std::uint8_t[]>> graveyard;  // freed during an operation
    std::vector<std::uint8_t> scratch;                        // page copy while splitting

    // Bumped by every change of a tree and whenever cached pages are dropped for a reread.
    std::uint64_t generation = 1;

    ~Impl();

    // --- errors
    void setError(IndexError kind, const QString& text);
    void clearError() { errKind = IndexError::None; errText.clear(); }
    // Marks the file unusable (damage found, I/O failed).
    bool fail(IndexError kind, const QString& text);
    bool requireUsable();
    bool requireWritable();

    // --- file and header (index_file.cpp)
    void reset();
    bool readAt(std::uint64_t offset, std::uint8_t* buf, std::size_t n, bool* shortRead);
    bool writeAt(std::uint64_t offset, const std::uint8_t* buf, std::size_t n);
    bool sync();
    bool serializeHeader(std::vector<std::uint8_t>& page, bool dirtyFlag) const;
    bool parseHeader(const std::vector<std::uint8_t>& page, std::uint32_t pageNo, QString& why);
    bool readHeader(std::vector<std::uint8_t>& page);
    // alreadyRead: `page` holds what readHeader() just read.
    bool readValidHeader(std::vector<std::uint8_t>& page, bool alreadyRead = false);
    bool writeHeader(const std::vector<std::uint8_t>& page, bool withShadow);
    bool markDirtyOnDisk();
    bool writeDirtyPages(bool evict);
    bool flush();
    // At the start of each public operation: drops clean pages when the cache is large, writes
    // dirty pages out when too many are held.
    void beginOp();
    TagState* tagById(std::uint32_t id);
    TagState* tagByName(QStringView name);

    // --- pages
    int maxKey() const { return indexfmt::maxKeyLength(pageSize); }
    std::uint8_t* page(std::uint32_t no);  // loaded and checksum-verified, nullptr on error
    // Tree page of the tag at the level; structure checked on first load.
    indexfmt::Node node(std::uint32_t no, int level, std::uint32_t owner);
    indexfmt::Node writableNode(std::uint32_t no, int level, std::uint32_t owner);
    void markDirty(std::uint32_t no);
    std::uint8_t* newPage(std::uint32_t no);  // zeroed cache page, dirty
    std::uint32_t allocPage();                 // 0 on error
    bool freePage(std::uint32_t no);
    void dropCached(std::uint32_t no);
    void dropAllCached();
    bool validateNode(const std::uint8_t* p, std::uint32_t no, QString& why) const;

    // --- trees (index_tree.cpp)
    using Path = std::vector<IndexCursor::Step>;
    bool descend(const TagState& t, const Target& target, Path& path);
    bool descendEdge(const TagState& t, bool leftmost, Path& path);
    // Tree checks of the walks: a child's entries lie between its parent's separators (lo and
    // hi: those of the parents above, narrowed to the child's); a step to another leaf moves
    // past the entry it came from. A violation marks the file damaged.
    struct Bound;
    bool checkChild(const indexfmt::Node& parent, std::uint32_t parentNo, int c, const indexfmt::Node& child,
                    Bound* lo, Bound* hi);
    bool descendBelow(const TagState& t, Path& path, bool leftmost);
    bool checkStep(const TagState& t, const Path& path, const Target& from, bool forward);
    // Moves to the next / previous entry; false at the end (err stays None) or on damage.
    bool stepForward(const TagState& t, Path& path);
    bool stepBackward(const TagState& t, Path& path);
    // After descend: moves forward when the leaf position is past its last entry.
    bool normalize(const TagState& t, Path& path);
    bool lowerBound(const TagState& t, const Target& target, Path& path);  // false: none
    bool entryAt(const TagState& t, const Path& path, QByteArray& key, std::uint32_t& recno);

    InsertResult insert(TagState& t, QByteArrayView key, std::uint32_t recno);
    bool remove(TagState& t, QByteArrayView key, std::uint32_t recno);
    bool contains(TagState& t, QByteArrayView key, std::uint32_t recno);
    bool keyExists(TagState& t, QByteArrayView key, std::uint32_t* recno);
    bool collect(const TagState& t, QByteArrayView low, QByteArrayView high, std::vector<std::uint32_t>& out,
                 std::size_t limit, bool* more);
    InsertResult bulkLoad(TagState& t, IndexKeyBatch& batch);
    bool freeTree(TagState& t);

    bool insertIntoNode(TagState& t, Path& path, int depth, int index, const std::uint8_t* entry,
                        int entryLen);
    bool removeChild(TagState& t, Path& path, int depth);
    bool compactNode(indexfmt::Node n);

    // cursors
    bool normalizeBack(const TagState& t, Path& path);
    TagState* curTag(IndexCursor& c);
    bool curPlace(IndexCursor& c, const TagState& t, Path& path);
    bool curEdge(IndexCursor& c, bool cursorFirst);
    bool curSeek(IndexCursor& c, const Target& asc, const Target& desc);
    bool curStep(IndexCursor& c, bool cursorForward);
};

}  // namespace dufo
