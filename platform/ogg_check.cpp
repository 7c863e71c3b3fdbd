/*
 * Decides whether a buffer holds one intact Ogg stream that opens with well-formed Vorbis headers,
 * without decoding audio. The page walk comes first: it verifies the framing and checksum of the
 * pages and copies out the first three packets, since a packet may span several pages. The header
 * checks then run on those copies, the setup packet through a bit reader. The first failure
 * decides the verdict, so a header is judged only once the pages have passed.
 */
#include "platform/ogg_check.h"

#include <array>
#include <cstring>
#include <vector>

namespace {

// ---- Ogg pages
constexpr size_t kPageHeaderBytes = 27;
constexpr size_t kVersionAt = 4;
constexpr size_t kFlagsAt = 5;
constexpr size_t kSerialAt = 14;
constexpr size_t kSequenceAt = 18;
constexpr size_t kChecksumAt = 22;
constexpr size_t kSegmentCountAt = 26;
constexpr uint8_t kFlagContinued = 0x01;
constexpr uint8_t kFlagBeginsStream = 0x02;
constexpr uint8_t kFlagEndsStream = 0x04;
constexpr uint8_t kKnownFlags = kFlagContinued | kFlagBeginsStream | kFlagEndsStream;
constexpr uint8_t kFullSegment = 255;  // a lacing value that says the packet goes on
constexpr uint32_t kChecksumPolynomial = 0x04C11DB7;

// ---- Vorbis headers
constexpr size_t kIdentificationBytes = 30;
constexpr uint8_t kIdentificationType = 1;
constexpr uint8_t kCommentType = 3;
constexpr uint8_t kSetupType = 5;
constexpr size_t kHeaderTagBytes = 7;      // the type byte and "vorbis"
constexpr int kSmallestBlockExponent = 6;  // 64 samples
constexpr int kLargestBlockExponent = 13;  // 8192 samples
constexpr int kHeaderPackets = 3;

// ---- Codebooks
constexpr uint32_t kCodebookSync = 0x564342;
constexpr int kLookupNone = 0;
constexpr int kLookupLattice = 1;
constexpr int kLookupTabulated = 2;

using ChecksumTable = std::array<uint32_t, 256>;

// Entry i is what byte i leaves after eight shift-and-xor rounds, top bit first. Entry 1 reaches
// the top bit after seven shifts, so the eighth yields the polynomial itself.
constexpr ChecksumTable MakeChecksumTable() {
  ChecksumTable table = {};
  for (uint32_t i = 0; i < 256; ++i) {
    uint32_t r = i << 24;
    for (int bit = 0; bit < 8; ++bit) {
      r = (r & 0x80000000u) != 0 ? (r << 1) ^ kChecksumPolynomial : r << 1;
    }
    table[i] = r;
  }
  return table;
}
constexpr ChecksumTable kChecksumTable = MakeChecksumTable();

uint32_t ReadLittle32(const uint8_t* bytes) {
  return static_cast<uint32_t>(bytes[0]) | static_cast<uint32_t>(bytes[1]) << 8 |
         static_cast<uint32_t>(bytes[2]) << 16 | static_cast<uint32_t>(bytes[3]) << 24;
}

// Vorbis packs its fields least significant bit first.
class BitReader {
 public:
  BitReader(const uint8_t* bytes, size_t size) : bytes_(bytes), bits_(size * 8) {}
  // Up to 32 bits; false once the packet has run out.
  bool Read(int count, uint32_t* value) {
    // position_ never passes bits_, so the subtraction cannot wrap. A failed read moves nothing
    // and leaves the caller's value as it was.
    if (count < 0 || count > 32 || bits_ - position_ < static_cast<size_t>(count)) return false;
    uint32_t result = 0;
    for (int i = 0; i < count; ++i, ++position_) {
      uint32_t bit = (bytes_[position_ / 8] >> (position_ % 8)) & 1u;
      result |= bit << i;
    }
    *value = result;
    return true;
  }
  // Skips count bits; false when fewer are left.
  bool Skip(uint64_t count) {
    if (bits_ - position_ < count) return false;
    position_ += static_cast<size_t>(count);
    return true;
  }

 private:
  const uint8_t* bytes_;
  size_t bits_;
  size_t position_ = 0;
};

// The number of bits needed to write value (0 for 0).
int BitLength(uint32_t value) {
  int bits = 0;
  while (value != 0) {
    ++bits;
    value >>= 1;
  }
  return bits;
}

// The largest r with r to the power dimensions no more than entries (dimensions >= 1).
uint64_t LatticeValues(uint32_t entries, uint32_t dimensions) {
  auto fits = [&](uint64_t r) {
    if (r <= 1) return r <= entries;  // powers of 0 and 1 stay put
    uint64_t product = 1;
    for (uint32_t d = 0; d < dimensions; ++d) {
      product *= r;
      if (product > entries) return false;
    }
    return true;
  };
  // Binary search: for 81 entries and 4 dimensions it ends at 3, since 3 to the 4th is 81 and 4 to
  // the 4th is 256. The middle is rounded up because with low 2 and high 3, rounding down would
  // try 2 for ever.
  uint64_t low = 0, high = entries;  // fits(low) always holds
  while (low < high) {
    uint64_t middle = (low + high + 1) / 2;
    if (fits(middle)) {
      low = middle;
    } else {
      high = middle - 1;
    }
  }
  return low;
}

// The codeword lengths of one codebook: read and dropped.
bool SkipCodewordLengths(BitReader& bits, uint32_t entries) {
  uint32_t ordered = 0;
  if (!bits.Read(1, &ordered)) return false;
  if (ordered == 0) {
    uint32_t sparse = 0;
    if (!bits.Read(1, &sparse)) return false;
    for (uint32_t i = 0; i < entries; ++i) {
      uint32_t used = 1;
      // In a sparse book an unused entry is a single 0 bit with no length after it; otherwise each
      // entry carries a 5-bit length.
      if (sparse != 0 && !bits.Read(1, &used)) return false;
      if (used != 0 && !bits.Skip(5)) return false;
    }
    return true;
  }
  if (!bits.Skip(5)) return false;  // the first length
  uint32_t entry = 0;
  while (entry < entries) {
    uint32_t run = 0;
    // The width of a run shrinks with the entries left: 8 left take 4 bits, and after a run of 5
    // the 3 left take 2. A run of 0 is accepted but still uses up at least one bit, so the loop
    // ends at the latest when the packet does.
    if (!bits.Read(BitLength(entries - entry), &run) || run > entries - entry) return false;
    entry += run;
  }
  return true;
}

// One codebook of the setup header: the sync pattern, its shape, its codeword lengths
// and its lookup table, all inside the packet.
bool CheckCodebook(BitReader& bits) {
  uint32_t sync = 0, dimensions = 0, entries = 0;
  if (!bits.Read(24, &sync) || sync != kCodebookSync) return false;
  if (!bits.Read(16, &dimensions) || !bits.Read(24, &entries)) return false;
  if (dimensions == 0) return false;
  if (!SkipCodewordLengths(bits, entries)) return false;
  uint32_t lookup = 0;
  if (!bits.Read(4, &lookup)) return false;
  if (lookup == kLookupNone) return true;
  if (lookup != kLookupLattice && lookup != kLookupTabulated) return false;
  uint32_t valueBits = 0, sequence = 0;
  if (!bits.Skip(64) || !bits.Read(4, &valueBits) || !bits.Read(1, &sequence)) return false;
  // A lattice stores one short list of values shared by the dimensions, a tabulated lookup one
  // value per entry and dimension: 81 entries of 4 dimensions take 3 values or 324. The cast keeps
  // the product from wrapping at 32 bits.
  uint64_t values = lookup == kLookupLattice ? LatticeValues(entries, dimensions)
                                             : static_cast<uint64_t>(entries) * dimensions;
  return bits.Skip(values * (valueBits + 1));
}

bool HasHeaderTag(const std::vector<uint8_t>& packet, uint8_t type) {
  return packet.size() >= kHeaderTagBytes && packet[0] == type &&
         std::memcmp(packet.data() + 1, "vorbis", 6) == 0;
}

bool CheckIdentification(const std::vector<uint8_t>& packet) {
  if (packet.size() != kIdentificationBytes || !HasHeaderTag(packet, kIdentificationType)) {
    return false;
  }
  const uint8_t* p = packet.data();
  uint32_t version = ReadLittle32(p + 7);
  uint8_t channels = p[11];
  uint32_t rate = ReadLittle32(p + 12);
  // One byte holds both block sizes as powers of two: 0xB8 is a short block of 2 to the 8th, 256
  // samples, and a long one of 2 to the 11th, 2048.
  int shortBlock = p[28] & 0x0F;
  int longBlock = p[28] >> 4;
  bool framing = (p[29] & 1) != 0;
  return version == 0 && channels > 0 && rate > 0 && shortBlock >= kSmallestBlockExponent &&
         longBlock <= kLargestBlockExponent && shortBlock <= longBlock && framing;
}

bool CheckSetup(const std::vector<uint8_t>& packet) {
  if (!HasHeaderTag(packet, kSetupType)) return false;
  BitReader bits(packet.data() + kHeaderTagBytes, packet.size() - kHeaderTagBytes);
  uint32_t codebooks = 0;
  if (!bits.Read(8, &codebooks)) return false;
  // The field holds the count less one, hence <=: 0 means one codebook. Codebooks carry no stored
  // length, so each must be parsed to its exact end for the next to be found.
  for (uint32_t i = 0; i <= codebooks; ++i) {
    if (!CheckCodebook(bits)) return false;
  }
  return true;
}

// Walks the pages and gathers the three header packets.
struct PageWalk {
  OggVerdict verdict = OggVerdict::VorbisStream;
  std::vector<uint8_t> headers[kHeaderPackets];
  // Counts every packet finished, audio included; while below three it is also the index of the
  // header being filled.
  int packetsDone = 0;
  bool firstPageHeldOnePacket = false;
};

OggVerdict WalkPages(const uint8_t* data, size_t size, PageWalk& walk) {
  size_t at = 0;
  uint32_t serial = 0;
  uint32_t sequence = 0;
  bool packetOpen = false;  // the last page ended inside a packet
  bool ended = false;
  while (at < size) {
    if (ended) return OggVerdict::DamagedPage;  // bytes after the last page
    const uint8_t* page = data + at;
    size_t left = size - at;
    if (left < 4 || std::memcmp(page, "OggS", 4) != 0) return OggVerdict::NotOgg;
    if (left < kPageHeaderBytes) return OggVerdict::DamagedPage;
    if (page[kVersionAt] != 0) return OggVerdict::NotOgg;
    size_t segments = page[kSegmentCountAt];
    if (left < kPageHeaderBytes + segments) return OggVerdict::DamagedPage;
    const uint8_t* lacing = page + kPageHeaderBytes;
    size_t body = 0;
    for (size_t s = 0; s < segments; ++s) body += lacing[s];
    size_t pageBytes = kPageHeaderBytes + segments + body;
    if (left < pageBytes) return OggVerdict::DamagedPage;
    if (OggPageChecksum(page, pageBytes) != ReadLittle32(page + kChecksumAt)) {
      return OggVerdict::DamagedPage;
    }
    uint8_t flags = page[kFlagsAt];
    bool first = at == 0;
    if (first) serial = ReadLittle32(page + kSerialAt);
    // The begin flag belongs on the first page and no other, the continued flag exactly where the
    // page before left a packet open, and the sequence numbers run 0, 1, 2 under one serial. A
    // second stream, interleaved or appended, is therefore refused.
    if ((flags & ~kKnownFlags) != 0 || ((flags & kFlagBeginsStream) != 0) != first ||
        ((flags & kFlagContinued) != 0) != packetOpen || ReadLittle32(page + kSerialAt) != serial ||
        ReadLittle32(page + kSequenceAt) != sequence) {
      return OggVerdict::DamagedPage;
    }
    ended = (flags & kFlagEndsStream) != 0;
    const uint8_t* bytes = lacing + segments;
    // A packet ends at the first lacing value below 255: 600 bytes are 255, 255, 90, and 510 bytes
    // are 255, 255, 0, where the 0 adds nothing but closes the packet. A page of no segments
    // leaves packetOpen as it was.
    for (size_t s = 0; s < segments; ++s) {
      if (walk.packetsDone < kHeaderPackets) {
        std::vector<uint8_t>& packet = walk.headers[walk.packetsDone];
        packet.insert(packet.end(), bytes, bytes + lacing[s]);
      }
      bytes += lacing[s];
      packetOpen = lacing[s] == kFullSegment;
      if (!packetOpen) ++walk.packetsDone;
    }
    if (first) walk.firstPageHeldOnePacket = walk.packetsDone == 1 && !packetOpen;
    at += pageBytes;
    ++sequence;
  }
  if (!ended || packetOpen) return OggVerdict::DamagedPage;
  return OggVerdict::VorbisStream;
}

}  // namespace

uint32_t OggPageChecksum(const uint8_t* page, size_t size) {
  uint32_t crc = 0;
  for (size_t i = 0; i < size; ++i) {
    // The checksum's own four bytes count as 0, because the stored value is computed with that
    // field blank.
    uint8_t byte = i >= kChecksumAt && i < kChecksumAt + 4 ? 0 : page[i];
    crc = (crc << 8) ^ kChecksumTable[((crc >> 24) ^ byte) & 0xFF];
  }
  return crc;
}

OggVerdict CheckOggVorbis(const uint8_t* data, size_t size) {
  if (data == nullptr || size == 0) return OggVerdict::NotOgg;
  PageWalk walk;
  OggVerdict pages = WalkPages(data, size, walk);
  if (pages != OggVerdict::VorbisStream) return pages;
  // Tested before the identification's fields, so that an intact Ogg stream of another codec is
  // told apart from a Vorbis one with a bad first header.
  if (!HasHeaderTag(walk.headers[0], kIdentificationType)) return OggVerdict::NotVorbis;
  if (!walk.firstPageHeldOnePacket || !CheckIdentification(walk.headers[0])) {
    return OggVerdict::BadIdentification;
  }
  if (walk.packetsDone < kHeaderPackets || !HasHeaderTag(walk.headers[1], kCommentType) ||
      !CheckSetup(walk.headers[2])) {
    return OggVerdict::BadHeaders;
  }
  return OggVerdict::VorbisStream;
}
