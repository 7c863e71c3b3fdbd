#pragma once
// The contact sheet of all generated images (docs/art.png).

#include <string>

#include "tools/assetgen/font.h"

// Reads the images back from dataDir and lays them out, numbered, into one PNG.
bool WriteContactSheet(const GameFont& font, const std::string& dataDir, const std::string& path);
