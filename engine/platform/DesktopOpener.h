#pragma once
// Opening a link with the desktop's own handler (xdg-open), as one program argument and without
// a shell, so no character of the link is ever interpreted.

#include <string>

namespace engine {

// Starts xdg-open with `url` and returns at once (the opener runs detached). Returns false, with
// a reason in `error`, when xdg-open is not on the PATH or cannot be started.
bool launchDesktopOpener(const std::string& url, std::string* error = nullptr);

}  // namespace engine
