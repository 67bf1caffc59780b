#include "engine/render/RasterCache.h"

#include <SDL.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <fstream>
#include <list>
#include <memory>
#include <span>
#include <system_error>
#include <thread>
#include <unordered_map>
#include <vector>

#include "engine/core/Log.h"
#include "engine/platform/ProcessMemory.h"

namespace engine {

namespace {

namespace fs = std::filesystem;

// Bumped whenever the rasteriser or the file layout changes, so old files are not used.
constexpr uint32_t kVersion = 2;
constexpr char kMagic[4] = {'P', 'H', 'R', 'C'};

// The starting hash is a parameter so that keyOf() can draw two different values from the same
// text.
uint64_t fnv1a(const void* data, size_t size, uint64_t hash) {
    const auto* bytes = static_cast<const uint8_t*>(data);
    for (size_t i = 0; i < size; ++i) hash = (hash ^ bytes[i]) * 0x100000001b3ull;
    return hash;
}

// A pixel of the textures' usual order (ARGB8888) in the files' order (RGBA32), and back.
uint32_t swapRedBlue(uint32_t p) { return (p & 0xff00ff00u) | ((p >> 16) & 0xffu) | ((p & 0xffu) << 16); }

// A checksum of pixels (RGBA32; `swapped`: given in ARGB8888), eight bytes at a time (a
// damaged file is what it guards against).
uint64_t checksumOf(const uint32_t* pixels, size_t count, bool swapped = false) {
    auto at = [&](size_t i) { return swapped ? swapRedBlue(pixels[i]) : pixels[i]; };
    uint64_t hash = 0x9e3779b97f4a7c15ull ^ count;
    size_t i = 0;
    for (; i + 1 < count; i += 2) {
        uint64_t word = static_cast<uint64_t>(at(i)) | (static_cast<uint64_t>(at(i + 1)) << 32);
        hash = (hash ^ word) * 0xff51afd7ed558ccdull;
        hash ^= hash >> 29;
    }
    if (i < count) hash = (hash ^ at(i)) * 0xff51afd7ed558ccdull;
    return hash;
}

struct Key {
    uint64_t first = 0, second = 0, length = 0;
    int width = 0;
    bool operator==(const Key&) const = default;
};

Key keyOf(const std::string& svgText, int width) {
    return {fnv1a(svgText.data(), svgText.size(), 0xcbf29ce484222325ull),
            fnv1a(svgText.data(), svgText.size(), 0x84222325cbf29ce4ull ^ svgText.size()), svgText.size(), width};
}

struct KeyHash {
    size_t operator()(const Key& k) const {
        return static_cast<size_t>(k.first ^ (static_cast<uint64_t>(k.width) << 40));
    }
};

// The file layout: this header, then the pixels as runs (see encode).
struct Header {
    // The struct goes to disk as raw memory, in the machine's own byte order. Reordering or
    // resizing a field changes the layout and needs a new kVersion.
    char magic[4];
    uint32_t version;
    uint64_t first, second, length;
    int32_t width, height;
    uint64_t pixelChecksum;  // of the decoded pixels
    uint64_t encodedBytes;
};

// A raster's file, encoded, waiting to be written to the folder: a small part of the raster's
// size (its runs), so that the pictures of a place are not held twice until they are written.
struct QueuedWrite {
    Header header{};
    std::vector<uint32_t> runs;
};

void writeEncoded(const QueuedWrite& file);

void writeAll(std::vector<QueuedWrite>& batch) {
    for (const QueuedWrite& q : batch) writeEncoded(q);
    batch.clear();
    returnFreedMemory();  // the files' memory goes back to the system
}

// Writes rasters on a thread of its own; joined before the folder changes.
struct Writer {
    std::vector<QueuedWrite> queued;  // not yet handed to the thread
    std::thread thread;
    ~Writer() { finish(); }
    // Waits for the thread, then writes what is still queued.
    void finish() {
        if (thread.joinable()) thread.join();
        if (!queued.empty()) writeAll(queued);
    }
};

struct State {
    fs::path folder;
    // Most recent first; `bytes` counts their pixels.
    std::list<std::pair<Key, std::vector<uint32_t>>> recent;
    // The stored list iterators stay valid while other entries are added, moved or erased, so only
    // an entry's own removal has to touch the index.
    std::unordered_map<Key, decltype(recent)::iterator, KeyHash> index;
    // Holds heights only for entries in memory; a raster read from a file takes its height from
    // the header.
    std::unordered_map<Key, int, KeyHash> heights;
    size_t bytes = 0;
};
State& state() {
    static State s;
    return s;
}
Writer& writer() {
    // Made after the state, so ended (and joined) before it when the program ends.
    state();
    static Writer w;
    return w;
}

// Runs of equal pixels as (0x80000000 | count, pixel), other pixels as (count, pixels...):
// the flat colours of the art shrink to a small part of their size.
// `swapped`: the pixels are given in ARGB8888 and written as RGBA32.
std::vector<uint32_t> encode(std::span<const uint32_t> pixels, bool swapped = false) {
    auto at = [&](size_t i) { return swapped ? swapRedBlue(pixels[i]) : pixels[i]; };
    std::vector<uint32_t> out;
    size_t i = 0;
    while (i < pixels.size()) {
        size_t run = 1;
        while (i + run < pixels.size() && pixels[i + run] == pixels[i] && run < 0x7fffffff) ++run;
        if (run >= 3) {
            out.push_back(0x80000000u | static_cast<uint32_t>(run));
            out.push_back(at(i));
            i += run;
            continue;
        }
        size_t start = i, count = 0;
        while (i < pixels.size() && count < 0x7fffffff) {
            if (i + 2 < pixels.size() && pixels[i] == pixels[i + 1] && pixels[i] == pixels[i + 2]) break;
            ++i;
            ++count;
        }
        out.push_back(static_cast<uint32_t>(count));
        for (size_t k = start; k < i; ++k) out.push_back(at(k));
    }
    return out;
}

// Writes the `count` pixels of `runs` to `pixels`; false when the runs do not make exactly that many.
bool decode(const std::vector<uint32_t>& runs, size_t count, uint32_t* pixels) {
    size_t done = 0, i = 0;
    while (i < runs.size()) {
        uint32_t head = runs[i++];
        size_t n = head & 0x7fffffffu;
        // As done never exceeds count, the subtraction cannot wrap, and the test keeps both kinds
        // of write inside the output.
        if (n == 0 || n > count - done) return false;
        if (head & 0x80000000u) {
            if (i >= runs.size()) return false;
            std::fill_n(pixels + done, n, runs[i++]);
        } else {
            if (n > runs.size() - i) return false;
            std::copy_n(runs.begin() + static_cast<long>(i), n, pixels + done);
            i += n;
        }
        done += n;
    }
    return done == count;
}

// The name carries only the first hash and the width. Texts that agree in both share one file, and
// the header's second hash and length tell them apart when it is read.
std::string fileName(const Key& k) {
    char name[64];
    std::snprintf(name, sizeof name, "%016llx-%d.raster", static_cast<unsigned long long>(k.first), k.width);
    return name;
}

SurfacePtr surfaceOf(const std::vector<uint32_t>& pixels, int width, int height) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!s) return nullptr;
    for (int y = 0; y < height; ++y)
        std::memcpy(static_cast<uint8_t*>(s->pixels) + static_cast<ptrdiff_t>(y) * s->pitch,
                    pixels.data() + static_cast<size_t>(y) * static_cast<size_t>(width),
                    static_cast<size_t>(width) * 4);
    return SurfacePtr(s);
}

void remember(const Key& key, std::vector<uint32_t> pixels, int height) {
    State& s = state();
    // A 512 × 512 raster takes exactly 1 MiB and is still kept; anything larger lives only in the
    // folder.
    if (pixels.size() * 4 > RasterCache::kMemoryEntryBytes) return;
    // An older entry for the key is taken out first, or its pixels would be counted twice and its
    // list node left without an index entry.
    if (auto it = s.index.find(key); it != s.index.end()) {
        s.bytes -= it->second->second.size() * 4;
        s.recent.erase(it->second);
        s.index.erase(it);
    }
    s.bytes += pixels.size() * 4;
    s.recent.emplace_front(key, std::move(pixels));
    s.index[key] = s.recent.begin();
    s.heights[key] = height;
    // Drops the least recently used entries. The key is read from the list node, so the node goes
    // last. The new entry survives, as the limit for one entry is below that for all.
    while (s.bytes > RasterCache::kMemoryBytes && !s.recent.empty()) {
        s.bytes -= s.recent.back().second.size() * 4;
        s.index.erase(s.recent.back().first);
        s.heights.erase(s.recent.back().first);
        s.recent.pop_back();
    }
}

// The raster in the folder's file, or nullptr when there is none or it is damaged.
SurfacePtr readFile(const Key& key) {
    const State& s = state();
    if (s.folder.empty()) return nullptr;
    const fs::path file = s.folder / fileName(key);
    std::error_code ec;
    const std::uintmax_t fileBytes = fs::file_size(file, ec);
    if (ec || fileBytes < sizeof(Header)) return nullptr;
    std::ifstream in(file, std::ios::binary);
    if (!in) return nullptr;
    Header h{};
    if (!in.read(reinterpret_cast<char*>(&h), sizeof h)) return nullptr;
    if (std::memcmp(h.magic, kMagic, 4) != 0 || h.version != kVersion || h.first != key.first ||
        h.second != key.second || h.length != key.length || h.width != key.width || h.height < 1 ||
        h.height > Sprite::kMaxRasterSize)
        return nullptr;
    const size_t count = static_cast<size_t>(h.width) * static_cast<size_t>(h.height);
    // A file can hold at most one header word per pixel besides the pixels.
    if (h.encodedBytes % 4 != 0 || h.encodedBytes > count * 8 + 8 || h.encodedBytes != fileBytes - sizeof(Header))
        return nullptr;
    // The length was checked against the picture's size and the file's size above, so a damaged
    // header cannot ask for a huge buffer here.
    std::vector<uint32_t> runs(h.encodedBytes / 4);
    if (!in.read(reinterpret_cast<char*>(runs.data()), static_cast<std::streamsize>(h.encodedBytes))) return nullptr;
    SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, h.width, h.height, 32, SDL_PIXELFORMAT_RGBA32));
    // decode() fills the pixels as one unbroken array, which is only right when rows have no
    // padding.
    if (!surface || surface->pitch != h.width * 4) return nullptr;
    auto* pixels = static_cast<uint32_t*>(surface->pixels);
    if (!decode(runs, count, pixels) || checksumOf(pixels, count) != h.pixelChecksum) return nullptr;
    return surface;
}

// The file of the raster `pixels` (RGBA32, rows after rows), encoded.
QueuedWrite encodeFile(const Key& key, std::span<const uint32_t> pixels, int height, bool swapped = false) {
    QueuedWrite q;
    q.runs = encode(pixels, swapped);
    Header& h = q.header;
    std::memcpy(h.magic, kMagic, 4);
    h.version = kVersion;
    h.first = key.first;
    h.second = key.second;
    h.length = key.length;
    h.width = key.width;
    h.height = height;
    h.pixelChecksum = checksumOf(pixels.data(), pixels.size(), swapped);
    h.encodedBytes = q.runs.size() * 4;
    return q;
}

// The raster of an encoded file.
SurfacePtr decoded(const QueuedWrite& q) {
    SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, q.header.width, q.header.height, 32, SDL_PIXELFORMAT_RGBA32));
    if (!surface || surface->pitch != q.header.width * 4) return nullptr;
    const size_t count = static_cast<size_t>(q.header.width) * static_cast<size_t>(q.header.height);
    if (!decode(q.runs, count, static_cast<uint32_t*>(surface->pixels))) return nullptr;
    return surface;
}

void writeEncoded(const QueuedWrite& q) {
    const State& s = state();
    if (s.folder.empty()) return;
    std::error_code ec;
    fs::create_directories(s.folder, ec);
    const Header& h = q.header;
    fs::path file = s.folder / fileName(Key{h.first, h.second, h.length, h.width});
    // One temporary name per process and worker: two workers may store the same picture (the
    // same drawing under two names) at the same moment.
    static std::atomic<unsigned> serial{0};
    fs::path temporary = file;
    temporary += ".tmp" + std::to_string(getpid()) + "-" + std::to_string(serial.fetch_add(1));
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(&h), sizeof h);
        out.write(reinterpret_cast<const char*>(q.runs.data()), static_cast<std::streamsize>(h.encodedBytes));
        if (!out) {
            out.close();
            fs::remove(temporary, ec);
            return;  // a full disk costs the next start its speed, nothing else
        }
    }
    fs::rename(temporary, file, ec);
    if (ec) fs::remove(temporary, ec);
}

void writeFile(const Key& key, std::span<const uint32_t> pixels, int height) {
    if (state().folder.empty()) return;
    writeEncoded(encodeFile(key, pixels, height));
}

// Removes the oldest files (temporary ones left by a crash first) until the folder fits.
void prune(const fs::path& folder) {
    std::error_code ec;
    std::vector<std::pair<fs::file_time_type, fs::path>> files;
    std::uintmax_t total = 0;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        if (!it->is_regular_file(ec)) continue;
        // A temporary name ends in .tmp and a number, so it fails this test. So does any other
        // regular file, which means the folder must belong to the cache alone.
        if (it->path().extension() != ".raster") {
            fs::remove(it->path(), ec);
            continue;
        }
        total += it->file_size(ec);
        files.emplace_back(it->last_write_time(ec), it->path());
    }
    if (total <= RasterCache::kFolderBytes) return;
    std::sort(files.begin(), files.end());
    for (const auto& [time, file] : files) {
        // Pruning starts above 256 MiB but goes on down to 128 MiB, which leaves room for new
        // files before the next one is due.
        if (total <= RasterCache::kFolderBytes / 2) break;
        std::uintmax_t size = fs::file_size(file, ec);
        if (fs::remove(file, ec)) total -= size;
    }
}

}  // namespace

void RasterCache::setFolder(const std::filesystem::path& folder) {
    finishWrites();
    writer().queued.clear();
    state().folder = folder;
    if (!folder.empty()) prune(folder);
}

const std::filesystem::path& RasterCache::folder() { return state().folder; }

SurfacePtr RasterCache::find(const std::string& svgText, int width) {
    if (SurfacePtr kept = findInMemory(svgText, width)) return kept;
    // Not kept in memory as well: reading the file again is cheap, and memory is not.
    return findInFolder(svgText, width);
}

SurfacePtr RasterCache::findInMemory(const std::string& svgText, int width) {
    State& s = state();
    Key key = keyOf(svgText, width);
    // A raster waiting to be written is in memory too, encoded.
    for (const QueuedWrite& q : writer().queued)
        if (Key{q.header.first, q.header.second, q.header.length, q.header.width} == key) return decoded(q);
    auto it = s.index.find(key);
    if (it == s.index.end()) return nullptr;
    s.recent.splice(s.recent.begin(), s.recent, it->second);  // now the most recent
    return surfaceOf(it->second->second, width, s.heights[key]);
}

SurfacePtr RasterCache::findInFolder(const std::string& svgText, int width) { return readFile(keyOf(svgText, width)); }

namespace {

bool isRasterOf(int width, const SDL_Surface& raster) {
    return raster.format->format == SDL_PIXELFORMAT_RGBA32 && raster.w == width && raster.h >= 1;
}

// The raster's pixels, rows after rows, read in place when its rows follow each other without
// a gap (as SDL makes them), else copied into `copy`; empty when it is not a raster of that width.
std::span<const uint32_t> pixelsIn(int width, const SDL_Surface& raster, std::vector<uint32_t>& copy) {
    if (!isRasterOf(width, raster)) return {};
    const size_t count = static_cast<size_t>(raster.w) * static_cast<size_t>(raster.h);
    if (raster.pitch == raster.w * 4) return {static_cast<const uint32_t*>(raster.pixels), count};
    copy.resize(count);
    for (int y = 0; y < raster.h; ++y)
        std::memcpy(copy.data() + static_cast<size_t>(y) * static_cast<size_t>(raster.w),
                    static_cast<const uint8_t*>(raster.pixels) + static_cast<ptrdiff_t>(y) * raster.pitch,
                    static_cast<size_t>(raster.w) * 4);
    return copy;
}

// The raster's pixels, rows after rows; empty when it is not a raster of that width.
std::vector<uint32_t> pixelsOf(int width, const SDL_Surface& raster) {
    if (!isRasterOf(width, raster)) return {};
    std::vector<uint32_t> pixels(static_cast<size_t>(raster.w) * static_cast<size_t>(raster.h));
    for (int y = 0; y < raster.h; ++y)
        std::memcpy(pixels.data() + static_cast<size_t>(y) * static_cast<size_t>(raster.w),
                    static_cast<const uint8_t*>(raster.pixels) + static_cast<ptrdiff_t>(y) * raster.pitch,
                    static_cast<size_t>(raster.w) * 4);
    return pixels;
}

}  // namespace

void RasterCache::store(const std::string& svgText, int width, const SDL_Surface& raster) {
    storeInFolder(svgText, width, raster);
    storeInMemory(svgText, width, raster);
}

void RasterCache::storeInMemory(const std::string& svgText, int width, const SDL_Surface& raster) {
    if (static_cast<size_t>(raster.w) * static_cast<size_t>(raster.h) * 4 > kMemoryEntryBytes) return;
    std::vector<uint32_t> pixels = pixelsOf(width, raster);
    if (!pixels.empty()) remember(keyOf(svgText, width), std::move(pixels), raster.h);
}

void RasterCache::storeInFolder(const std::string& svgText, int width, const SDL_Surface& raster) {
    if (state().folder.empty()) return;
    // Written from the raster itself: a copy of a background would be as large as the raster.
    std::vector<uint32_t> copy;
    std::span<const uint32_t> pixels = pixelsIn(width, raster, copy);
    if (!pixels.empty()) writeFile(keyOf(svgText, width), pixels, raster.h);
}

struct RasterCache::Encoded {
    QueuedWrite file;
};

void RasterCache::EncodedDeleter::operator()(Encoded* file) const { delete file; }

RasterCache::EncodedPtr RasterCache::encodeForFolder(const std::string& svgText, int width, const SDL_Surface& raster) {
    if (state().folder.empty() || raster.w != width || raster.h < 1 || raster.pitch != raster.w * 4) return nullptr;
    const Uint32 format = raster.format->format;
    if (format != SDL_PIXELFORMAT_RGBA32 && format != SDL_PIXELFORMAT_ARGB8888) return nullptr;
    const std::span<const uint32_t> pixels(static_cast<const uint32_t*>(raster.pixels),
                                           static_cast<size_t>(raster.w) * static_cast<size_t>(raster.h));
    return EncodedPtr(
        new Encoded{encodeFile(keyOf(svgText, width), pixels, raster.h, format == SDL_PIXELFORMAT_ARGB8888)});
}

void RasterCache::storeInFolderLater(EncodedPtr file) {
    if (file && !state().folder.empty()) writer().queued.push_back(std::move(file->file));
}

void RasterCache::storeInFolderLater(const std::string& svgText, int width, const SDL_Surface& raster) {
    storeInFolderLater(encodeForFolder(svgText, width, raster));
}

void RasterCache::writeQueued() {
    Writer& w = writer();
    if (w.queued.empty()) return;
    if (w.thread.joinable()) w.thread.join();
    auto batch = std::make_shared<std::vector<QueuedWrite>>(std::move(w.queued));
    w.queued.clear();
    try {
        w.thread = std::thread([batch] { writeAll(*batch); });
    } catch (const std::system_error&) {
        writeAll(*batch);  // no thread to be had: written now
    }
}

void RasterCache::finishWrites() { writer().finish(); }

void RasterCache::clearMemory() {
    State& s = state();
    s.recent.clear();
    s.index.clear();
    s.heights.clear();
    s.bytes = 0;
}

std::filesystem::path RasterCache::fileFor(const std::string& svgText, int width) {
    finishWrites();
    return state().folder / fileName(keyOf(svgText, width));
}

}  // namespace engine
