#pragma once
// The error box of a failure that ends the program. A box waits for a person, so none
// is shown unless the program allows them and a display a person can see is there; the
// caller says the same on stderr, so nothing is lost when no box can show it.

// Whether boxes may be shown at all (the default): a program that nobody watches, such
// as the script driver, turns them off.
void AllowMessageBoxes(bool allowed);

// An error with an OK button and a warning icon, the caption its title.
void ShowErrorBox(const char* text, const char* caption);
