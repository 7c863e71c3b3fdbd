#pragma once
// The picture last presented in the current GL context, written as a PNG file.

#include "replay/script_text.h"

// Reads width x height pixels of the front buffer (what the last swap presented).
bool WriteScreenshot(const char* path, int width, int height, ScriptError& error);
