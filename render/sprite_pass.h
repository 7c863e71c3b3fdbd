#pragma once
// The world's sprites drawn as one pass: each sprite queued in the order it is to be
// drawn, then the whole queue drawn with the sprite state set once, each sheet bound
// once and its quads handed over together. A sprite whose drawn copy lies outside the
// view is dropped at once. Sprites of different sheets are reordered only where their
// squares cannot overlap, so the picture is the one drawing them one by one in order
// would make.

#include "render/layout_log.h"

class Game;
struct Sprite;

// Empties the queue and takes the view the pass is drawn in (camera, roll and extents).
void BeginSpritePass(const Game& game);
// Adds a sprite where smooth motion draws it (render/motion_blend.h), at the copy
// nearest the camera, its alpha scaled by the fade; nothing for a hidden or imageless
// sprite or one out of view. A full queue is drawn and emptied first.
void QueueSprite(const Game& game, const Sprite& sprite);
// QueueSprite, and the layout notes the square where it is drawn (render/layout_log.h).
void QueueNotedSprite(const Game& game, const Sprite& sprite, LayoutKind kind, const char* label);
// Draws what is queued, in the current world view, and empties the queue. Leaves
// blending and texturing off and the depth test on.
void EndSpritePass(const Game& game);
