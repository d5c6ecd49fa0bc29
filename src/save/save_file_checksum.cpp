#include <bit>
#include <cstdint>
#include <cstring>

#include "save/save_file_document.hpp"

namespace nc {

// FNV-1a taken over 8-byte words, then mixed: quick on a few hundred kilobytes, and any changed
// byte changes the result. It recognises damage; it is no protection against tampering.
std::string saveContentChecksum(std::string_view content) {
    constexpr std::uint64_t prime = 1099511628211ull;
    std::uint64_t hash = 14695981039346656037ull ^ content.size();
    // Words are read little-endian whatever the machine, so a file checks out anywhere.
    const auto word = [&](std::size_t at, std::size_t count) {
        std::uint64_t w = 0;
        for (std::size_t i = 0; i < count; ++i) {
            w |= std::uint64_t{static_cast<unsigned char>(content[at + i])} << (8 * i);
        }
        return w;
    };
    // The same words in one load each where the machine is little-endian.
    const auto wholeWord = [&](std::size_t at) {
        if constexpr (std::endian::native == std::endian::little) {
            std::uint64_t w = 0;
            std::memcpy(&w, content.data() + at, sizeof w);
            return w;
        } else {
            return word(at, 8);
        }
    };
    std::size_t at = 0;
    for (; at + 8 <= content.size(); at += 8) {
        hash = (hash ^ wholeWord(at)) * prime;
    }
    hash = (hash ^ word(at, content.size() - at)) * prime;
    hash ^= hash >> 33;
    hash *= 0xff51afd7ed558ccdull;
    hash ^= hash >> 33;

    static constexpr char digits[] = "0123456789abcdef";
    std::string hex(16, '0');
    for (int i = 15; i >= 0; --i, hash >>= 4) {
        hex[static_cast<std::size_t>(i)] = digits[hash & 0xf];
    }
    return hex;
}

}  // namespace nc
