// Scaffolding: to be written by its owner.
#include "game/game.h"
#include "render/view.h"

CameraTween cameraTween = {};
void Game::UpdateViewExtents() {}
void Game::BeginWorldView() {}
void Game::ApplyCamera() {}
void Game::BeginHudView() {}
void Game::EndView() {}
void Game::CenterCameraOn(float& posX, float& posY) { (void)posX; (void)posY; }
void Game::StartCameraTween(float rollTo, float vwTo, float fadeTo, float duration) { (void)rollTo; (void)vwTo; (void)fadeTo; (void)duration; }
void Game::AdvanceCameraTween() {}
void Game::BuildDirectionTable() {}
