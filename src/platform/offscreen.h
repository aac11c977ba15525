#pragma once

#include <filesystem>

#include "platform/painter.h"

namespace platform {

/// A screen in memory, for running without a window. It needs no display, and decodes no image until it is drawn.
class Offscreen {
public:
    Offscreen(PixelSize size, const engine::DisplaySettings& display, const std::filesystem::path& resources);

    Painter& painter() { return painter_; }

    /// Draws the stage as its present frame has it.
    void draw(const engine::Stage& stage);

    /// Of what was drawn last.
    engine::Color pixelAt(int x, int y) const;

    /// Writes what was drawn last as a PNG file. Throws `engine::Failure` if it cannot.
    void save(const std::filesystem::path& file) const;

private:
    SdlPtr<SDL_Surface> surface_;
    SdlPtr<SDL_Renderer> renderer_;
    Painter painter_;
};

} // namespace platform
