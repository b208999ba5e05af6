/*
 * Pads the input to whole 64-byte blocks, folds them one after another into four 32-bit words and
 * prints those words as lower-case hex. Hex owns the running state and the padded copy, while
 * Block changes the state in place, so the blocks must be fed in message order. The sine table is
 * built on the first block and reused by later calls.
 */
#include "platform/net/Md5.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <vector>

// The page has no crypto library, so the digest is computed here (RFC 1321).
namespace dh {
namespace {

// Rotation for each of the 64 steps: one row per round of 16, four amounts repeating within it.
constexpr std::array<std::uint32_t, 64> shifts = {7, 12, 17, 22, 7, 12, 17, 22, 7, 12, 17, 22, 7, 12, 17, 22,
                                                  5, 9,  14, 20, 5, 9,  14, 20, 5, 9,  14, 20, 5, 9,  14, 20,
                                                  4, 11, 16, 23, 4, 11, 16, 23, 4, 11, 16, 23, 4, 11, 16, 23,
                                                  6, 10, 15, 21, 6, 10, 15, 21, 6, 10, 15, 21, 6, 10, 15, 21};

// K[i] = floor(|sin(i + 1)| * 2^32).
std::array<std::uint32_t, 64> SineTable() {
    std::array<std::uint32_t, 64> table{};
    for (std::size_t i = 0; i < table.size(); ++i)
        table[i] = static_cast<std::uint32_t>(
            std::floor(std::fabs(std::sin(static_cast<double>(i + 1))) * 4294967296.0));
    return table;
}

// Needs n from 1 to 31, because n = 0 would shift by 32, which is undefined; the table holds 4 to
// 23.
std::uint32_t RotateLeft(std::uint32_t x, std::uint32_t n) { return (x << n) | (x >> (32 - n)); }

void Block(std::array<std::uint32_t, 4>& state, const std::uint8_t* block) {
    static const std::array<std::uint32_t, 64> sines = SineTable();
    std::uint32_t m[16];
    // Words are put together low byte first whatever the host's byte order: bytes 01 02 03 04 give
    // 0x04030201.
    for (int i = 0; i < 16; ++i)
        m[i] = static_cast<std::uint32_t>(block[i * 4]) | static_cast<std::uint32_t>(block[i * 4 + 1]) << 8 |
               static_cast<std::uint32_t>(block[i * 4 + 2]) << 16 | static_cast<std::uint32_t>(block[i * 4 + 3]) << 24;
    std::uint32_t a = state[0], b = state[1], c = state[2], d = state[3];
    for (std::uint32_t i = 0; i < 64; ++i) {
        std::uint32_t f = 0, g = 0;
        if (i < 16) {
            f = (b & c) | (~b & d);
            g = i;
        } else if (i < 32) {
            f = (d & b) | (~d & c);
            // The multipliers 5, 3 and 7 are odd, so each round still reads all sixteen words
            // once, in another order: here i = 16 reads word 1 and i = 17 word 6.
            g = (5 * i + 1) % 16;
        } else if (i < 48) {
            f = b ^ c ^ d;
            g = (3 * i + 5) % 16;
        } else {
            f = c ^ (b | ~d);
            g = (7 * i) % 16;
        }
        // The old d has to be saved before the shuffle, and a is overwritten last because the new
        // b still needs it.
        const std::uint32_t next = d;
        d = c;
        c = b;
        b = b + RotateLeft(a + f + sines[i] + m[g], shifts[i]);
        a = next;
    }
    state[0] += a;
    state[1] += b;
    state[2] += c;
    state[3] += d;
}

}  // namespace

std::string Md5::Hex(std::string_view bytes) {
    std::array<std::uint32_t, 4> state = {0x67452301, 0xefcdab89, 0x98badcfe, 0x10325476};
    std::vector<std::uint8_t> message(bytes.begin(), bytes.end());
    const std::uint64_t bits = static_cast<std::uint64_t>(bytes.size()) * 8;
    // The 0x80 marker is added even when the length already fits, then zeros leave 8 bytes for the
    // bit count. 3 bytes fill one block of 64, but 56 bytes grow to 120 and then 128, two blocks.
    message.push_back(0x80);
    while (message.size() % 64 != 56) message.push_back(0);
    for (int i = 0; i < 8; ++i) message.push_back(static_cast<std::uint8_t>(bits >> (8 * i)));
    for (std::size_t offset = 0; offset < message.size(); offset += 64) Block(state, message.data() + offset);

    static constexpr char digits[] = "0123456789abcdef";
    std::string hex;
    hex.reserve(32);
    // Low byte first again: a word 0x67452301 prints as "01234567".
    for (const std::uint32_t word : state)
        for (int i = 0; i < 4; ++i) {
            const auto byte = static_cast<std::uint8_t>(word >> (8 * i));
            hex.push_back(digits[byte >> 4]);
            hex.push_back(digits[byte & 0x0f]);
        }
    return hex;
}

}  // namespace dh
