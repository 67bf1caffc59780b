#include "app/StopSignals.h"

#include <signal.h>

#include <initializer_list>

namespace playhouse::app {

namespace {

volatile sig_atomic_t received = 0;

void onStopSignal(int) { received = 1; }

}  // namespace

void catchStopSignals() {
    static bool installed = false;
    if (installed) return;
    installed = true;
    struct sigaction action {};
    action.sa_handler = onStopSignal;
    sigemptyset(&action.sa_mask);
    // One signal is enough to ask; a second one (the first one's save hanging) ends the program.
    action.sa_flags = SA_RESETHAND;
    for (int signal : {SIGTERM, SIGINT, SIGHUP}) sigaction(signal, &action, nullptr);
}

bool stopSignalReceived() { return received != 0; }

}  // namespace playhouse::app
