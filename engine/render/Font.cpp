/*
 * Finds .ttf and .otf fonts in the content or among the installed ones, and turns UTF-8 text into
 * sizes or SDL surfaces through SDL_ttf. Loading only settles which file a font stands for; faceAt
 * opens that file the first time a pixel size is asked for and keeps the face in faces_ until the
 * font is destroyed. Measuring and rendering both go through faceAt, so a font that cannot be
 * opened gives zero sizes and null surfaces.
 */
#include "engine/render/Font.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <unordered_map>

#include "engine/core/Log.h"

namespace engine {

// A null `font` records that opening failed at this size.
struct Font::Face {
    TTF_Font* font = nullptr;
};

namespace {

// The static initialiser runs once, so a failed start is logged once and never retried.
bool ensureTtf() {
    static bool ok = [] {
        if (TTF_WasInit() || TTF_Init() == 0) return true;
        Log::error(std::string("Text cannot be drawn: SDL_ttf does not start (") + TTF_GetError() + ")");
        return false;
    }();
    return ok;
}

// Weak pointers: the cache keeps no font alive, and an expired entry is replaced by the next load.
std::unordered_map<std::string, std::weak_ptr<const Font>>& loadedFonts() {
    static std::unordered_map<std::string, std::weak_ptr<const Font>> cache;
    return cache;
}

bool isFontFile(const std::filesystem::path& p) {
    std::string e = p.extension().string();
    for (char& c : e) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return e == ".ttf" || e == ".otf";
}

// The content path of `name`.ttf or .otf anywhere below the content's fonts/ folder, or "".
std::string findContentFontNamed(const ContentFiles& content, const std::string& name) {
    // The extension may be in any case but the stem must match exactly: "Title" finds Title.TTF,
    // not title.ttf.
    for (const std::string& p : content.filesBelow("fonts", "", 1000))
        if (isFontFile(p) && std::filesystem::path(p).stem().string() == name) return p;
    return {};
}

// `name`.ttf or .otf anywhere below `folder`.
std::filesystem::path findFontFileNamed(const std::filesystem::path& folder, const std::string& name) {
    // With an error code, a missing or unreadable folder ends the search instead of throwing.
    std::error_code ec;
    if (!std::filesystem::is_directory(folder, ec)) return {};
    for (auto it = std::filesystem::recursive_directory_iterator(folder, ec);
         !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
        const auto& p = it->path();
        if (isFontFile(p) && p.stem().string() == name) return p;
    }
    return {};
}

// Installed fonts by file name, searched once per name.
std::filesystem::path installedFontNamed(const std::string& name) {
    // Failed searches are kept too, as empty paths, so a font installed later is not found under a
    // name already asked for.
    static std::unordered_map<std::string, std::filesystem::path> found;
    if (auto it = found.find(name); it != found.end()) return it->second;
    return found[name] = findFontFileNamed("/usr/share/fonts", name);
}

}  // namespace

// Once SDL_ttf has been shut down its fonts must not be closed any more; only the Face is deleted
// then.
Font::~Font() {
    for (auto& [size, face] : faces_) {
        if (face->font && TTF_WasInit()) TTF_CloseFont(face->font);
        delete face;
    }
}

std::shared_ptr<const Font> Font::loadAsset(const std::string& path, LoadContext& ctx) {
    std::string error;
    auto font = ctx.content ? load(*ctx.content, path, &error) : load(std::filesystem::path(), path, &error);
    if (!font) Log::warning("Font \"" + path + "\": " + error);
    return font;
}

std::shared_ptr<const Font> Font::load(const std::filesystem::path& contentDir, const std::string& nameOrPath,
                                       std::string* error) {
    std::filesystem::path p(nameOrPath);
    // The file's own folder acts as the content: "/a/b/X.ttf" becomes "X.ttf" in "/a/b".
    if (p.is_absolute()) return load(*ContentFiles::folder(p.parent_path()), p.filename().string(), error);
    auto content = ContentFiles::open(contentDir);
    return load(content ? *content : *ContentFiles::folder(contentDir), nameOrPath, error);
}

std::shared_ptr<const Font> Font::load(const ContentFiles& content, const std::string& nameOrPath, std::string* error) {
    std::string inContent;
    std::filesystem::path installed;
    // A name with a font extension is an exact content path and is never looked for among
    // installed fonts; a bare name is searched in the content first, then among those.
    if (isFontFile(nameOrPath)) {
        if (content.isFile(nameOrPath)) inContent = nameOrPath;
    } else if (!nameOrPath.empty()) {
        inContent = findContentFontNamed(content, nameOrPath);
        if (inContent.empty()) installed = installedFontNamed(nameOrPath);
    }
    if (inContent.empty() && installed.empty()) {
        if (error) *error = "no such font (a .ttf/.otf file of the content, or an installed font's file name)";
        return nullptr;
    }
    auto& cache = loadedFonts();
    std::error_code ec;
    // Keyed by the file found, not the name asked for, so a bare name and a full path to one file
    // share a font, whose `path` stays the first name used.
    std::string key =
        inContent.empty() ? std::filesystem::weakly_canonical(installed, ec).string() : content.where(inContent);
    if (auto it = cache.find(key); it != cache.end())
        if (auto shared = it->second.lock()) return shared;
    auto font = std::make_shared<Font>();
    font->path = nameOrPath;
    if (inContent.empty()) {
        font->file_ = installed;
    } else {
        font->file_ = inContent;
        // faceAt opens streams from the content long after loading, and takes an empty content_ to
        // mean an installed file.
        font->content_ = content.shared();
    }
    cache[key] = font;
    return font;
}

// The first name that loads wins; the result is kept for the whole run, even when it is null.
std::shared_ptr<const Font> Font::defaultFont() {
    static std::shared_ptr<const Font> font = [] {
        for (const char* name : {kDefaultName, "Quicksand-Regular", "Comfortaa-Regular", "DejaVuSans"})
            if (auto f = load({}, name)) return f;
        Log::error("No font found: text is not drawn");
        return std::shared_ptr<const Font>();
    }();
    return font;
}

Font::Face* Font::faceAt(int pixelSize) const {
    // Clamped before the lookup, so sizes 0 and 1 share one face.
    pixelSize = std::clamp(pixelSize, 1, 1000);
    if (auto it = faces_.find(pixelSize); it != faces_.end()) return it->second;
    auto* face = new Face();
    if (ensureTtf()) {
        std::string why;
        // The 1 given to TTF_OpenFontRW hands over the stream: SDL_ttf closes it along with the
        // font.
        if (content_) {
            // SDL_ttf reads the font in pieces as it draws: a stream that stays open with the face.
            if (SDL_RWops* rw = content_->openStream(file_.string(), &why))
                face->font = TTF_OpenFontRW(rw, 1, pixelSize);
        } else {
            face->font = TTF_OpenFont(file_.c_str(), pixelSize);
        }
        if (!face->font)
            Log::error("Font " + (content_ ? content_->where(file_.string()) : file_.string()) +
                       " cannot be opened: " + (why.empty() ? TTF_GetError() : why));
    }
    // Stored even when opening failed, so the error is logged once per size rather than at every
    // draw.
    faces_[pixelSize] = face;
    return face;
}

Vec2 Font::measure(const std::string& utf8, int pixelSize, int wrapWidth) const {
    Face* face = faceAt(pixelSize);
    if (!face->font || utf8.empty()) return {};
    // Wrapped text is rendered in full just to read its size, which follows render's line breaks
    // but costs as much as drawing.
    if (wrapWidth > 0) {
        SDL_Surface* s = render(utf8, pixelSize, wrapWidth);
        if (!s) return {};
        Vec2 size{static_cast<float>(s->w), static_cast<float>(s->h)};
        SDL_FreeSurface(s);
        return size;
    }
    int w = 0, h = 0;
    TTF_SizeUTF8(face->font, utf8.c_str(), &w, &h);
    return {static_cast<float>(w), static_cast<float>(h)};
}

// The caller owns the surface and frees it with SDL_FreeSurface. Glyphs are white, so multiplying
// by a tint gives exactly that colour.
SDL_Surface* Font::render(const std::string& utf8, int pixelSize, int wrapWidth, int lineAlign) const {
    Face* face = faceAt(pixelSize);
    if (!face->font || utf8.empty()) return nullptr;
    SDL_Color white{255, 255, 255, 255};
    if (wrapWidth > 0) {
        // The alignment is stored in the face, which later calls share, so it is set before every
        // wrapped render: 0 left, 1 centre, 2 right.
        TTF_SetFontWrappedAlign(face->font, std::clamp(lineAlign, 0, 2));
        return TTF_RenderUTF8_Blended_Wrapped(face->font, utf8.c_str(), white, static_cast<Uint32>(wrapWidth));
    }
    return TTF_RenderUTF8_Blended(face->font, utf8.c_str(), white);
}

}  // namespace engine
