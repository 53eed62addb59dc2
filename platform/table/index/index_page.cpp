// On-disk layout of index pages (internal to the index layer).
#include "platform/table/index/index_page.h"

namespace dufo::indexfmt {

namespace {
inline std::uint64_t rotl(std::uint64_t x, int r) { return (x << r) | (x >> (64 - r)); }
}  // namespace

std::uint32_t pageChecksum(const std::uint8_t* page, int size, std::uint32_t pageNo)
{
    // Two independent lanes of multiply-rotate over 64-bit words; page sizes are multiples of 16.
    constexpr std::uint64_t k1 = 0x9E3779B185EBCA87ULL;
    constexpr std::uint64_t k2 = 0xC2B2AE3D27D4EB4FULL;
    std::uint64_t a = 0x27D4EB2F165667C5ULL ^ pageNo;
    std::uint64_t b = 0x165667B19E3779F9ULL + static_cast<std::uint64_t>(size);
    a = rotl(a ^ (rd32(page + 4) * k2), 31) * k1;
    b = rotl(b ^ rd64(page + 8), 31) * k1;
    int i = 16;
    for (; i + 16 <= size; i += 16) {
        a = rotl(a + rd64(page + i) * k2, 31) * k1;
        b = rotl(b + rd64(page + i + 8) * k2, 31) * k1;
    }
    for (; i + 8 <= size; i += 8)
        a = rotl(a + rd64(page + i) * k2, 31) * k1;
    std::uint64_t h = a ^ rotl(b, 17);
    h ^= h >> 33;
    h *= 0xFF51AFD7ED558CCDULL;
    h ^= h >> 33;
    h *= 0xC4CEB9FE1A85EC53ULL;
    h ^= h >> 33;
    return static_cast<std::uint32_t>(h ^ (h >> 32));
}

}  // namespace dufo::indexfmt
