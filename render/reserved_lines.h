#pragma once
// The room the screens keep for lines they do not always show: a caption in a top
// corner (a demo's), a question above the play HUD's centre message (Esc's and Q's), and
// a hint under the name being typed (the gamepad's buttons). Each screen draws the line
// when it shows, and otherwise notes the room for the layout (TextPrinter::ReserveText)
// with the longest line it is for.

// The caption: in the title screens' top right corner, in play's top left (the logo
// and the odometer take the others), at the default text size.
constexpr float kCaptionInset = 16.0f;     // HUD units from the side edge to the line
constexpr float kCaptionBelowTop = 30.0f;  // from the top edge to its baseline
constexpr const char* kDemoCaption = "Demo · Esc to stop";
constexpr const char* kLongestCaption = kDemoCaption;
// A replay's caption has a second line under the first ("Esc to stop").
constexpr float kCaptionLineSpacing = 24.0f;
constexpr const char* kLongestCaptionSecondLine = "Esc to stop";

// The question: centred, this far above the centre message's baseline.
constexpr float kQuestionRise = 36.0f;
constexpr const char* kLongestQuestion = "Quit? Esc to quit, P to play on";

// The hint: centred, under "Enter to engrave".
constexpr float kPadHintY = -90.0f;
constexpr const char* kPadNameEntryHint = "A to add, B to delete, Start to engrave";
constexpr const char* kLongestPadHint = kPadNameEntryHint;
