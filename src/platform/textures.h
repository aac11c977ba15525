#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "engine/canvas.h"
#include "engine/display_settings.h"
#include "platform/letterbox.h"
#include "platform/sdl.h"

namespace platform {

struct Texture {
    SdlPtr<SDL_Texture> sdl{};
    PixelSize size{};
    bool isOpaque = false;
};

/// When an image file is decoded.
enum class Decoding {
    whenLoaded, ///< so that no frame has to wait for it later
    whenDrawn,  ///< so that a run which draws nothing decodes nothing
};

/// The image files as textures, one for each file for as long as anything shows it, in the variant that suits the
/// screen's scale.
class Textures : public engine::ImageStore {
public:
    Textures(SDL_Renderer& renderer, std::filesystem::path resources, std::vector<engine::ImageVariant> variants,
             Decoding decoding);

    engine::ImageRef load(const std::string& file) override;

    /// `image` must have come from `load`.
    const Texture& get(const engine::ImageFile& image) const;

    /// If the new scale calls for another variant, each file is decoded anew when it is next needed.
    void setScale(double scale);

    /// How many files are decoded at present.
    std::size_t count() const;

    /// How many times a file has been decoded so far.
    std::size_t made() const { return made_; }

private:
    struct Entry : engine::ImageFile {
        mutable Texture texture{}; ///< filled in on demand
    };

    Texture decode(const std::string& file) const;

    SDL_Renderer& renderer_;
    std::filesystem::path resources_;
    std::vector<engine::ImageVariant> variants_;
    Decoding decoding_;
    std::string suffix_;
    std::map<std::string, std::weak_ptr<Entry>> entries_;
    mutable std::size_t made_ = 0;
};

} // namespace platform
