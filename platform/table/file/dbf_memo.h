#pragma once
// Memo files: .fpt (FoxPro and the visual format), .dbt (dBase III; dBase IV blocks read too).
//
// .fpt: a 512-byte header (next free block, big-endian, at 0; block size, big-endian, at 6);
// each memo starts on a block boundary with type and length (big-endian uint32 each) and its
// bytes, padded to whole blocks. Block numbers count from the start of the file.
// .dbt: 512-byte blocks; the header holds the next free block (little-endian) at 0. dBase III
// memos end with 0x1A 0x1A; dBase IV blocks start FF FF 08 00 and a little-endian length.
//
// New memos are always appended after the last block in use (never written over old ones); the
// header pointer is updated after the blocks are written. The caller serialises writers.

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <cstdint>
#include <memory>
#include <optional>

namespace dufo::dbfimpl {

class MemoFile {
public:
    enum class Format { Fpt, Dbt3, Dbt4 };
    // A dBase III memo ends at its mark; one longer than this is taken for damage.
    static constexpr qsizetype kMaxDbt3Length = 1 << 20;
    static constexpr std::uint32_t kTypePicture = 0;
    static constexpr std::uint32_t kTypeText = 1;
    static constexpr std::uint32_t kTypeObject = 2;

    static std::unique_ptr<MemoFile> open(const QString& path, Format format, bool writable,
                                          QString* error);
    // Writes the header of an empty memo file to fd (truncating it).
    static bool initialize(int fd, Format format, int blockSize, QString* error);

    ~MemoFile();
    MemoFile(const MemoFile&) = delete;
    MemoFile& operator=(const MemoFile&) = delete;

    Format format() const { return format_; }
    int blockSize() const { return blockSize_; }
    int fd() const { return fd_; }
    const QString& path() const { return path_; }

    // The memo starting at `block`; *type gets its type (text for .dbt).
    std::optional<QByteArray> read(std::uint32_t block, std::uint32_t* type, QString* error);
    // Appends a memo; returns its first block. `nextCache` (exclusive opens) keeps the next free
    // block between calls; without it the header is read each time.
    std::optional<std::uint32_t> write(QByteArrayView data, std::uint32_t type,
                                       std::optional<std::uint32_t>* nextCache, QString* error);
    bool reset(QString* error);  // back to an empty memo file
    bool sync(QString* error);

private:
    MemoFile() = default;
    std::uint32_t firstBlock() const;
    int fd_ = -1;
    Format format_ = Format::Fpt;
    int blockSize_ = 64;
    QString path_;
};

}  // namespace dufo::dbfimpl
