// playhouse-save: looks into and makes scene state files.
//
//   playhouse-save dump FILE         print the record in FILE as JSON
//   playhouse-save show FILE         print both files of the place: the record in FILE and the
//                                    looks beside it (FILE with ".looks" for ".dat": the garments
//                                    worn and held), as {"record": ..., "looks": ...}; "looks" is
//                                    null, with "looksProblem" saying why, when the record has none
//   playhouse-save write JSON FILE   write FILE from the JSON record in JSON ("-" reads standard input)
//
// Exit status: 0 done, 1 a bad file or bad JSON (one line on standard error says what and,
// for a bad state file, at which byte), 2 wrong arguments.

#include <cstdio>
#include <iostream>
#include <new>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "nrbf/AtomicFile.h"
#include "nrbf/SceneLooks.h"
#include "nrbf/SceneStateFile.h"
#include "tools/playhouse-save/RecordJson.h"

namespace {

constexpr std::size_t kMaxJsonBytes = 1u << 30;

constexpr const char* kUsage =
    "usage: playhouse-save dump FILE\n"
    "       playhouse-save show FILE         (the record and the looks file beside it)\n"
    "       playhouse-save write JSON FILE   (JSON may be - for standard input)\n";

int failure(const std::string& subject, const nrbf::Error& error) {
    std::cerr << "playhouse-save: " << subject << ": " << error.describe() << "\n";
    return 1;
}

int dump(const std::string& file) {
    auto record = nrbf::readMyLevelDataFile(file);
    if (!record) {
        return failure(file, record.error());
    }
    std::cout << playhouse_save::recordToJson(*record);
    std::cout.flush();
    if (!std::cout) {
        std::cerr << "playhouse-save: the record cannot be written to standard output\n";
        return 1;
    }
    return 0;
}

// The looks as JSON; names are the file's own bytes, so anything that is not UTF-8 is shown
// replaced rather than breaking the output.
nlohmann::json looksToJson(const nrbf::SceneLooks& looks) {
    nlohmann::json characters = nlohmann::json::array(), clothes = nlohmann::json::array();
    for (const nrbf::CharacterLooks& c : looks.characters)
        characters.push_back({{"name", c.name}, {"shirt", c.shirt}, {"pent", c.pent}, {"shoes", c.shoes}});
    for (const nrbf::ClothLook& c : looks.clothes) clothes.push_back({{"name", c.name}, {"holding", c.holding}});
    return {{"characters", characters}, {"clothes", clothes}};
}

int show(const std::string& file) {
    auto bytes = nrbf::readWholeFile(file, nrbf::kMaxStateFileBytes);
    if (!bytes) {
        return failure(file, bytes.error());
    }
    auto record = nrbf::readMyLevelData(*bytes);
    if (!record) {
        return failure(file, record.error());
    }
    std::string recordJson = playhouse_save::recordToJson(*record);
    while (!recordJson.empty() && recordJson.back() == '\n') recordJson.pop_back();
    auto looks = nrbf::readLooksFor(file, *bytes);
    const auto asJson = [](const nlohmann::json& j) {
        return j.dump(2, ' ', false, nlohmann::json::error_handler_t::replace);
    };
    std::cout << "{\"record\": " << recordJson << ",\n \"looks\": " << (looks ? asJson(looksToJson(*looks)) : "null");
    if (!looks) std::cout << ",\n \"looksProblem\": " << asJson(looks.error().describe());
    std::cout << "}\n";
    std::cout.flush();
    if (!std::cout) {
        std::cerr << "playhouse-save: the record cannot be written to standard output\n";
        return 1;
    }
    return 0;
}

nrbf::Result<std::string> readJson(const std::string& source) {
    if (source == "-") {
        std::string text;
        char chunk[65536];
        while (std::cin.read(chunk, sizeof chunk) || std::cin.gcount() > 0) {
            text.append(chunk, static_cast<std::size_t>(std::cin.gcount()));
            if (text.size() > kMaxJsonBytes) {
                return nrbf::Error{"standard input is larger than " + std::to_string(kMaxJsonBytes) + " bytes",
                                   std::nullopt};
            }
        }
        return text;
    }
    auto bytes = nrbf::readWholeFile(source, kMaxJsonBytes);
    if (!bytes) {
        return bytes.error();
    }
    return std::string(bytes->begin(), bytes->end());
}

int write(const std::string& jsonSource, const std::string& file) {
    auto text = readJson(jsonSource);
    if (!text) {
        return failure(jsonSource, text.error());
    }
    auto record = playhouse_save::recordFromJson(*text);
    if (!record) {
        return failure(jsonSource, record.error());
    }
    auto written = nrbf::writeMyLevelDataFile(file, *record);
    if (!written) {
        return failure(file, written.error());
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string_view command = argc > 1 ? argv[1] : "";
    try {
        if (command == "dump" && argc == 3) {
            return dump(argv[2]);
        }
        if (command == "show" && argc == 3) {
            return show(argv[2]);
        }
        if (command == "write" && argc == 4) {
            return write(argv[2], argv[3]);
        }
    } catch (const std::bad_alloc&) {
        // A huge input may not fit in memory: say so in one line like any other bad input.
        std::cerr << "playhouse-save: out of memory\n";
        return 1;
    }
    if (command == "-h" || command == "--help") {
        std::cout << kUsage;
        return 0;
    }
    std::cerr << kUsage;
    return 2;
}
