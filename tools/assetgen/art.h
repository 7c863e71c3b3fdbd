#pragma once
// The generator's drawings: one function per image of the game. Each draws onto a
// canvas of the image's size; main.cpp writes them out.

#include "tools/assetgen/font.h"
#include "tools/assetgen/image_io.h"

// Sheet geometry, as the game's texture table has it.
constexpr int kSheet32Cell = 32;
constexpr int kSheet48Cell = 48;
constexpr int kSheet64Cell = 64;
constexpr int kTeapotCell = 64;
constexpr int kDigitPitch = 60;

void DrawSprites32(Canvas& canvas, const GameFont& font);
void DrawSprites48(Canvas& canvas, const GameFont& font);
void DrawSprites64(Canvas& canvas);
void DrawTeapots(Canvas& canvas);
void DrawScoreNumbers(Canvas& canvas, const GameFont& font);
void DrawLogo(Canvas& canvas, const GameFont& font);
void DrawCompany(Canvas& canvas, const GameFont& font);
void DrawRadar(Canvas& canvas);
void DrawClouds(Canvas& canvas);

// Shared pieces drawn on more than one sheet (origin at the object's centre).
void DrawWhisk(cairo_t* cr, double length, double width, double spinPhase);
void DrawPuffCloud(cairo_t* cr, double radius, double alpha);
// The soft halo with glints behind every pick-up.
void DrawGoodieGlow(cairo_t* cr, double radius);
// The player's teapot in side view, spout toward +x, lid up, with the thrust flame of
// thrustLevel (0 none, 1..3), in a 64 px cell's units.
void DrawTeapotBody(cairo_t* cr, int thrustLevel);

// The desktop icons, data/icons/vorplen-<size>.png at every size of kIconSizesPx.
constexpr int kIconSizesPx[] = {16, 32, 48, 64, 128, 256};
bool WriteIcons(const std::string& iconDir);
