/*
 * The handler does no more than set a flag, which the program polls between its steps. Catching
 * stores each signal's former action at its index in a table, and releasing puts the actions back
 * from there.
 */
#include "platform/stop_signals.h"

#include <signal.h>

#include <csignal>

namespace {

constexpr int kStopSignals[] = {SIGTERM, SIGINT, SIGHUP};
constexpr int kStopSignalCount = sizeof kStopSignals / sizeof kStopSignals[0];

volatile std::sig_atomic_t stopCaught = 0;
struct sigaction previous[kStopSignalCount] = {};
bool catching = false;

void NoteStop(int) {
  stopCaught = 1;
}

}  // namespace

void CatchStopSignals() {
  // A second catch would store NoteStop itself as the former action, and the real one could no
  // longer be restored.
  if (catching) return;
  stopCaught = 0;
  struct sigaction action = {};
  action.sa_handler = NoteStop;
  sigemptyset(&action.sa_mask);
  for (int i = 0; i < kStopSignalCount; ++i) sigaction(kStopSignals[i], &action, &previous[i]);
  catching = true;
}

bool StopSignalCaught() {
  return stopCaught != 0;
}

void ReleaseStopSignals() {
  if (!catching) return;
  for (int i = 0; i < kStopSignalCount; ++i) sigaction(kStopSignals[i], &previous[i], nullptr);
  catching = false;
  stopCaught = 0;
}
