#pragma once
// Whether the device can reach the internet, and how.

#include <string_view>

namespace engine {

enum class NetworkReachability {
    NotReachable,
    ReachableViaCarrierDataNetwork,  // mobile data
    ReachableViaLocalAreaNetwork,    // Wi-Fi or cable
};

inline bool isReachable(NetworkReachability r) { return r != NetworkReachability::NotReachable; }

// The desktop's answer: reachable through the local network when the system has a default
// route that is up, else not reachable. Reads /proc/net/route.
NetworkReachability probeDesktopReachability();

// The same decision from the text of /proc/net/route (pure, for tests).
NetworkReachability reachabilityFromRouteTable(std::string_view routeTable);

}  // namespace engine
