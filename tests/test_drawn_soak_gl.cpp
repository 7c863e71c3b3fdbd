// The random hand's game drawn frame by frame through the real screens is the game it
// plays headless: drawing reads the game and changes nothing of it, so the same seed
// rings the odometer's bell as often, at the same score. (The stars are left out: they
// are reborn with draws of the game's random source, as the game has always had them.)

#include <cstdio>
#include <memory>

#include "game/game.h"
#include "render/graphics.h"
#include "render/screens.h"
#include "tests/render_gl_fixture.h"
#include "tests/support/random_hand.h"

namespace {

constexpr uint32_t kHandSeed = 1000003;  // the million-tick soak's hand
constexpr int64_t kFrames = 10000;

// The soak's imports, with the real screens drawing every frame.
GameImports DrawnSoakImports() {
  GameImports imports = SoakImports();
  imports.sheetGeometry = LoadedSheetGeometry;
  imports.moveBackground = MoveBackground;
  imports.drawAttract = DrawAttract;
  imports.drawPlayFrame = DrawPlayFrame;
  imports.drawNameEntry = DrawNameEntry;
  return imports;
}

class DrawnSoakTest : public RenderGlTest {};

TEST_F(DrawnSoakTest, ADrawnGameRingsTheBellsTheHeadlessOneRings) {
  DropStarfield();
  auto headless = std::make_unique<Game>();
  headless->imports = &SoakImports();
  BuildDirectionTable(*headless);
  UpdateViewExtents(*headless);
  headless->random.Seed(12345);
  SoakSummary unseen = RandomHand(kHandSeed).Soak(*headless, kFrames);

  const GameImports drawn = DrawnSoakImports();
  game->imports = &drawn;
  game->random.Seed(12345);
  SoakSummary seen = RandomHand(kHandSeed).Soak(*game, kFrames);

  printf("%lld frames, %d games, best score %d: %lld bells headless, %lld drawn\n",
         static_cast<long long>(kFrames), seen.gamesStarted, seen.bestScore,
         static_cast<long long>(unseen.bells), static_cast<long long>(seen.bells));
  ASSERT_TRUE(unseen.broken.empty()) << unseen.broken;
  ASSERT_TRUE(seen.broken.empty()) << seen.broken;
  EXPECT_GT(unseen.bells, 0);
  EXPECT_EQ(seen.bells, unseen.bells);
  EXPECT_EQ(seen.bestScore, unseen.bestScore);
  EXPECT_EQ(seen.gamesStarted, unseen.gamesStarted);
  EXPECT_EQ(game->player.score, headless->player.score);
  EXPECT_EQ(game->random.State(), headless->random.State());
}

}  // namespace
