// Scaffolding: to be written by its owner.
#include "effects/starfield.h"
#include "game/game.h"

// A background effect whose setup, drawing, scrolling and stepping change nothing.
Starfield::Starfield(Game& g) : BackgroundEffect(g), brightStars(), warmStars(), dimStars() {}
void Starfield::Setup() {}
void Starfield::Draw() {}
void Starfield::Scroll(float dx, float dy) { (void)dx; (void)dy; }
void Starfield::Step() {}
// Only kind 0 allocates an effect; callers must expect null for others, such as 1.
BackgroundEffect* MakeBackgroundEffect(int32_t kind, Game& game) { return kind == 0 ? new Starfield(game) : nullptr; }
