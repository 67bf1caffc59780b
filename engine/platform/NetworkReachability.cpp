/*
 * Looks through the kernel's IPv4 route table for one usable default route; a table that cannot be
 * read counts as not reachable.
 */
#include "engine/platform/NetworkReachability.h"

#include <cstdlib>
#include <sstream>
#include <string>

#include "engine/platform/AtomicFile.h"

namespace engine {

NetworkReachability reachabilityFromRouteTable(std::string_view routeTable) {
    // Columns: Iface Destination Gateway Flags ...; a default route has destination 00000000.
    constexpr unsigned kRouteUp = 0x1;
    std::istringstream lines{std::string(routeTable)};
    std::string line;
    std::getline(lines, line);  // the header
    while (std::getline(lines, line)) {
        std::istringstream fields(line);
        std::string iface, destination, gateway, flags;
        // A blank or cut-off line lacks the four fields and is passed over.
        if (!(fields >> iface >> destination >> gateway >> flags)) continue;
        if (iface == "lo" || destination != "00000000") continue;
        // The flags are hexadecimal text: "0003" gives 3, whose lowest bit is set, so the route is
        // up; "0002" would not count.
        unsigned long bits = std::strtoul(flags.c_str(), nullptr, 16);
        if (bits & kRouteUp) return NetworkReachability::ReachableViaLocalAreaNetwork;
    }
    return NetworkReachability::NotReachable;
}

NetworkReachability probeDesktopReachability() {
    std::string table;
    if (!readWholeFile("/proc/net/route", table)) return NetworkReachability::NotReachable;
    return reachabilityFromRouteTable(table);
}

}  // namespace engine
