// Scaffolding: to be written by its owner.
#include "app/shell.h"

GlWindow* theGlWindow = nullptr;
AppInfo* theAppInfo = nullptr;
int32_t running = 0;
int32_t fullscreenRequest = 0;
void RequestQuit() { running = 0; }
void RequestFullscreenToggle() {}
void RunFrame() {}
void InitClock() {}
void UpdateClock() {}
