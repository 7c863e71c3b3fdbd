#pragma once
// The behaviour functions of the class table, by family. Each family's functions live
// in the file named beside it; they receive only the sprite and reach the game
// through theGame.

#include "sprites/sprite.h"

// sprites/motion.cpp
void MoveAndAnimate(Sprite& sprite);

// sprites/teapot.cpp: the waiting ship, the teapot and its shield
void WaitForShip(Sprite& sprite);
void MoveTeapot(Sprite& sprite);
void LaunchTeapot(Sprite& sprite);
void HitTeapot(Sprite& sprite, bool byShot);
void MoveShield(Sprite& sprite);

// sprites/shots.cpp
void MoveShot(Sprite& sprite);
void MovePuffShot(Sprite& sprite);
void LaunchPlayerShot(Sprite& sprite);
void LaunchEnemyShot(Sprite& sprite);

// sprites/contacts.cpp: what every struck sprite may do
void HitInvulnerable(Sprite& sprite, bool byShot);

// sprites/drifters.cpp: the drifting small enemies, and how they explode or split
void MoveRocking(Sprite& sprite);
void LaunchFace(Sprite& sprite);
void MoveSpinning(Sprite& sprite);
void LaunchRandomAngle(Sprite& sprite);
void LaunchRandomFrame(Sprite& sprite);
void KillDrifter(Sprite& sprite);
void HitPlain(Sprite& sprite, bool byShot);
void HitFace(Sprite& sprite, bool byShot);
void HitAsterisk(Sprite& sprite, bool byShot);
void HitCaffeineMolecule(Sprite& sprite, bool byShot);
void HitCup(Sprite& sprite, bool byShot);

// sprites/aimers.cpp: the enemies that aim at the ship, and armour
void LaunchEnemy(Sprite& sprite);
void MoveSaucer(Sprite& sprite);
void MovePercolator(Sprite& sprite);
void LaunchSugarCube(Sprite& sprite);
void MoveSugarCube(Sprite& sprite);
void LaunchCroissant(Sprite& sprite);
void MoveCroissant(Sprite& sprite);
void HitArmoured(Sprite& sprite, bool byShot);

// sprites/toaster_muffins.cpp
void LaunchToaster(Sprite& sprite);
void MoveToaster(Sprite& sprite);
void KillToaster(Sprite& sprite);
void MovePoppingMuffin(Sprite& sprite);
void MoveMuffin(Sprite& sprite);

// sprites/mixer_beaters.cpp
void LaunchMixer(Sprite& sprite);
void MoveMixer(Sprite& sprite);
void KillMixer(Sprite& sprite);
void MoveBeater(Sprite& sprite);
// One beater at (x, y), flying off down (variant 0) or down-left (variant 1); null
// when the pool is full or the variant is unknown.
Sprite* SpawnBeater(float x, float y, int32_t variant);

// sprites/pickups.cpp
void MovePickup(Sprite& sprite);
void MovePuffPickup(Sprite& sprite);
void HitPickup(Sprite& sprite, bool byShot);

// sprites/debris.cpp: explosion debris and the gong shake
void MoveDebris(Sprite& sprite);
void LaunchExplosion(Sprite& sprite);
void LaunchShockwave(Sprite& sprite);
void MoveGongShake(Sprite& sprite);
void LaunchGongShake(Sprite& sprite);

// game/odometer.cpp
void LaunchScoreDigit(Sprite& sprite);
