// Scaffolding: to be written by its owner.
#include "game/game.h"

void Game::ScanShotContacts(Sprite& shot) { (void)shot; }
bool Game::ScanTeapotContacts(Sprite& teapot) { (void)teapot; return false; }
void Game::ShotHits(Sprite& shot, Sprite& target) { (void)shot; (void)target; }
bool Game::TeapotTouches(Sprite& teapot, Sprite& other) { (void)teapot; (void)other; return false; }
void Game::Explode(Sprite& sprite, int32_t lifeTicks, float pointSize) { (void)sprite; (void)lifeTicks; (void)pointSize; }
void Game::AwardPoints(Sprite& sprite) { (void)sprite; }
void Game::SpawnFragment(Sprite& parent, int32_t classId, int32_t headingOffset) { (void)parent; (void)classId; (void)headingOffset; }
