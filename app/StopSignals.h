#pragma once
// The signals with which the system asks a program to end (SIGTERM from a session's logout or
// a service manager, SIGINT from Ctrl+C, SIGHUP when the terminal goes): caught, so that the
// game saves the place before it ends, as when its window is closed. A second signal of the
// same kind while the first is handled ends the program at once.

namespace playhouse::app {

// Installs the handlers (once; later calls do nothing).
void catchStopSignals();
// True once one of the signals came.
bool stopSignalReceived();

}  // namespace playhouse::app
