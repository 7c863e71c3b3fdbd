/*
 * Decides which numbers a script may put into the game. RangeOf gives the limits for a kind of
 * value, and the two readers parse the text, hold it to those limits and word the refusal.
 * Position and speed limits come from the view's world size at the moment of the call, so the same
 * number can be accepted in one world and refused in another.
 */
#include "tools/script/value_kinds.h"

#include <algorithm>
#include <limits>

#include "app/shell.h"
#include "game/attract_pages.h"
#include "replay/scripted_game.h"

namespace {

constexpr double kSmallestExtent = 1.0e-3;
constexpr double kMillisecondsPerSecondReal = 1000.0;

}  // namespace

ValueRange RangeOf(const Game& game, ValueKind kind) {
  const View& view = game.view;
  auto count = static_cast<double>(kLargestCount);
  switch (kind) {
    case ValueKind::Count: return {-count, count, "the counts the game reaches"};
    case ValueKind::AnyInteger:
      // Wider than any int64_t, so ReadWholeValue narrows nothing and never casts these bounds,
      // which would not fit an integer.
      return {-std::numeric_limits<double>::max(), std::numeric_limits<double>::max(), "its type"};
    case ValueKind::Seconds:
      return {0.0, static_cast<double>(kLatestScriptClockMs) / kMillisecondsPerSecondReal,
              "the game clock's seconds"};
    case ValueKind::PositionX: {
      // From the centre, half a world reaches the edge and a whole one goes beyond it: a width of
      // 640 with a half width of 320 allows -960 to 960.
      double reach = static_cast<double>(view.worldHalfWidth) + view.worldWidth;
      return {-reach, reach, "the world across"};
    }
    case ValueKind::PositionY: {
      double reach = static_cast<double>(view.worldHalfHeight) + view.worldHeight;
      return {-reach, reach, "the world up"};
    }
    case ValueKind::SpeedX: return {-view.worldWidth, view.worldWidth, "a world's width a tick"};
    case ValueKind::SpeedY: return {-view.worldHeight, view.worldHeight, "a world's height a tick"};
    case ValueKind::WorldEdge: return {1.0, kLargestWorldEdge, "the sizes of a world"};
    case ValueKind::ViewExtent: return {kSmallestExtent, kLargestReal, "the extents of a view"};
    case ValueKind::WindowEdge:
      return {0.0, static_cast<double>(kLargestPlayEdge), "the edges of a window"};
    case ValueKind::AttractPage:
      // Pages count from 0, so the last is one less than their number.
      return {0.0, static_cast<double>(kAttractPageCount - 1), "the attract screen's pages"};
    case ValueKind::Real: return {-kLargestReal, kLargestReal, "the numbers the game takes"};
  }
  return {0.0, 0.0, "nothing"};
}

bool ReadWholeValue(const Game& game, const char* text, ValueKind kind, int64_t lowest,
                    int64_t highest, int64_t* value, ScriptError& error) {
  ValueRange range = RangeOf(game, kind);
  int64_t low = lowest;
  int64_t high = highest;
  // The tighter of the type's range and the kind's wins at each end. For a Count in a 0..255 field
  // both ends stay; in a 32-bit signed field they become -1000000000 and 1000000000.
  if (range.lowest > static_cast<double>(low)) low = static_cast<int64_t>(range.lowest);
  if (range.highest < static_cast<double>(high)) high = static_cast<int64_t>(range.highest);
  if (ParseInteger(text, low, high, value, error)) return true;
  int64_t parsed = 0;
  ScriptError numberError;
  // Tells the two failures apart by parsing again without the limits. Text that is no integer
  // keeps the first error; a readable integer was merely out of range and gets a message naming
  // the kind and the limits.
  if (!ParseInteger(text, INT64_MIN, INT64_MAX, &parsed, numberError)) return false;
  return Fail(error, "%s is outside %s: %lld..%lld", Shown(text).text, range.what,
              static_cast<long long>(low), static_cast<long long>(high));
}

bool ReadRealValue(const Game& game, const char* text, ValueKind kind, double* value,
                   ScriptError& error) {
  double parsed = 0.0;
  if (!ParseNumber(text, &parsed, error)) return false;
  ValueRange range = RangeOf(game, kind);
  // Both ends are allowed. ParseNumber has already refused NaN, which would pass both comparisons,
  // and `value` is written only after this test.
  if (parsed < range.lowest || parsed > range.highest) {
    return Fail(error, "%s is outside %s: %g..%g", Shown(text).text, range.what, range.lowest,
                range.highest);
  }
  *value = parsed;
  return true;
}
