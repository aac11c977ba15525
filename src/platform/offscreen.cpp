/*
 * Draws frames into a memory surface through a software renderer, and reads pixels or writes a PNG
 * from that same surface.
 */
#include "platform/offscreen.h"

#include <SDL.h>
#include <SDL_image.h>

namespace platform {
namespace {

constexpr auto noScreen = "Cannot make a screen in memory";

} // namespace

Offscreen::Offscreen(PixelSize size, const engine::DisplaySettings& display, const std::filesystem::path& resources)
    : surface_(
          ownOrFail(SDL_CreateRGBSurfaceWithFormat(0, size.width, size.height, 32, SDL_PIXELFORMAT_RGB888), noScreen)),
      renderer_(ownOrFail(SDL_CreateSoftwareRenderer(surface_.get()), noScreen)),
      painter_(*renderer_, display, resources, Decoding::whenDrawn) {}

void Offscreen::draw(const engine::Stage& stage) {
    painter_.paint(stage, 1);
    // SDL may hold drawing commands back, and the surface is read directly afterwards.
    SDL_RenderFlush(renderer_.get());
}

engine::Color Offscreen::pixelAt(int x, int y) const {
    // The surface has 32 bits a pixel, so one `Uint32` is one pixel. `x` and `y` must lie within
    // it.
    const Uint32 pixel = static_cast<const Uint32*>(surface_->pixels)[y * surface_->w + x];
    engine::Color color;
    SDL_GetRGB(pixel, surface_->format, &color.red, &color.green, &color.blue);
    return color;
}

void Offscreen::save(const std::filesystem::path& file) const {
    if (IMG_SavePNG(surface_.get(), file.c_str()) != 0) failWithSdlError("Cannot write " + file.string());
}

} // namespace platform
