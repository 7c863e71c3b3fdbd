// Scaffolding: to be written by its owner.
#include "game/game.h"
#include "render/popups.h"

PopupText popups[kPopupCapacity];
void Game::AddPopup(float x, float y, const char* text, int32_t flags) { (void)x; (void)y; (void)text; (void)flags; }
void Game::AddScorePopup(const Sprite& sprite) { (void)sprite; }
void Game::UpdatePopups() {}
void Game::DrawPopups() {}
