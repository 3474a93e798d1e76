/*
 * Turns whole sounds into Ogg Vorbis bytes in memory and back. To encode, blocks of samples become
 * packets and packets become pages, which are appended to one string; a last, empty block brings
 * out what the encoder still holds. To decode, the library pulls bytes from a view through a
 * callback, and the samples are gathered by channel.
 */
#include "bake/sound/ogg.h"

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisenc.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <stdexcept>

namespace quandrel::bake {
namespace {

constexpr float kQuality = 0.3f;
constexpr size_t kBlock = 4096;

class Encoder {
 public:
  explicit Encoder(size_t channels) {
    vorbis_info_init(&_info);
    vorbis_encode_init_vbr(&_info, channels, kSampleRate, kQuality);
    vorbis_analysis_init(&_state, &_info);
    vorbis_block_init(&_state, &_block);
    // The serial number is fixed, since a random one would make the bytes differ from run to run.
    ogg_stream_init(&_stream, 1);

    vorbis_comment noComment{};
    ogg_packet headers[3];
    vorbis_analysis_headerout(&_state, &noComment, &headers[0], &headers[1], &headers[2]);
    for (ogg_packet& header : headers) ogg_stream_packetin(&_stream, &header);
    // Vorbis wants the sound to begin on a new page, so the headers are flushed out rather than
    // left to share one.
    TakePages(ogg_stream_flush);
  }

  // The library's structs point to one another, so a copy would share memory that both destructors
  // free.
  Encoder(const Encoder&) = delete;

  ~Encoder() {
    ogg_stream_clear(&_stream);
    vorbis_block_clear(&_block);
    vorbis_dsp_clear(&_state);
    vorbis_info_clear(&_info);
  }

  // A count of 0 ends the sound.
  void Write(const std::vector<Samples>& channels, size_t start, size_t count) {
    float** buffers = vorbis_analysis_buffer(&_state, kBlock);
    for (size_t i = 0; i < channels.size(); ++i) {
      std::copy_n(channels[i].begin() + start, count, buffers[i]);
    }
    vorbis_analysis_wrote(&_state, count);
    // The encoder holds samples back until it has enough for a block, so one call may give no
    // packet or several.
    for (ogg_packet packet; vorbis_analysis_blockout(&_state, &_block) == 1;) {
      vorbis_analysis(&_block, &packet);
      ogg_stream_packetin(&_stream, &packet);
      TakePages(ogg_stream_pageout);
    }
  }

  const std::string& Bytes() const { return _bytes; }

 private:
  void TakePages(int (*nextPage)(ogg_stream_state*, ogg_page*)) {
    for (ogg_page page; nextPage(&_stream, &page);) {
      // A page points into the stream's own memory, so it is copied before the next call can reuse
      // that.
      _bytes.append(page.header, page.header + page.header_len);
      _bytes.append(page.body, page.body + page.body_len);
    }
  }

  vorbis_info _info;
  vorbis_dsp_state _state;
  vorbis_block _block;
  ogg_stream_state _stream;
  std::string _bytes;
};

size_t ReadFromView(void* buffer, size_t size, size_t count, void* view) {
  auto& rest = *static_cast<std::string_view*>(view);
  const size_t copied = rest.copy(static_cast<char*>(buffer), size * count);
  rest.remove_prefix(copied);
  // Counts items as fread does; 0 tells the library that the data has ended.
  return copied / size;
}

}  // namespace

std::string EncodeOgg(const std::vector<Samples>& channels) {
  Encoder encoder(channels.size());
  const size_t length = channels.front().size();
  // The other channels must be at least as long as the first. A length of 10000 goes in as 4096,
  // 4096 and 1808.
  for (size_t start = 0; start < length; start += kBlock) {
    encoder.Write(channels, start, std::min(kBlock, length - start));
  }
  encoder.Write(channels, length, 0);
  return encoder.Bytes();
}

std::vector<Samples> DecodeOgg(std::string_view bytes) {
  OggVorbis_File file;
  // With no seek callback the library reads straight through, and `bytes` itself shrinks as it
  // does.
  if (ov_open_callbacks(&bytes, &file, nullptr, 0, {.read_func = ReadFromView}) != 0) {
    throw std::runtime_error("not Ogg Vorbis");
  }
  std::vector<Samples> channels(ov_info(&file, -1)->channels);
  float** buffers = nullptr;
  for (long count; (count = ov_read_float(&file, &buffers, kBlock, nullptr)) > 0;) {
    for (size_t i = 0; i < channels.size(); ++i) {
      channels[i].insert(channels[i].end(), buffers[i], buffers[i] + count);
    }
  }
  ov_clear(&file);
  return channels;
}

std::string OggVersion() { return vorbis_version_string(); }

}  // namespace quandrel::bake
