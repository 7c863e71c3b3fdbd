#pragma once
// The gate in front of the sound decoder: bytes reach it only when they are one whole
// Ogg Vorbis stream. Plain byte arithmetic, no library and no allocation beyond the
// setup header's copy; safe on any thread and on any bytes.
//
// A stream passes when:
// - it is a run of whole Ogg pages from its first byte to its last, each with the "OggS"
//   capture pattern, version 0, its own checksum, one serial number, page numbers
//   counting from 0, the first page beginning the stream and only the last ending it,
//   and every page's "continued" flag agreeing with the page before;
// - its first page holds the Vorbis identification header alone: packet type 1,
//   "vorbis", version 0, at least one channel, a rate above 0, block sizes of 64 to
//   8192 samples with the short one no longer than the long one, and the framing bit;
// - the next two packets are the comment (3) and setup (5) headers, and every codebook
//   of the setup has a sync pattern, at least one dimension and lengths and a lookup
//   table that fit the packet.

#include <cstddef>
#include <cstdint>

enum class OggVerdict {
  VorbisStream,  // passes
  NotOgg,        // no capture pattern where a page must start, or a wrong version
  DamagedPage,   // a page cut short, a checksum that fails, or pages out of order
  NotVorbis,     // an Ogg stream of something else (Opus, FLAC, ...)
  BadIdentification,
  BadHeaders,  // the comment or setup header missing or malformed
};

OggVerdict CheckOggVorbis(const uint8_t* data, size_t size);

// The Ogg checksum of a page: CRC-32 with polynomial 0x04C11DB7, MSB first, no
// reflection, no final inversion, computed with the page's checksum field as zeros.
uint32_t OggPageChecksum(const uint8_t* page, size_t size);
