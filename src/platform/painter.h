#pragma once

#include <filesystem>

#include "engine/canvas.h"
#include "engine/display_settings.h"
#include "engine/stage.h"
#include "platform/letterbox.h"
#include "platform/textures.h"
#include "platform/typesetter.h"

namespace platform {

/// Draws the display tree with an SDL renderer, letterboxed and clipped. The window and the screenshots share it.
class Painter : private engine::Canvas {
public:
    Painter(SDL_Renderer& renderer, const engine::DisplaySettings& display, const std::filesystem::path& resources,
            Decoding decoding);

    engine::ImageStore& images() { return textures_; }

    /// Images and lines of text together.
    std::size_t textureCount() const { return textures_.count() + typesetter_.count(); }

    /// The same, but of all that have ever been made, whether they are still there or not.
    std::size_t texturesMade() const { return textures_.made() + typesetter_.made(); }

    /// Draws the stage `blend` (0 to 1) of the way from its previous frame to the present one.
    void paint(const engine::Stage& stage, double blend);

private:
    void drawImage(const engine::ImageFile& image, const engine::Box& region, const engine::Quad& quad,
                   engine::Color tint, double alpha) override;
    void fillBox(const engine::Box& box, engine::Color color, double alpha) override;
    void drawText(const std::string& text, double fontSize, engine::Point centre, engine::Color color,
                  double alpha) override;
    void clip(const engine::Box& box) override;
    void unclip() override;

    void fitToScreen();
    bool isOffScreen(const engine::Quad& quad) const;
    engine::Box toPixels(const engine::Box& box) const;

    SDL_Renderer& renderer_;
    bool drawsWholePixelsOnly_;
    engine::Size content_;
    PixelSize screen_;
    Letterbox letterbox_{content_, screen_};
    Textures textures_;
    Typesetter typesetter_;
};

} // namespace platform
