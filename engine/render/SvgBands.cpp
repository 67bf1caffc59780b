#include "engine/render/SvgBands.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace engine {

namespace {

struct Attribute {
    std::string_view name, value;
};

// The attributes of a start tag's text (between the element's name and its '>'); nullopt when
// the text is not a plain list of name="value" pairs.
std::optional<std::vector<Attribute>> attributesOf(std::string_view tag) {
    std::vector<Attribute> all;
    size_t p = 0;
    auto skipSpace = [&] {
        while (p < tag.size() && std::isspace(static_cast<unsigned char>(tag[p]))) ++p;
    };
    for (skipSpace(); p < tag.size(); skipSpace()) {
        const size_t nameBegin = p;
        while (p < tag.size() && tag[p] != '=' && !std::isspace(static_cast<unsigned char>(tag[p]))) ++p;
        const std::string_view name = tag.substr(nameBegin, p - nameBegin);
        skipSpace();
        if (name.empty() || p >= tag.size() || tag[p] != '=') return std::nullopt;
        ++p;
        skipSpace();
        if (p >= tag.size() || (tag[p] != '"' && tag[p] != '\'')) return std::nullopt;
        const char quote = tag[p];
        const size_t end = tag.find(quote, p + 1);
        if (end == std::string_view::npos) return std::nullopt;
        all.push_back({name, tag.substr(p + 1, end - p - 1)});
        p = end + 1;
    }
    return all;
}

// A length in pixels written as a plain number or with "px"; nullopt otherwise.
std::optional<double> pixels(std::string_view text) {
    std::string s(text);
    const char* begin = s.c_str();
    char* end = nullptr;
    const double value = std::strtod(begin, &end);
    if (end == begin || !(value > 0)) return std::nullopt;
    std::string unit(end);
    while (!unit.empty() && std::isspace(static_cast<unsigned char>(unit.back()))) unit.pop_back();
    if (unit.empty() || unit == "px") return value;
    return std::nullopt;
}

// The four numbers of a viewBox; nullopt unless its width and height are above 0.
std::optional<std::vector<double>> viewBoxOf(std::string_view text) {
    std::string s(text);
    for (char& c : s)
        if (c == ',') c = ' ';
    std::vector<double> values;
    const char* p = s.c_str();
    for (int i = 0; i < 4; ++i) {
        char* next = nullptr;
        values.push_back(std::strtod(p, &next));
        if (next == p) return std::nullopt;
        p = next;
    }
    while (*p && std::isspace(static_cast<unsigned char>(*p))) ++p;
    if (*p || !(values[2] > 0) || !(values[3] > 0)) return std::nullopt;
    return values;
}

std::string number(double value) {
    char text[40];
    std::snprintf(text, sizeof text, "%.9g", value);
    return text;
}

}  // namespace

std::optional<SvgBandLayout> svgBandLayout(std::string_view svgText) {
    // The root is the first <svg element, as the rasteriser takes it.
    size_t begin = svgText.find("<svg");
    while (begin != std::string_view::npos && begin + 4 < svgText.size() &&
           !std::isspace(static_cast<unsigned char>(svgText[begin + 4])) && svgText[begin + 4] != '>')
        begin = svgText.find("<svg", begin + 4);
    if (begin == std::string_view::npos) return std::nullopt;
    // The tag's end, past quoted values.
    size_t end = begin + 4;
    for (char quote = 0; end < svgText.size(); ++end) {
        const char c = svgText[end];
        if (quote) {
            if (c == quote) quote = 0;
        } else if (c == '"' || c == '\'') {
            quote = c;
        } else if (c == '>') {
            break;
        }
    }
    if (end >= svgText.size() || svgText[end - 1] == '/') return std::nullopt;
    auto attributes = attributesOf(svgText.substr(begin + 4, end - begin - 4));
    if (!attributes) return std::nullopt;

    SvgBandLayout layout;
    std::optional<double> width, height;
    std::optional<std::vector<double>> box;
    for (const Attribute& a : *attributes) {
        if (a.name == "width") {
            if (!(width = pixels(a.value))) return std::nullopt;
        } else if (a.name == "height") {
            if (!(height = pixels(a.value))) return std::nullopt;
        } else if (a.name == "viewBox") {
            if (!(box = viewBoxOf(a.value))) return std::nullopt;
        } else if (a.name == "version" || a.name == "xmlns" || a.name.starts_with("xmlns:")) {
            // Says nothing about where things are drawn.
        } else {
            return std::nullopt;  // preserveAspectRatio, styles and the like: drawn whole
        }
    }
    if (!box) return std::nullopt;
    layout.boxX = (*box)[0];
    layout.boxY = (*box)[1];
    layout.boxWidth = (*box)[2];
    layout.boxHeight = (*box)[3];
    layout.width = width.value_or(layout.boxWidth);
    layout.height = height.value_or(layout.boxHeight);
    // The same scale across and down, as the rasteriser works it out: then the whole picture
    // fills its size exactly and a band's viewBox can be pinned to its top left corner.
    if (static_cast<float>(layout.width) / static_cast<float>(layout.boxWidth) !=
        static_cast<float>(layout.height) / static_cast<float>(layout.boxHeight))
        return std::nullopt;
    layout.rootBegin = begin;
    layout.rootEnd = end + 1;
    layout.contentEnd = svgText.rfind("</svg");
    if (layout.contentEnd == std::string_view::npos || layout.contentEnd < layout.rootEnd) return std::nullopt;
    const std::string_view content = svgText.substr(layout.rootEnd, layout.contentEnd - layout.rootEnd);
    if (auto parts = svgParts(content))
        layout.parts = std::move(*parts);
    else
        layout.parts = {{0, content.size(), false, 0, 0}};  // kept whole in every band
    return layout;
}

std::string svgBandText(std::string_view svgText, const SvgBandLayout& layout, int rasterWidth, int top, int rows) {
    // Raster pixels per unit of the content.
    const double perUnit = rasterWidth / layout.boxWidth;
    // The band's height in the root's pixels, a hair less than the rows so that the rasteriser's
    // scale stays the one the width gives; the viewBox is cut at its bottom ("slice"), from its
    // top left corner.
    const double height = std::min(rows * layout.width / rasterWidth, layout.height) * (1 - 1e-6);
    std::string band;
    band.reserve(svgText.size() + 256);
    band += svgText.substr(0, layout.rootBegin);
    band += "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + number(layout.width) + "\" height=\"" +
            number(height) + "\" viewBox=\"" + number(layout.boxX) + ' ' + number(layout.boxY) + ' ' +
            number(layout.boxWidth) + ' ' + number(layout.boxHeight) +
            "\" preserveAspectRatio=\"xMinYMin slice\"><g transform=\"translate(0," + number(-top / perUnit) + ")\">";
    // The band's rows in the content's units, with two pixels to spare for the edges' shading.
    const double from = layout.boxY + (top - 2) / perUnit, to = layout.boxY + (top + rows + 2) / perUnit;
    const std::string_view content = svgText.substr(layout.rootEnd, layout.contentEnd - layout.rootEnd);
    for (const SvgPart& part : layout.parts)
        if (!part.bounded || (part.bottom >= from && part.top <= to))
            band += content.substr(part.begin, part.end - part.begin);
    band += "</g>";
    band += svgText.substr(layout.contentEnd);
    return band;
}

}  // namespace engine
