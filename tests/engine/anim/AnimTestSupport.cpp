/*
 * Makes the probe's three methods callable by name, which is how animation events in clips reach
 * them.
 */
#include "tests/engine/anim/AnimTestSupport.h"

namespace playhouse::testing {

void EventProbe::reflect(engine::ClassBuilder<EventProbe>& c) {
    c.method("Ping", &EventProbe::Ping);
    c.method("Count", &EventProbe::Count);
    c.method("Act", &EventProbe::Act);
}
PLAYHOUSE_REGISTER_COMPONENT(EventProbe)

}  // namespace playhouse::testing
