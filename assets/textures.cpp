// Scaffolding: to be written by its owner.
#include "assets/textures.h"
#include "game/game.h"

const TextureResource textureResources[kTextureCount] = {{"PNG_LOGO", 0}, {"PNG_COMPANY", 0}, {"PNG_SPRITES32", 32}, {"PNG_SPRITES48", 48}, {"PNG_SPRITES64", 64}, {"PNG_TEAPOTS", 64}, {"PNG_SCORENUMBERS", 60}, {"PNG_RADAR", 0}, {"PNG_CLOUDS", 0}, {"PNG_COMIC52", 0}};
void Game::LoadTextures() {}
void Game::ReleaseTextures() {}
bool Game::LoadPngTexture(TextureEntry& entry, const char* name) { (void)entry; (void)name; return false; }
bool Game::UploadTexture(TextureEntry& entry) { (void)entry; return true; }
