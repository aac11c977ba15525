/*
 * Renders text with one font and caches the resulting textures by text and pixel size. A line
 * asked for again comes from the map; a new one is rendered to a surface, uploaded and counted.
 * The font object also holds the TTF library open for as long as it lives.
 */
#include "platform/typesetter.h"

#include <SDL.h>
#include <SDL_ttf.h>

namespace platform {

/// An open font file, with the library that it needs.
class Typesetter::Font {
public:
    explicit Font(const std::filesystem::path& file) : failure_("Cannot use the font " + file.string()) {
        if (TTF_Init() != 0) failWithSdlError(failure_);
        // The size of 1 is only a start: render sets the real one before each use.
        font_ = TTF_OpenFont(file.c_str(), 1);
        if (!font_) {
            // A constructor that throws gets no destructor call, so the library is released here.
            TTF_Quit();
            failWithSdlError(failure_);
        }
        TTF_SetFontHinting(font_, TTF_HINTING_LIGHT);
    }

    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    ~Font() {
        TTF_CloseFont(font_);
        TTF_Quit();
    }

    SdlPtr<SDL_Surface> render(const std::string& text, int pixelSize) {
        TTF_SetFontSize(font_, pixelSize);
        return ownOrFail(TTF_RenderUTF8_Blended(font_, text.c_str(), {255, 255, 255, 255}), failure_);
    }

private:
    std::string failure_;
    TTF_Font* font_ = nullptr;
};

Typesetter::Typesetter(SDL_Renderer& renderer, const std::filesystem::path& fontFile)
    : renderer_(renderer), font_(std::make_unique<Font>(fontFile)) {}

Typesetter::~Typesetter() = default;

const Texture& Typesetter::line(const std::string& text, int pixelSize) {
    // Map nodes do not move, so the returned reference outlasts later insertions, until clear.
    Texture& line = lines_[{text, pixelSize}];
    if (!line.sdl) {
        const auto surface = font_->render(text, pixelSize);
        line.sdl = ownOrFail(SDL_CreateTextureFromSurface(&renderer_, surface.get()), "Cannot draw text");
        line.size = {surface->w, surface->h};
        ++made_;
    }
    return line;
}

} // namespace platform
