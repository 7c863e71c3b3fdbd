// What a struck sprite does: plain drifters explode, the splitting drifters break
// into fragments, armoured enemies count their hits, the shield and the toaster shrug
// shots off, and pick-ups are lost to shots or collected by the ship.

#include <cstdint>

#include "assets/sound_bank.h"
#include "game/game.h"
#include "sprites/behaviours.h"

namespace {

constexpr int32_t kSmallShatterTicks = 25;
constexpr int32_t kArmouredShatterTicks = 40;
constexpr float kShatterPointSize = 2.0f;
constexpr float kSplitShatterPointSize = 1.5f;

struct Fragment {
  int32_t classId;
  int32_t headingOffset;
};

constexpr int kMaxFragments = 3;

// How a splitting drifter breaks up, and what it sounds like.
struct SplitRule {
  int32_t fragmentCount;
  Fragment fragments[kMaxFragments];
  SoundId sound;
};

constexpr SplitRule kFaceSplit = {
    3, {{SmallFace, -2}, {SmallFace, 0}, {SmallFace, 2}}, SND_PavOuch};
constexpr SplitRule kAsteriskSplit = {
    2, {{AsteriskBitA, -2}, {AsteriskBitB, 2}, {0, 0}}, SND_BreakRings};
constexpr SplitRule kMoleculeSplit = {
    3, {{RedRing, -2}, {GreenRing, 0}, {BlueRing, 2}}, SND_BreakRings};
constexpr SplitRule kCupSplit = {
    3, {{Teacup, -2}, {SmallCup, 0}, {Teacup, 2}}, SND_BreakRings};

// The picture shatters, the fragments fly off, a shot earns the points, the parent
// goes. Rammed by the shielded ship it still splits, for nothing.
void Split(Sprite& sprite, bool byShot, const SplitRule& rule) {
  Game& game = *theGame;
  game.ShatterSprite(sprite, kSmallShatterTicks, kSplitShatterPointSize);
  for (int i = 0; i < rule.fragmentCount; ++i) {
    game.SpawnFragment(sprite, rule.fragments[i].classId, rule.fragments[i].headingOffset);
  }
  if (byShot) game.AwardPoints(sprite);
  game.KillSprite(sprite);
  PlaySfx(rule.sound);
}

}  // namespace

void HitPlain(Sprite& sprite, bool byShot) {
  if (byShot) theGame->AwardPoints(sprite);
  theGame->Explode(sprite, kSmallShatterTicks, kShatterPointSize);
}

void HitFace(Sprite& sprite, bool byShot) { Split(sprite, byShot, kFaceSplit); }
void HitAsterisk(Sprite& sprite, bool byShot) { Split(sprite, byShot, kAsteriskSplit); }
void HitCaffeineMolecule(Sprite& sprite, bool byShot) { Split(sprite, byShot, kMoleculeSplit); }
void HitCup(Sprite& sprite, bool byShot) { Split(sprite, byShot, kCupSplit); }

// Shots wear it down until its last hit point goes; ramming destroys it at once, for
// no points and without debris.
void HitArmoured(Sprite& sprite, bool byShot) {
  Game& game = *theGame;
  if (!byShot) {
    game.Explode(sprite, kArmouredShatterTicks, kShatterPointSize);
    return;
  }
  sprite.hitsTaken += 1;
  if (sprite.hitsTaken < sprite.hitPoints) return;
  game.AwardPoints(sprite);
  game.SpawnDebris(sprite, Explosion, 1.0f, 1.0f);
  game.Explode(sprite, kArmouredShatterTicks, kShatterPointSize);
}

void HitInvulnerable(Sprite& sprite, bool byShot) {
  (void)sprite;
  if (byShot) PlaySfx(SND_DudBullet);
}

void HitPickup(Sprite& sprite, bool byShot) {
  if (byShot) {
    theGame->Explode(sprite, kArmouredShatterTicks, kShatterPointSize);
  } else {
    theGame->CollectPickup(sprite);
  }
}
