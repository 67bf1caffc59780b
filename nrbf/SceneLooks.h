#pragma once
// The second file of a place's state: what the state record cannot hold. The record (Market.dat)
// keeps where things are; beside it, Market.looks keeps how they look: the garments each
// character wears and the garment each clothing item holds (and so the picture it shows).
//
// The two files are one pair. The looks file names the record it belongs with by a fingerprint
// of the record file's bytes, and also keeps the looks of the record it replaced. A save writes
// the looks file first and the record second, each replaced atomically; so whatever moment a
// save is cut short at, the record on disk finds its own looks: the new record with the new
// looks, or the old record with the old looks (kept as "previous"), never a mix.
//
// The file is plain text, one entry a line (names last, as they may hold spaces):
//
//   playhouse looks 1
//   record 9f1c0a2b3c4d5e6f            the fingerprint of the record these looks belong with
//   character 2 0 1 Mia                the shirt, trousers and shoes worn (indices), the name
//   cloth 1 Red Shirt                  the garment a clothing item holds, the name
//   previous 0123456789abcdef          from here on: the looks of the record before
//   character 0 0 0 Mia
//   ...
//
// Reading is tolerant: a missing, old, damaged or foreign looks file gives no looks and a reason
// to log, never a failed restore; lines it does not know are skipped.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "nrbf/MyLevelData.h"
#include "nrbf/MyLevelDataFormat.h"
#include "nrbf/Result.h"

namespace nrbf {

struct CharacterLooks {
    std::string name;
    std::int32_t shirt = 0, pent = 0, shoes = 0;
    bool operator==(const CharacterLooks&) const = default;
};

struct ClothLook {
    std::string name;
    std::int32_t holding = 0;
    bool operator==(const ClothLook&) const = default;
};

struct SceneLooks {
    std::vector<CharacterLooks> characters;  // in scene order
    std::vector<ClothLook> clothes;          // in scene order
    bool operator==(const SceneLooks&) const = default;
};

// Larger looks files are refused unread (a place's looks are a few hundred bytes).
inline constexpr std::size_t kMaxLooksFileBytes = 1u << 20;

// The looks file beside a state file: "Market.dat" → "Market.looks".
std::filesystem::path looksFilePath(const std::filesystem::path& stateFile);

// The fingerprint of a record file's bytes (64-bit FNV-1a, 16 hex digits).
std::string recordFingerprint(std::span<const std::uint8_t> recordBytes);

// The text of a looks file (`previous` may be empty: the first save of a place).
std::string formatLooksFile(const std::string& fingerprint, const SceneLooks& looks,
                            const std::optional<std::pair<std::string, SceneLooks>>& previous);

// What a looks file says: the looks of its record and, when it has them, of the record before.
struct LooksFile {
    std::string fingerprint;
    SceneLooks looks;
    std::optional<std::pair<std::string, SceneLooks>> previous;
};
Result<LooksFile> parseLooksFile(const std::string& text);

// Writes a place's pair: the looks file, then the record file, each atomically.
Result<void> writeStatePair(const std::filesystem::path& stateFile, const MyLevelData& record, const SceneLooks& looks,
                            const WriteOptions& options = {});

// The looks that belong with the record file whose bytes are `recordBytes`, read from the looks
// file beside it; an Error saying why there are none (no file, damaged, written for another record).
Result<SceneLooks> readLooksFor(const std::filesystem::path& stateFile, std::span<const std::uint8_t> recordBytes);

// True when readLooksFor's error says the looks file is there, sound, but belongs with another
// record (the record was written alone: by the tool, or by a version of the game before the looks).
bool belongsWithAnotherRecord(const Error& error);

}  // namespace nrbf
