#pragma once
// The names of the scenes in a content folder (its scenes/*.json), sorted, for benchmarks that
// measure every scene.

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

inline std::vector<std::string> sceneNamesIn(const std::filesystem::path& content) {
    std::vector<std::string> names;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(content / "scenes", ec))
        if (entry.path().extension() == ".json") names.push_back(entry.path().stem().string());
    std::sort(names.begin(), names.end());
    return names;
}
