/*
 * Judges a link by plain text checks in a fixed order: emptiness, forbidden bytes, scheme, then
 * the rules of that scheme. The first check that fails supplies the returned reason, and an empty
 * string means that none failed. The scheme parser serves both the link and the configured store
 * prefix, so both are in lower case before they are compared.
 */
#include "engine/platform/UrlPolicy.h"

#include <cctype>

namespace engine {

namespace {

bool isSchemeChar(char c, bool first) {
    unsigned char u = static_cast<unsigned char>(c);
    if (std::isalpha(u)) return true;
    return !first && (std::isdigit(u) || c == '+' || c == '-' || c == '.');
}

}  // namespace

std::string urlScheme(std::string_view url) {
    size_t colon = url.find(':');
    if (colon == std::string_view::npos || colon == 0) return "";
    std::string scheme;
    for (size_t i = 0; i < colon; ++i) {
        if (!isSchemeChar(url[i], i == 0)) return "";
        scheme += static_cast<char>(std::tolower(static_cast<unsigned char>(url[i])));
    }
    return scheme;
}

std::string urlRefusalReason(std::string_view url, const AppSettings& app) {
    if (url.empty()) return "the link is empty";
    for (char c : url) {
        unsigned char u = static_cast<unsigned char>(c);
        // Bytes above 0x7f pass, so UTF-8 text is not refused here; the unsigned cast keeps them
        // from counting as negative.
        if (u <= 0x20 || u == 0x7f) return "the link contains spaces or control characters";
    }
    std::string scheme = urlScheme(url);
    if (scheme.empty()) return "the link has no scheme";
    std::string_view rest = url.substr(scheme.size() + 1);

    if (scheme == "http" || scheme == "https") {
        if (rest.substr(0, 2) != "//") return "the link has no host";
        std::string_view authority = rest.substr(2);
        size_t end = authority.find_first_of("/?#");
        if (authority.substr(0, end).empty()) return "the link has no host";
        return "";
    }
    std::string storeScheme = urlScheme(app.storeLinkPrefix);
    if (!storeScheme.empty() && scheme == storeScheme) {
        // Only the store's own details links: the configured prefix, its scheme in any case,
        // followed by a package name.
        std::string_view prefixRest = std::string_view(app.storeLinkPrefix).substr(storeScheme.size() + 1);
        if (rest.substr(0, prefixRest.size()) != prefixRest) return "the store link does not start with the store's prefix";
        if (rest.size() == prefixRest.size()) return "the store link names no app";
        return "";
    }
    return "links of the scheme \"" + scheme + "\" are not opened";
}

}  // namespace engine
