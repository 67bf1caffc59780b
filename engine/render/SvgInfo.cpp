/*
 * Finds the root element's opening tag by plain text search, without an XML parser, and works out
 * a pixel size from its attributes. Explicit lengths come first, a single length is completed from
 * the viewBox's proportions, and the viewBox's own size is the last resort. The output is written
 * only on success, so the caller's value survives a false return.
 */
#include "engine/render/SvgInfo.h"

#include <cctype>
#include <cstdlib>
#include <optional>
#include <string>

namespace engine {

namespace {

// The value of `name="..."` (or '...') inside the element text, if present.
std::optional<std::string> attribute(std::string_view element, std::string_view name) {
    size_t pos = 0;
    while ((pos = element.find(name, pos)) != std::string_view::npos) {
        // The name must follow whitespace or open the text, so a search for width passes over
        // stroke-width and goes on to later matches.
        bool startsWord = pos == 0 || std::isspace(static_cast<unsigned char>(element[pos - 1]));
        size_t p = pos + name.size();
        while (p < element.size() && std::isspace(static_cast<unsigned char>(element[p]))) ++p;
        if (startsWord && p < element.size() && element[p] == '=') {
            ++p;
            while (p < element.size() && std::isspace(static_cast<unsigned char>(element[p]))) ++p;
            if (p < element.size() && (element[p] == '"' || element[p] == '\'')) {
                char quote = element[p];
                size_t end = element.find(quote, p + 1);
                if (end == std::string_view::npos) return std::nullopt;
                return std::string(element.substr(p + 1, end - p - 1));
            }
        }
        pos += name.size();
    }
    return std::nullopt;
}

// A length in pixels; nullopt for percentages and unreadable values.
std::optional<float> lengthInPixels(const std::string& text) {
    const char* begin = text.c_str();
    char* end = nullptr;
    float value = std::strtof(begin, &end);
    // The negated comparison also refuses NaN, which strtof can return and which a plain value <=
    // 0 test would let through.
    if (end == begin || !(value > 0)) return std::nullopt;
    std::string unit(end);
    while (!unit.empty() && std::isspace(static_cast<unsigned char>(unit.back()))) unit.pop_back();
    if (unit.empty() || unit == "px") return value;
    // For example, 12pt is 12 * 96 / 72 = 16 pixels.
    if (unit == "pt") return value * 96.0f / 72.0f;
    if (unit == "pc") return value * 16.0f;
    if (unit == "mm") return value * 96.0f / 25.4f;
    if (unit == "cm") return value * 96.0f / 2.54f;
    if (unit == "in") return value * 96.0f;
    return std::nullopt;
}

}  // namespace

bool svgNaturalSize(std::string_view svgText, Vec2& sizePixels) {
    // The tag name must end in whitespace or '>', so a longer name that merely begins with these
    // letters is skipped.
    size_t start = svgText.find("<svg");
    while (start != std::string_view::npos && start + 4 < svgText.size() &&
           !std::isspace(static_cast<unsigned char>(svgText[start + 4])) && svgText[start + 4] != '>')
        start = svgText.find("<svg", start + 4);
    if (start == std::string_view::npos) return false;
    size_t end = svgText.find('>', start);
    if (end == std::string_view::npos) return false;
    std::string_view element = svgText.substr(start + 4, end - start - 4);

    std::optional<float> width, height;
    if (auto w = attribute(element, "width")) width = lengthInPixels(*w);
    if (auto h = attribute(element, "height")) height = lengthInPixels(*h);

    float boxWidth = 0, boxHeight = 0;
    if (auto box = attribute(element, "viewBox")) {
        // strtof skips leading whitespace by itself but would stop at a comma.
        for (char& c : *box)
            if (c == ',') c = ' ';
        const char* p = box->c_str();
        char* next = nullptr;
        float values[4] = {0, 0, 0, 0};
        int count = 0;
        for (; count < 4; ++count) {
            values[count] = std::strtof(p, &next);
            if (next == p) break;
            p = next;
        }
        // All four numbers must be readable, though only the last two give the size: "0 0 200 100"
        // is 200 by 100.
        if (count == 4 && values[2] > 0 && values[3] > 0) {
            boxWidth = values[2];
            boxHeight = values[3];
        }
    }

    // One size given: the other follows the viewBox's proportions.
    if (width && !height && boxWidth > 0) height = *width * boxHeight / boxWidth;
    // With that viewBox, a height of 50 alone gives a width of 50 * 200 / 100 = 100.
    if (height && !width && boxHeight > 0) width = *height * boxWidth / boxHeight;
    // One length without a usable viewBox also ends here and fails, since nothing tells the
    // proportions.
    if (!width || !height) {
        if (boxWidth <= 0) return false;
        width = boxWidth;
        height = boxHeight;
    }
    sizePixels = {*width, *height};
    return true;
}

}  // namespace engine
