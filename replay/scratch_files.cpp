/*
 * Chooses where the kept files live, either under a fresh temporary folder or where the
 * environment says. scratchFolder carries the path from making to removal, and a switch to the
 * environment leaves it set, so the folder is still removed at the end.
 */
#include "replay/scratch_files.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/kept_files.h"
#include "game/game.h"
#include "game/high_scores.h"
#include "game/volume.h"
#include "storage/places.h"
#include "storage/score_keeper.h"
#include "storage/settings_keeper.h"

namespace {

std::string scratchFolder;

}  // namespace

bool KeepFilesInScratch() {
  const char* temporary = std::getenv("TMPDIR");
  std::string pattern =
      std::string(temporary != nullptr && temporary[0] == '/' ? temporary : "/tmp") +
      "/vorplen-script-XXXXXX";
  // mkdtemp writes the generated name over the X's in place, so pattern names a real folder only
  // once this succeeds.
  if (mkdtemp(pattern.data()) == nullptr) {
    ChooseKeptPlaces(StoragePlace{}, StoragePlace{});
    return false;
  }
  scratchFolder = pattern;
  ChooseKeptPlaces(PlaceFrom(kScoresPlaceRule, (scratchFolder + "/data").c_str(), nullptr),
                   PlaceFrom(kSettingsPlaceRule, (scratchFolder + "/config").c_str(), nullptr));
  return true;
}

void KeepFilesFromEnvironment(Game& game) {
  ChooseKeptPlaces(ScoresPlace(), SettingsPlace());
  game.settings = DefaultSettings();
  LoadKeptSettings(game.settings);
  game.imports->setSoundVolume(VolumeGain(game.settings.volume));
  game.hall = HallOfGromble();
  game.nameEntry = NameEntry();
  LoadKeptScores(game.hall.rows);
}

void RemoveScratchFiles() {
  // Empty when no folder was made or it is already gone, so a second call does nothing.
  if (scratchFolder.empty()) return;
  std::error_code error;
  std::filesystem::remove_all(scratchFolder, error);
  scratchFolder.clear();
}
