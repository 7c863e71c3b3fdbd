// The options page: a title, one line per option (its name, its value, and for a
// control its gamepad buttons), the chosen line in pink, and what the keys do.

#include "render/options_page.h"

#include <algorithm>
#include <cstdio>

#include "game/controls.h"
#include "game/game.h"
#include "game/key_names.h"
#include "game/options_page.h"
#include "render/screen_colors.h"
#include "render/text.h"

namespace {

constexpr float kTitleTextSize = 0.5f;
constexpr float kLineTextSize = 0.28f;
constexpr float kHelpTextSize = 0.24f;
constexpr float kTitleY = 190.0f;
constexpr float kFirstLineY = 145.0f;
constexpr float kLineSpacing = 27.0f;    // at most: more lines stand closer
constexpr float kLowestLineY = -152.0f;  // the last line stays above the help
constexpr float kNameColumnX = -290.0f;
constexpr float kMarkerX = -320.0f;  // the chosen line's ">"
constexpr float kValueColumnX = -100.0f;
constexpr float kPadColumnX = 80.0f;
constexpr float kFirstHelpY = -182.0f;
constexpr float kHelpSpacing = 22.0f;
constexpr int kValueCapacity = 96;
constexpr int kHelpLineCount = 2;

constexpr const char* kChoosingHelp[kHelpLineCount] = {
    "Up and Down choose, Left and Right change, Enter binds a key or a button",
    "Backspace gives a control its own keys and buttons, O or Esc goes back",
};
constexpr const char* kWaitingHelp[kHelpLineCount] = {
    "Press the key or the gamepad button for this control, or Esc to keep it",
    "Esc, F1, Tab, Alt, Q, the digits and keypad + - stay, and Back",
};
// The second line while the debug keys are on, which no control may then take.
constexpr const char* kWaitingHelpWithDebugKeys =
    "Esc, F1, Tab, Alt, Q, the digits, B E F J R, [ ] and keypad + - stay, and Back";
constexpr int kPadCapacity = 64;
// A gamepad's name is cut to what the value column has room for.
constexpr int kLongestPadNameShown = 22;
constexpr const char* kDefaultButtonsText = "unknown pad: default buttons";

// The name and the value of a line, and its third column: a control's gamepad inputs,
// or how many more gamepads are connected.
struct LineText {
  const char* name;
  char value[kValueCapacity];
  char pad[kPadCapacity];
};

// "on" or "off", the value of a setting that is one or the other (smooth motion and
// stereo share their words).
const char* OnOffWord(int32_t value) {
  return kSmoothMotionWords[value == kSmoothMotionOn ? kSmoothMotionOn : kSmoothMotionOff];
}

// The word of a setting's value, "?" for a value its words do not cover.
const char* WordOf(int32_t value, const char* const* words, int32_t count) {
  return value >= 0 && value < count ? words[value] : "?";
}

// "2 of 3: HDMI-1" for a chosen display; the window's, as "with the window (1 of 3:
// eDP-1)"; a chosen display that is gone, as "3, not connected".
void DescribeDisplay(const Game& game, char* value, size_t capacity) {
  const Desktop& desktop = game.desktop;
  int32_t chosen = game.settings.display;
  bool withWindow = chosen == kDisplayWithWindow;
  int32_t shown = withWindow ? desktop.windowDisplay : chosen - 1;
  if (shown < 0 || shown >= desktop.displayCount) {
    if (withWindow) {
      std::snprintf(value, capacity, "%s", "with the window");
    } else {
      std::snprintf(value, capacity, "%d, not connected", static_cast<int>(chosen));
    }
    return;
  }
  std::snprintf(value, capacity, "%s%d of %d: %s%s", withWindow ? "with the window (" : "",
                static_cast<int>(shown + 1), static_cast<int>(desktop.displayCount),
                desktop.displayNames[shown], withWindow ? ")" : "");
}

LineText TextOf(const Game& game, const OptionsLine& line, bool waiting) {
  LineText text{"", "", ""};
  switch (line.kind) {
    case kVolumeLine:
      text.name = "volume";
      std::snprintf(text.value, sizeof text.value, "%d", static_cast<int>(game.settings.volume));
      break;
    case kStartInLine:
      text.name = "start in";
      std::snprintf(text.value, sizeof text.value, "%s",
                    WordOf(game.settings.startIn, kStartInWords, kStartInCount));
      break;
    case kSmoothMotionLine:
      text.name = "smooth motion";
      std::snprintf(text.value, sizeof text.value, "%s", OnOffWord(game.settings.smoothMotion));
      break;
    case kStereoLine:
      text.name = "stereo";
      std::snprintf(text.value, sizeof text.value, "%s", OnOffWord(game.settings.stereo));
      break;
    case kDisplayLine:
      text.name = "display";
      DescribeDisplay(game, text.value, sizeof text.value);
      break;
    case kVsyncLine:
      text.name = "vsync";
      std::snprintf(text.value, sizeof text.value, "%s",
                    WordOf(game.settings.vsync, kVsyncWords, kVsyncCount));
      break;
    case kControlLine:
      text.name = kControlRows[line.action].name;
      DescribeBinding(game.settings.padBindings[line.action], text.pad, sizeof text.pad);
      if (waiting && KeyName(game.options.refusedKey) != nullptr) {
        std::snprintf(text.value, sizeof text.value, "%s cannot be bound",
                      KeyName(game.options.refusedKey));
      } else if (waiting) {
        std::snprintf(text.value, sizeof text.value, "%s", "press a key");
        std::snprintf(text.pad, sizeof text.pad, "%s", "or a button");
      } else {
        DescribeBinding(game.settings.bindings[line.action], text.value, sizeof text.value);
      }
      break;
    case kGamepadLine: {
      text.name = "gamepad";
      const Pad& pad = game.pad;
      const char* name = pad.Leader() == kNoPad  ? "no gamepad"
                         : pad.Name()[0] != '\0' ? pad.Name()
                                                 : "a gamepad";
      std::snprintf(text.value, sizeof text.value, "%.*s", kLongestPadNameShown, name);
      int more = static_cast<int>(pad.Connected()) - 1;
      if (pad.DefaultButtons() && more > 0) {
        std::snprintf(text.pad, sizeof text.pad, "%s, %d more", kDefaultButtonsText, more);
      } else if (pad.DefaultButtons()) {
        std::snprintf(text.pad, sizeof text.pad, "%s", kDefaultButtonsText);
      } else if (more > 0) {
        std::snprintf(text.pad, sizeof text.pad, "and %d more", more);
      }
      break;
    }
  }
  return text;
}

}  // namespace

void DrawOptionsPage(const Game& game, TextPrinter& text) {
  float fade = game.view.fade;
  bool waiting = game.options.wait != kOptionsChoosing;
  UseColors(text, kTitleYellow, fade);
  text.SetTextSize(kTitleTextSize);
  text.PrintText(kCentredX, kTitleY, "%s", "Options");
  text.SetTextSize(kLineTextSize);
  float spacing = std::min(
      kLineSpacing, (kFirstLineY - kLowestLineY) / static_cast<float>(kOptionsLineCount - 1));
  for (int32_t i = 0; i < kOptionsLineCount; ++i) {
    bool chosen = i == game.options.line;
    LineText line = TextOf(game, kOptionsLines[i], chosen && waiting);
    float y = kFirstLineY - spacing * static_cast<float>(i);
    UseColors(text, chosen ? kJustEnteredPink : kMagenta, fade);
    if (chosen) text.PrintText(kMarkerX, y, "%s", ">");
    text.PrintText(kNameColumnX, y, "%s", line.name);
    text.PrintText(kValueColumnX, y, "%s", line.value);
    text.PrintText(kPadColumnX, y, "%s", line.pad);
  }
  text.SetTextSize(kHelpTextSize);
  UseColors(text, kTeal, fade);
  const char* const* help = waiting ? kWaitingHelp : kChoosingHelp;
  for (int i = 0; i < kHelpLineCount; ++i) {
    const char* line = help[i];
    if (waiting && i == kHelpLineCount - 1 && game.screen.debugKeys)
      line = kWaitingHelpWithDebugKeys;
    text.PrintText(kCentredX, kFirstHelpY - kHelpSpacing * static_cast<float>(i), "%s", line);
  }
  text.SetTextSize(0.0f);
}
