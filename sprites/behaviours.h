#pragma once
// The behaviour functions of the class table, by family. Each family's functions live
// in the file named beside it; each gets the Game it runs in and its sprite.

#include "sprites/sprite.h"

class Game;

// sprites/motion.cpp
void MoveAndAnimate(Game& game, Sprite& sprite);

// sprites/teapot.cpp: the waiting ship, the teapot and its shield
void WaitForShip(Game& game, Sprite& sprite);
void MoveTeapot(Game& game, Sprite& sprite);
void LaunchTeapot(Game& game, Sprite& sprite);
void HitTeapot(Game& game, Sprite& sprite, bool byShot);
void MoveShield(Game& game, Sprite& sprite);

// sprites/shots.cpp
void MoveShot(Game& game, Sprite& sprite);
void MovePuffShot(Game& game, Sprite& sprite);
void LaunchPlayerShot(Game& game, Sprite& sprite);
void LaunchEnemyShot(Game& game, Sprite& sprite);

// sprites/contacts.cpp: what every struck sprite may do
void HitInvulnerable(Game& game, Sprite& sprite, bool byShot);

// sprites/drifters.cpp: the drifting small enemies, and how they explode or split
void MoveRocking(Game& game, Sprite& sprite);
void LaunchFace(Game& game, Sprite& sprite);
void MoveSpinning(Game& game, Sprite& sprite);
void LaunchRandomAngle(Game& game, Sprite& sprite);
void LaunchRandomFrame(Game& game, Sprite& sprite);
void HitPlain(Game& game, Sprite& sprite, bool byShot);
void HitFace(Game& game, Sprite& sprite, bool byShot);
void HitAsterisk(Game& game, Sprite& sprite, bool byShot);
void HitCaffeineMolecule(Game& game, Sprite& sprite, bool byShot);
void HitCup(Game& game, Sprite& sprite, bool byShot);

// sprites/aimers.cpp: the enemies that aim at the ship, and armour
void LaunchEnemy(Game& game, Sprite& sprite);
void MoveSaucer(Game& game, Sprite& sprite);
void MovePercolator(Game& game, Sprite& sprite);
void LaunchSugarCube(Game& game, Sprite& sprite);
void MoveSugarCube(Game& game, Sprite& sprite);
void LaunchCroissant(Game& game, Sprite& sprite);
void MoveCroissant(Game& game, Sprite& sprite);
void HitArmoured(Game& game, Sprite& sprite, bool byShot);

// sprites/toaster_muffins.cpp
void LaunchToaster(Game& game, Sprite& sprite);
void MoveToaster(Game& game, Sprite& sprite);
void MovePoppingMuffin(Game& game, Sprite& sprite);
void MoveMuffin(Game& game, Sprite& sprite);

// sprites/mixer_beaters.cpp
void LaunchMixer(Game& game, Sprite& sprite);
void MoveMixer(Game& game, Sprite& sprite);
void MoveBeater(Game& game, Sprite& sprite);
// One beater at (x, y), flying off down (variant 0) or down-left (variant 1); null
// when the pool is full or the variant is unknown.
Sprite* SpawnBeater(Game& game, float x, float y, int32_t variant);

// sprites/pickups.cpp
void MovePickup(Game& game, Sprite& sprite);
void MovePuffPickup(Game& game, Sprite& sprite);
void HitPickup(Game& game, Sprite& sprite, bool byShot);

// sprites/debris.cpp: explosion debris and the gong shake
void MoveDebris(Game& game, Sprite& sprite);
void LaunchExplosion(Game& game, Sprite& sprite);
void LaunchShockwave(Game& game, Sprite& sprite);
void MoveGongShake(Game& game, Sprite& sprite);
void LaunchGongShake(Game& game, Sprite& sprite);

// game/odometer.cpp
void LaunchScoreDigit(Game& game, Sprite& sprite);
