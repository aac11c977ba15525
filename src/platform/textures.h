#pragma once

#include <filesystem>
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

/// The image files as textures, one for each file, in the variant that suits the screen's scale.
class Textures : public engine::ImageStore {
public:
    Textures(SDL_Renderer& renderer, std::filesystem::path resources, std::vector<engine::ImageVariant> variants,
             Decoding decoding);

    engine::ImageId load(const std::string& file) override;
    const Texture& get(engine::ImageId image);

    /// If the new scale calls for another variant, each file is decoded anew when it is next needed.
    void setScale(double scale);

    /// How many files are decoded at present.
    std::size_t count() const;

private:
    struct Entry {
        std::string file;
        Texture texture{};
    };

    Texture decode(const std::string& file) const;

    SDL_Renderer& renderer_;
    std::filesystem::path resources_;
    std::vector<engine::ImageVariant> variants_;
    Decoding decoding_;
    std::string suffix_;
    std::vector<Entry> entries_;
};

} // namespace platform
