#pragma once
// Modal message boxes. Each text also goes to stderr, so nothing is lost when no
// display can show it.

enum class YesNoAnswer { Yes, No, Failed };

// A Yes/No question with no owner window; Enter answers Yes, Esc answers No.
YesNoAnswer AskYesNo(const char* text, const char* caption);
// An error with an OK button and a warning icon.
void ShowErrorBox(const char* text, const char* caption);
