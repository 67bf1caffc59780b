#pragma once
// How long the program has been running: from before main, when the program's own code is
// first initialised (the loading of its shared libraries comes before and is not counted).

namespace playhouse::app {

double millisecondsSinceProgramStart();

}  // namespace playhouse::app
