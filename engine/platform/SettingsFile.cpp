#include "engine/platform/SettingsFile.h"

#include <limits>
#include <nlohmann/json.hpp>

namespace engine {

bool parseSettingsText(std::string_view text, SettingsValues& out, std::string& reason) {
    out.clear();
    nlohmann::json doc = nlohmann::json::parse(text.begin(), text.end(), nullptr, /*allow_exceptions=*/false);
    if (doc.is_discarded()) {
        reason = "not valid JSON";
        return false;
    }
    if (!doc.is_object()) {
        reason = "not a JSON object";
        return false;
    }
    SettingsValues values;
    for (const auto& [key, value] : doc.items()) {
        bool fits = false;
        if (value.is_number_unsigned())
            fits = value.get<unsigned long long>() <= static_cast<unsigned long long>(std::numeric_limits<int>::max());
        else if (value.is_number_integer())
            fits = value.get<long long>() >= std::numeric_limits<int>::min() &&
                   value.get<long long>() <= std::numeric_limits<int>::max();
        if (!fits) {
            reason = "the value of \"" + key + "\" is not an integer";
            return false;
        }
        values[key] = static_cast<int>(value.get<long long>());
    }
    out = std::move(values);
    return true;
}

std::string formatSettingsText(const SettingsValues& values) {
    nlohmann::json doc = nlohmann::json::object();
    for (const auto& [key, value] : values) doc[key] = value;
    return doc.dump(2) + "\n";
}

}  // namespace engine
