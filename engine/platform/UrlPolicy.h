#pragma once
// Which links the app may open: http and https links with a host, and the store application's
// links that start with AppSettings::storeLinkPrefix (e.g. "market://details?id=", the scheme
// compared without regard to case) and name an app; other links of that scheme are refused. Anything
// else (file:, javascript:, intent:, a bare word, text with spaces or control characters) is
// refused.

#include <string>
#include <string_view>

#include "engine/platform/AppSettings.h"

namespace engine {

// "" when the URL may be opened, else a short reason for the log.
std::string urlRefusalReason(std::string_view url, const AppSettings& app);

inline bool isUrlAllowed(std::string_view url, const AppSettings& app) { return urlRefusalReason(url, app).empty(); }

// The scheme of a URL in lower case ("https"), or "" when it has none.
std::string urlScheme(std::string_view url);

}  // namespace engine
