/*
 * Packs pictures into atlas files and reads them back one at a time. The index records the sizes
 * of the compressed blocks but not their places, so atlases can be joined without decompressing
 * anything. ReadAtlasIndex recovers the places by adding up the sizes, which works only while the
 * blocks lie in the order of the entries. ReadAtlasPixels then seeks to one picture's blocks and
 * recolours its base through the masks. Numbers are stored as they lie in memory, so writer and
 * reader must agree on byte order and type layout.
 */
#include "engine/assets/atlas.h"

#include <zstd.h>

#include <cstring>
#include <fstream>
#include <span>

namespace quandrel {
namespace {

constexpr int kCompressionLevel = 5;
// This and the next limit bound what a damaged index can make the reader allocate.
constexpr int kMaxSide = 8192;
constexpr uint32_t kMaxIndexSize = 1 << 24;

struct Header {
  static constexpr uint32_t kMagic = 0x314c5441;

  uint32_t magic = kMagic;
  uint32_t indexSize = 0;
};

struct Writer {
  std::string bytes;

  template <class T>
  void operator()(const T& value) {
    bytes.append(reinterpret_cast<const char*>(&value), sizeof value);
  }
  // Chosen over the template for strings, whose object bytes would be useless in a file. The
  // closing zero is written too, as the reader looks for it; a name must not contain one.
  void operator()(const std::string& text) { bytes.append(text.c_str(), text.size() + 1); }
};

struct Reader {
  std::string_view rest;
  bool damaged = false;

  // Asking for too much sets the flag and gives what is left, so that a run of reads needs only
  // one check at its end.
  std::string_view Take(size_t size) {
    damaged |= size > rest.size();
    const std::string_view taken = rest.substr(0, size);
    rest.remove_prefix(taken.size());
    return taken;
  }
  template <class T>
  void operator()(T& value) {
    const std::string_view taken = Take(sizeof value);
    std::memcpy(&value, taken.data(), taken.size());
  }
  void operator()(std::string& text) {
    // Without a zero, find gives npos, which exceeds any size left and so marks the damage.
    text = Take(rest.find('\0'));
    Take(1);
  }
};

// The layout of an index entry, for writing and reading alike.
void Transfer(auto& transfer, AtlasEntry& entry) {
  PictureInfo& info = entry.info;
  transfer(info.name);
  transfer(info.size);
  transfer(info.origin);
  transfer(info.slice);
  transfer(info.width);
  transfer(info.height);
  // When writing, the count comes from the list and the resize changes nothing. When reading, the
  // list starts empty, the count is overwritten from the file, and the resize makes room. One byte
  // allows at most 255 dyes.
  auto dyeCount = static_cast<uint8_t>(info.dyes.size());
  transfer(dyeCount);
  info.dyes.resize(dyeCount);
  for (Dyes::Dye& dye : info.dyes) {
    transfer(dye.name);
    transfer(dye.color);
  }
  for (AtlasEntry::Block& block : entry.blocks) transfer(block.size);
}

std::string Assemble(const std::string& index, const std::string& blocks) {
  Writer writer;
  writer(Header{.indexSize = static_cast<uint32_t>(index.size())});
  return writer.bytes + index + blocks;
}

template <class T>
std::string Compress(const std::vector<T>& values) {
  const auto bytes = std::as_bytes(std::span(values));
  std::string packed(ZSTD_compressBound(bytes.size()), '\0');
  packed.resize(
      ZSTD_compress(packed.data(), packed.size(), bytes.data(), bytes.size(), kCompressionLevel));
  return packed;
}

template <class T>
bool ReadBlock(std::ifstream& file, AtlasEntry::Block block, std::vector<T>& values) {
  std::string packed(block.size, '\0');
  file.seekg(static_cast<std::streamoff>(block.offset)).read(packed.data(), block.size);
  const size_t size = values.size() * sizeof(T);
  // The vector must already have its final size, which the block has to fill exactly. An error
  // code from zstd never equals that size, so one comparison covers both failures.
  return file && ZSTD_decompress(values.data(), size, packed.data(), packed.size()) == size;
}

// Every tone of a dye is linear in it, so a change of dye moves a pixel by its share of the change.
void ShiftColors(Bitmap& bitmap, const uint8_t* mask, Color change) {
  // Fractions are kept in 65536ths. A change of 0.5 is 32768; with a share of 128 that gives (128
  // * 32768 + 32768) >> 16 = 64.
  const auto fixedPoint = [](float part) { return static_cast<int>(part * 65536); };
  const int red = fixedPoint(change.r), green = fixedPoint(change.g), blue = fixedPoint(change.b);
  for (Pixel& pixel : bitmap.pixels) {
    // Steps on before the skip, to keep the mask level with the pixels.
    const int share = *mask++;
    if (share == 0) continue;
    const auto shift = [&](int channel, int by) -> uint8_t {
      // Alpha is the upper limit because the colours are premultiplied by it.
      return std::clamp<int>(channel + ((share * by + 32768) >> 16), 0, pixel.a);
    };
    pixel = {shift(pixel.r, red), shift(pixel.g, green), shift(pixel.b, blue), pixel.a};
  }
}

}  // namespace

std::string EncodeAtlas(const PictureInfo& info, const PictureLayers& full,
                        const PictureLayers& half) {
  // The order is that of AtlasEntry::blocks, by which ReadAtlasPixels picks them.
  const std::array blocks{Compress(full.base.pixels), Compress(full.masks),
                          Compress(half.base.pixels), Compress(half.masks)};
  AtlasEntry entry{.info = info};
  for (size_t i = 0; i < blocks.size(); ++i) entry.blocks[i].size = blocks[i].size();
  Writer index;
  Transfer(index, entry);
  return Assemble(index.bytes, blocks[0] + blocks[1] + blocks[2] + blocks[3]);
}

std::string JoinAtlases(const std::vector<std::string>& atlases) {
  std::string index, blocks;
  for (const std::string& atlas : atlases) {
    Reader reader{atlas};
    Header header;
    reader(header);
    // Indexes and blocks are gathered apart but in the same order: A with a and B with b become A,
    // B, a, b.
    index += reader.Take(header.indexSize);
    blocks += reader.rest;
  }
  return Assemble(index, blocks);
}

std::optional<std::vector<AtlasEntry>> ReadAtlasIndex(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  Header header;
  file.read(reinterpret_cast<char*>(&header), sizeof header);
  if (!file || header.magic != Header::kMagic || header.indexSize > kMaxIndexSize) return {};
  std::string index(header.indexSize, '\0');
  if (!file.read(index.data(), header.indexSize)) return {};

  std::vector<AtlasEntry> entries;
  // The blocks start right after the index. With an 8-byte header and an index of 100, the first
  // lies at 108, and if it takes 50 bytes the second lies at 158.
  uint64_t offset = sizeof header + header.indexSize;
  for (Reader reader{index}; !reader.rest.empty();) {
    AtlasEntry& entry = entries.emplace_back();
    Transfer(reader, entry);
    const auto [least, most] = std::minmax(entry.info.width, entry.info.height);
    // One bad entry voids the whole index, since the offsets of later entries depend on its sizes.
    if (reader.damaged || least <= 0 || most > kMaxSide) return {};
    for (AtlasEntry::Block& block : entry.blocks) {
      block.offset = offset;
      offset += block.size;
    }
  }
  return entries;
}

std::optional<Bitmap> ReadAtlasPixels(const std::string& path, const AtlasEntry& entry,
                                      Resolution resolution, const Dyes& dyes) {
  const int level = resolution == Resolution::Half ? 1 : 0;
  std::ifstream file(path, std::ios::binary);
  // Both sides are even, so the shift gives exactly the size of the halved picture.
  Bitmap bitmap(entry.info.width >> level, entry.info.height >> level);
  if (!ReadBlock(file, entry.blocks[2 * level], bitmap.pixels)) return {};
  if (dyes.Empty()) return bitmap;

  std::vector<uint8_t> masks(bitmap.pixels.size() * entry.info.dyes.size());
  if (!ReadBlock(file, entry.blocks[2 * level + 1], masks)) return {};
  const uint8_t* mask = masks.data();
  for (const Dyes::Dye& drawn : entry.info.dyes) {
    // The shift is from the colour this plane was drawn in, so planes that share a name each move
    // by their own difference. A dye that is not asked for keeps its default.
    if (const auto wanted = dyes.Find(drawn.name)) ShiftColors(bitmap, mask, *wanted - drawn.color);
    // The planes lie end to end in the order of the dyes, so unused ones have to be stepped over
    // too.
    mask += bitmap.pixels.size();
  }
  return bitmap;
}

}  // namespace quandrel
