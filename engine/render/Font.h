#pragma once
// A font for text on screen, drawn through SDL_ttf.
//
// A font is named in scene files either by a file in the content folder ("fonts/round.ttf") or
// by the name of an installed font file without its extension ("Andika-Regular",
// "Quicksand-Bold"), looked up in the content's fonts/ folder, then in /usr/share/fonts.
// The default font is Andika, made for children who are learning to read.
//
// Sizes are in screen pixels. Main thread only.

#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "engine/core/FieldCodec.h"
#include "engine/core/Math.h"

struct SDL_Surface;

namespace engine {

class Font {
public:
    static constexpr const char* kDefaultName = "Andika-Regular";

    // The name or content path as written in scene files; what a dump writes back.
    std::string path;

    ~Font();

    // The reflection's asset hook.
    static std::shared_ptr<const Font> loadAsset(const std::string& path, LoadContext& ctx);
    // Finds and opens the font; nullptr and a reason in `error` when no such font exists.
    static std::shared_ptr<const Font> load(const ContentFiles& content, const std::string& nameOrPath,
                                            std::string* error = nullptr);
    // The same with the content folder or archive at `contentDir`.
    static std::shared_ptr<const Font> load(const std::filesystem::path& contentDir, const std::string& nameOrPath,
                                            std::string* error = nullptr);
    // Andika (or, when it is not installed, the first font that can be found). Nullptr when the
    // machine has no font at all (text is then not drawn; logged once).
    static std::shared_ptr<const Font> defaultFont();

    // The installed font file, or the content path of a font that ships with the content.
    const std::filesystem::path& file() const { return file_; }

    // Size in pixels of `utf8` at `pixelSize`; with `wrapWidth` > 0 lines break at that width.
    Vec2 measure(const std::string& utf8, int pixelSize, int wrapWidth = 0) const;
    // The text in white on a transparent surface (tinted when drawn); the caller frees it.
    // Wrapped lines are aligned left (0), centred (1) or right (2) within the surface.
    // Nullptr for empty text or when the font cannot be opened at that size.
    SDL_Surface* render(const std::string& utf8, int pixelSize, int wrapWidth = 0, int lineAlign = 0) const;

private:
    struct Face;
    Face* faceAt(int pixelSize) const;

    std::filesystem::path file_;
    // Set for a font of the content: file_ is then a content path read from here.
    std::shared_ptr<const ContentFiles> content_;
    mutable std::map<int, Face*> faces_;
};

}  // namespace engine
