#pragma once
// Streams for the sound tests, made from the game's own Ogg Vorbis data: whole, cut,
// flipped, with a codebook of no dimensions, or re-labelled as Opus.

#include <cstddef>
#include <cstdint>
#include <vector>

// A compiled-in resource's bytes; empty when there is none of that name.
std::vector<uint8_t> ResourceBytes(const char* name);
// Recomputes every page's checksum, as far as the bytes are whole pages.
void FixOggChecksums(std::vector<uint8_t>& stream);
// Where each whole page starts.
std::vector<size_t> OggPageStarts(const std::vector<uint8_t>& stream);
// The stream with its first codebook's dimension set to 0, checksums made good again.
std::vector<uint8_t> WithCodebookDimensionZero(std::vector<uint8_t> stream);
// An Ogg Opus stream with good checksums: the Opus header and tags pages, then the
// Vorbis stream's audio pages under the Opus serial number.
std::vector<uint8_t> OpusStreamFrom(const std::vector<uint8_t>& vorbis);
