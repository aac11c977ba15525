#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <utility>

#include "platform/textures.h"

namespace platform {

/// Sets lines of text in white, at the very pixel size at which they are shown, and keeps each for the next time.
class Typesetter {
public:
    /// Throws `engine::Failure` if the font cannot be used.
    Typesetter(SDL_Renderer& renderer, const std::filesystem::path& fontFile);
    Typesetter(const Typesetter&) = delete;
    Typesetter& operator=(const Typesetter&) = delete;
    ~Typesetter();

    const Texture& line(const std::string& text, int pixelSize);

    /// Drops the lines that are kept, whose sizes are of no use once the screen's scale has changed.
    void clear() { lines_.clear(); }

    std::size_t count() const { return lines_.size(); }

    /// How many lines have been set so far.
    std::size_t made() const { return made_; }

private:
    class Font;

    SDL_Renderer& renderer_;
    std::unique_ptr<Font> font_;
    std::map<std::pair<std::string, int>, Texture> lines_;
    std::size_t made_ = 0;
};

} // namespace platform
