/*
 * Registers Recorder, so that scene text can name it as a class.
 */
#include "tests/engine/core/Recorder.h"

namespace playhouse::testing {
PLAYHOUSE_REGISTER_COMPONENT(Recorder)
}
