/*
 * Takes Ogg streams apart by page and builds altered ones for the sound tests. PageBytes measures
 * a page from its header, OggPageStarts walks a stream with it, and FixOggChecksums uses both. The
 * functions that change a stream call FixOggChecksums last, because a checksum covers the whole
 * page and later edits would spoil it.
 */
#include "tests/support/ogg_fixtures.h"

#include <cstring>

#include "platform/ogg_check.h"
#include "platform/resources.h"

namespace {

constexpr size_t kPageHeaderBytes = 27;
constexpr size_t kChecksumAt = 22;
constexpr size_t kSequenceAt = 18;
constexpr size_t kSerialAt = 14;

void Put32(std::vector<uint8_t>& bytes, size_t at, uint32_t value) {
  // Ogg stores numbers low byte first: 0x0B05 becomes 05 0B 00 00.
  for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<uint8_t>(value >> (8 * i));
}

size_t PageBytes(const std::vector<uint8_t>& stream, size_t at) {
  // Returns 0 unless a whole page starts here. The header length is checked before any byte is
  // read, and the segment table before it is summed.
  if (stream.size() - at < kPageHeaderBytes || std::memcmp(&stream[at], "OggS", 4) != 0) return 0;
  size_t segments = stream[at + 26];
  if (stream.size() - at < kPageHeaderBytes + segments) return 0;
  size_t body = 0;
  for (size_t s = 0; s < segments; ++s) body += stream[at + kPageHeaderBytes + s];
  // A page with one segment of 30 bytes measures 27 + 1 + 30 = 58.
  size_t bytes = kPageHeaderBytes + segments + body;
  return stream.size() - at >= bytes ? bytes : 0;
}

// One page of one packet (under 255 bytes), flags as given.
std::vector<uint8_t> Page(const std::vector<uint8_t>& packet, uint8_t flags, uint32_t sequence) {
  std::vector<uint8_t> page = {'O', 'g', 'g', 'S', 0, flags};
  // Zero fills the fields not set below, the checksum among them, which the caller must compute
  // afterwards.
  page.resize(kPageHeaderBytes + 1, 0);
  Put32(page, kSerialAt, 0x0B05);
  Put32(page, kSequenceAt, sequence);
  page[26] = 1;
  // One segment length holds the whole packet; 255 would mean that the packet goes on in another
  // segment.
  page[27] = static_cast<uint8_t>(packet.size());
  page.insert(page.end(), packet.begin(), packet.end());
  return page;
}

}  // namespace

std::vector<uint8_t> ResourceBytes(const char* name) {
  const uint8_t* data = nullptr;
  size_t size = 0;
  if (!FindRawResource(name, &data, &size)) return {};
  return std::vector<uint8_t>(data, data + size);
}

std::vector<size_t> OggPageStarts(const std::vector<uint8_t>& stream) {
  std::vector<size_t> starts;
  for (size_t at = 0, bytes = 0; at < stream.size(); at += bytes) {
    bytes = PageBytes(stream, at);
    // Stops at the first bytes that are not a whole page; a step of 0 would also loop for ever.
    if (bytes == 0) break;
    starts.push_back(at);
  }
  return starts;
}

void FixOggChecksums(std::vector<uint8_t>& stream) {
  for (size_t at : OggPageStarts(stream)) {
    Put32(stream, at + kChecksumAt, OggPageChecksum(&stream[at], PageBytes(stream, at)));
  }
}

// The setup header is "\x05vorbis", a codebook count byte, then the first codebook's
// sync pattern "BCV" and its 16-bit dimension.
std::vector<uint8_t> WithCodebookDimensionZero(std::vector<uint8_t> stream) {
  static const uint8_t kSetupTag[] = {5, 'v', 'o', 'r', 'b', 'i', 's'};
  // Byte at + 12 is the last one touched: 7 tag bytes, the count at 7, the pattern at 8 to 10 and
  // the dimension at 11 and 12.
  for (size_t at = 0; at + 13 <= stream.size(); ++at) {
    if (std::memcmp(&stream[at], kSetupTag, sizeof kSetupTag) == 0 &&
        std::memcmp(&stream[at + 8], "BCV", 3) == 0) {
      stream[at + 11] = 0;
      stream[at + 12] = 0;
      FixOggChecksums(stream);
      return stream;
    }
  }
  return {};
}

std::vector<uint8_t> OpusStreamFrom(const std::vector<uint8_t>& vorbis) {
  std::vector<uint8_t> head = {'O',  'p',  'u',  's',  'H', 'e', 'a', 'd', 1, 1,
                               0x38, 0x01, 0x80, 0xBB, 0,   0,   0,   0,   0};  // mono, 48 kHz
  std::vector<uint8_t> tags = {'O', 'p', 'u', 's', 'T', 'a', 'g', 's', 6, 0, 0,
                               0,   'v', 'o', 'r', 'p', 'l', 'n', 0,   0, 0, 0};
  // Flag 0x02 marks the first page of a stream.
  std::vector<uint8_t> opus = Page(head, 0x02, 0);
  std::vector<uint8_t> second = Page(tags, 0x00, 1);
  opus.insert(opus.end(), second.begin(), second.end());
  std::vector<size_t> starts = OggPageStarts(vorbis);
  uint32_t sequence = 2;
  // Vorbis pages 0 and 1 hold its headers; the rest is audio.
  for (size_t i = 2; i < starts.size(); ++i) {
    size_t at = opus.size();
    opus.insert(opus.end(), vorbis.begin() + starts[i],
                vorbis.begin() + starts[i] + PageBytes(vorbis, starts[i]));
    // Copied pages need the serial number of the two header pages and must carry on their
    // numbering, from 2. Their other header fields stay as they were.
    Put32(opus, at + kSerialAt, 0x0B05);
    Put32(opus, at + kSequenceAt, sequence++);
  }
  FixOggChecksums(opus);
  return opus;
}
