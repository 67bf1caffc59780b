#include "tests/nrbf/PeerText.h"

#include <bit>
#include <cstdio>

namespace nrbf_test {
namespace {

std::string bits(float value) {
    char text[16];
    std::snprintf(text, sizeof text, "%08x", static_cast<unsigned>(std::bit_cast<std::uint32_t>(value)));
    return text;
}

std::string base64(const std::string& bytes) {
    static const char* const alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string text;
    std::size_t i = 0;
    for (; i + 2 < bytes.size(); i += 3) {
        const unsigned v = (static_cast<unsigned char>(bytes[i]) << 16) |
                           (static_cast<unsigned char>(bytes[i + 1]) << 8) | static_cast<unsigned char>(bytes[i + 2]);
        text += alphabet[(v >> 18) & 63];
        text += alphabet[(v >> 12) & 63];
        text += alphabet[(v >> 6) & 63];
        text += alphabet[v & 63];
    }
    if (i + 1 == bytes.size()) {
        const unsigned v = static_cast<unsigned char>(bytes[i]) << 16;
        text += alphabet[(v >> 18) & 63];
        text += alphabet[(v >> 12) & 63];
        text += "==";
    } else if (i + 2 == bytes.size()) {
        const unsigned v = (static_cast<unsigned char>(bytes[i]) << 16) | (static_cast<unsigned char>(bytes[i + 1]) << 8);
        text += alphabet[(v >> 18) & 63];
        text += alphabet[(v >> 12) & 63];
        text += alphabet[(v >> 6) & 63];
        text += '=';
    }
    return text;
}

template <typename T, typename Format>
void line(std::string& out, const char* name, const std::vector<T>& values, Format format) {
    out += name;
    out += " " + std::to_string(values.size());
    for (const auto& value : values) {
        out += " " + format(value);
    }
    out += "\n";
}

}  // namespace

std::string toPeerText(const nrbf::MyLevelData& r) {
    std::string out;
    auto integer = [](std::int32_t v) { return std::to_string(v); };
    auto boolean = [](bool v) { return std::string(v ? "1" : "0"); };
    line(out, "arrayOfPositionsX", r.arrayOfPositionsX, bits);
    line(out, "arrayOfPositionsY", r.arrayOfPositionsY, bits);
    line(out, "arrayOfPositionsZ", r.arrayOfPositionsZ, bits);
    line(out, "arrayOfLocalScaleX", r.arrayOfLocalScaleX, bits);
    line(out, "arrayOfBaseSortingOrder", r.arrayOfBaseSortingOrder, integer);
    line(out, "arrayOfSortingLayerName", r.arrayOfSortingLayerName,
         [](const std::optional<std::string>& s) { return s ? "b64:" + base64(*s) : std::string("null"); });
    line(out, "arrayOfIsAllowToDrag", r.arrayOfIsAllowToDrag, boolean);
    line(out, "arrayOfActiveStatus", r.arrayOfActiveStatus, boolean);
    line(out, "arrayOfGeneratorObjectUsed", r.arrayOfGeneratorObjectUsed, integer);
    line(out, "arrayOfSwitcherObjectsUsed", r.arrayOfSwitcherObjectsUsed, boolean);
    line(out, "arrayOfStateChangerObjectsUsed", r.arrayOfStateChangerObjectsUsed, integer);
    line(out, "arrayOfStructure", r.arrayOfStructure, [](const nrbf::serializationInfo& e) {
        return std::to_string(e.childIndex) + "/" + std::to_string(e.parentIndex);
    });
    out += "CameraX " + bits(r.CameraX) + "\n";
    return out;
}

}  // namespace nrbf_test
