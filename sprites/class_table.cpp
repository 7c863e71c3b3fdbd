// Scaffolding: to be written by its owner.
#include "sprites/behaviours.h"

const SpriteClass spriteClasses[kClassCount] = {};
void LaunchScoreDigit(Sprite& sprite) { (void)sprite; }
