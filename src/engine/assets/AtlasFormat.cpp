/*
 * Turns an atlas index into the bytes of a file and back. The file is a plain header, then the
 * compressed pages, then the compressed entries. `WriteIndex` and `ReadIndex` must agree on that
 * order, and both copy records as raw memory through `Pack` and `Unpack`.
 */
#include "engine/assets/AtlasFormat.h"

#include <zstd.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <stdexcept>

namespace solvarra::atlas {
namespace {

// Raise it when the layout of a record changes: swapping two fields of equal size would pass the
// other checks.
constexpr std::uint32_t kVersion = 3;
/// Higher levels take several times as long for a few per cent.
constexpr int kCompressionLevel = 9;
/// Keeps a damaged count from asking for all the memory there is.
constexpr std::uint32_t kMostRecords = 1 << 17;

/// Followed by the packed pages and the packed entries.
struct Header {
    std::uint32_t version = kVersion;
    std::uint32_t pageCount = 0;
    std::uint32_t entryCount = 0;
    std::uint32_t packedPagesSize = 0;
};

}  // namespace

FixedText ToFixedText(std::string_view text) {
    FixedText fixed{};
    // At most 95 characters are copied, so a zero always remains for `ToView` to stop at.
    text.copy(fixed.data(), fixed.size() - 1);
    return fixed;
}

std::string Pack(std::span<const std::byte> bytes) {
    const std::unique_ptr<ZSTD_CCtx, decltype(&ZSTD_freeCCtx)> context(ZSTD_createCCtx(), ZSTD_freeCCtx);
    ZSTD_CCtx_setParameter(context.get(), ZSTD_c_compressionLevel, kCompressionLevel);
    ZSTD_CCtx_setParameter(context.get(), ZSTD_c_checksumFlag, 1);
    std::string packed(ZSTD_compressBound(bytes.size()), '\0');
    const std::size_t size = ZSTD_compress2(context.get(), packed.data(), packed.size(), bytes.data(), bytes.size());
    if (ZSTD_isError(size)) throw std::runtime_error(ZSTD_getErrorName(size));
    return packed.substr(0, size);
}

bool Unpack(std::string_view packed, std::span<std::byte> bytes) {
    // An error code from zstd is a huge number, so this one comparison catches damage as well as a
    // wrong length.
    return ZSTD_decompress(bytes.data(), bytes.size(), packed.data(), packed.size()) == bytes.size();
}

std::string WriteIndex(const Index& index) {
    const std::string pages = Pack(std::as_bytes(std::span(index.pages)));
    const Header header{.pageCount = static_cast<std::uint32_t>(index.pages.size()),
                        .entryCount = static_cast<std::uint32_t>(index.entries.size()),
                        .packedPagesSize = static_cast<std::uint32_t>(pages.size())};
    return std::string(reinterpret_cast<const char*>(&header), sizeof header) + pages +
           Pack(std::as_bytes(std::span(index.entries)));
}

std::optional<Index> ReadIndex(std::string_view file) {
    Header header;
    if (file.size() < sizeof header) return std::nullopt;
    std::memcpy(&header, file.data(), sizeof header);
    file.remove_prefix(sizeof header);
    // Checked before the counts size the vectors and before `substr`, which throws if it starts
    // past the end.
    if (header.version != kVersion || std::max(header.pageCount, header.entryCount) > kMostRecords ||
        header.packedPagesSize > file.size()) {
        return std::nullopt;
    }

    Index index{std::vector<Page>(header.pageCount), std::vector<Entry>(header.entryCount)};
    // The entries take whatever follows the pages. In a file of 1000 bytes with 300 of packed
    // pages, the header takes 16 and the entries get 684.
    if (!Unpack(file.substr(0, header.packedPagesSize), std::as_writable_bytes(std::span(index.pages))) ||
        !Unpack(file.substr(header.packedPagesSize), std::as_writable_bytes(std::span(index.entries)))) {
        return std::nullopt;
    }
    return index;
}

}  // namespace solvarra::atlas
