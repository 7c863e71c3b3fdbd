#pragma once
// Modal message boxes. Each text also goes to stderr, so nothing is lost when no
// display can show it. A box waits for a person, so none is shown unless the program
// allows them and a display a person can see is there.

enum class YesNoAnswer { Yes, No, Failed };

// Whether boxes may be shown at all (the default): a program that nobody watches, such
// as the script driver, turns them off and only prints.
void AllowMessageBoxes(bool allowed);

// A Yes/No question with no owner window; Enter answers Yes, Esc answers No. Failed
// when no box can be shown.
YesNoAnswer AskYesNo(const char* text, const char* caption);
// An error with an OK button and a warning icon.
void ShowErrorBox(const char* text, const char* caption);
