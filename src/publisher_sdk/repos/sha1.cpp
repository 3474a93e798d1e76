/*
 * Computes a SHA-1 digest. Sha1Hex pads its own copy of the input to whole blocks, Absorb folds
 * them one after another into five words, and the words are printed as hexadecimal.
 */
#include "publisher_sdk/repos/sha1.h"

#include <fmt/core.h>

#include <array>
#include <bit>
#include <cstdint>

namespace quandrel::publisher {
namespace {

using Digest = std::array<uint32_t, 5>;
constexpr size_t kBlockSize = 64;

uint32_t RoundTerm(int round, uint32_t b, uint32_t c, uint32_t d) {
  if (round < 20) return ((b & c) | (~b & d)) + 0x5a827999;
  if (round < 40) return (b ^ c ^ d) + 0x6ed9eba1;
  if (round < 60) return ((b & c) | (b & d) | (c & d)) + 0x8f1bbcdc;
  return (b ^ c ^ d) + 0xca62c1d6;
}

void Absorb(Digest& digest, const char* block) {
  std::array<uint32_t, 80> words{};
  // Bytes fill each word from the high end, so 61 62 63 80 becomes 0x61626380. The cast to uint8_t
  // stops a negative char from setting the bits above it.
  for (size_t i = 0; i < kBlockSize; ++i) words[i / 4] = words[i / 4] << 8 | uint8_t(block[i]);
  for (size_t i = 16; i < words.size(); ++i) {
    words[i] = std::rotl(words[i - 3] ^ words[i - 8] ^ words[i - 14] ^ words[i - 16], 1);
  }
  Digest state = digest;
  for (int round = 0; round < 80; ++round) {
    // The binding is to a copy, so assigning state below doesn't disturb a to e.
    const auto [a, b, c, d, e] = state;
    const uint32_t next = std::rotl(a, 5) + RoundTerm(round, b, c, d) + e + words[round];
    state = {next, a, std::rotl(b, 30), c, d};
  }
  for (size_t i = 0; i < digest.size(); ++i) digest[i] += state[i];
}

}  // namespace

std::string Sha1Hex(std::string bytes) {
  // The length has to be taken before the padding is added. Three bytes grow to 4 with the marker,
  // 56 with zeros and 64 with the length. A 56-byte input has no room left for the length and
  // takes two blocks.
  const uint64_t bitCount = bytes.size() * 8;
  bytes += '\x80';
  while (bytes.size() % kBlockSize != kBlockSize - 8) bytes += '\0';
  for (int shift = 56; shift >= 0; shift -= 8) bytes += static_cast<char>(bitCount >> shift);

  Digest digest = {0x67452301, 0xefcdab89, 0x98badcfe, 0x10325476, 0xc3d2e1f0};
  for (size_t at = 0; at < bytes.size(); at += kBlockSize) Absorb(digest, &bytes[at]);
  std::string hex;
  // The fixed width keeps leading zeros, without which the result could be shorter than 40 digits.
  for (const uint32_t word : digest) hex += fmt::format("{:08x}", word);
  return hex;
}

}  // namespace quandrel::publisher
