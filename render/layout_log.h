#pragma once
// The boxes a frame drew, as the drawing placed them: every text line, the HUD's parts,
// the logo, the attract screen's sprites and the ship, each as the window pixels it
// covers. The drawing notes them itself, through the matrices it draws with, so the
// boxes are where the pixels went. Kept only when asked for (the script driver's
// `layout`); otherwise every note returns at once.

#include <cstdint>

enum class LayoutKind : int32_t {
  Text,      // a line of the screen's text
  Message,   // the status line or the centre message of the play HUD
  Hud,       // the odometer, the shield gauge, the radar
  Logo,      // the title logo, where its picture has ink
  Sprite,    // a sprite of the attract screen
  Ship,      // the player's ship and its shield, which the messages keep clear of
  World,     // a floating text in the world: it goes where the world takes it
  Reserved,  // room the layout keeps for a line that other screens of the game show
};
constexpr int kLayoutKindCount = 8;

// The name a layout report gives each kind.
const char* LayoutKindName(LayoutKind kind);

constexpr int kLayoutLogCapacity = 256;
constexpr int kLayoutLabelSize = 64;

// Window pixels from the top-left corner of the frame's viewport, y down.
struct LayoutBox {
  LayoutKind kind;
  char label[kLayoutLabelSize];
  float left, top, right, bottom;
};

// Whether frames note their boxes (off until asked for).
void KeepLayoutLog(bool keep);
bool LayoutLogKept();
// A screen begins: the boxes of the last frame go, and the viewport in force is the one
// the boxes are measured in.
void BeginLayoutLog();
// The box of x0..x1 by y0..y1 (z 0) in the current model-view and projection, in the
// viewport in force.
void NoteLayoutBox(LayoutKind kind, const char* label, float x0, float y0, float x1, float y1);
// The box round points (x, y, z) in the current model-view and projection.
void NoteLayoutPoints(LayoutKind kind, const char* label, const float (*points)[3], int count);
// The kind text lines are noted as until the scope ends (LayoutKind::Text outside any).
class LayoutTextKind {
 public:
  explicit LayoutTextKind(LayoutKind kind);
  ~LayoutTextKind();
  LayoutTextKind(const LayoutTextKind&) = delete;
  LayoutTextKind& operator=(const LayoutTextKind&) = delete;

 private:
  LayoutKind outer;
};
LayoutKind CurrentLayoutTextKind();

// The frame's viewport in pixels, and what was noted in it.
int32_t LayoutViewportWidth();
int32_t LayoutViewportHeight();
int32_t LayoutBoxCount();
const LayoutBox& LayoutBoxAt(int32_t index);
