/*
 * Draws a stage with SDL, turning content units into pixels by way of a letterbox. `paint` first
 * adapts to the present screen size, clears to black and resets the clip, then lets the stage call
 * back into `drawImage`, `fillBox`, `drawText` and `clip`. Images come from a texture store and
 * text from a typesetter, and both depend on the letterbox's scale, so `fitToScreen` has to run
 * before anything is drawn.
 */
#include "platform/painter.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

using engine::Box;
using engine::Color;
using engine::Point;

constexpr auto fontFile = "LiberationSans-Regular.ttf";

int nearest(double value) {
    return static_cast<int>(std::lround(value));
}

Uint8 toByte(double alpha) {
    return static_cast<Uint8>(nearest(std::clamp(alpha, 0.0, 1.0) * 255));
}

/// Rounds the edges, not the size, so that boxes which meet still meet.
SDL_Rect snapped(const Box& box) {
    // Boxes from 0 to 10.4 and from 10.4 to 20.8 become 0 to 10 and 10 to 21. Rounding the widths
    // instead would give 10 and 10, and could open gaps further along.
    const int left = nearest(box.left);
    const int top = nearest(box.top);
    return {left, top, nearest(box.right()) - left, nearest(box.bottom()) - top};
}

SDL_FRect exact(const Box& box) {
    return {static_cast<float>(box.left), static_cast<float>(box.top), static_cast<float>(box.width),
            static_cast<float>(box.height)};
}

// SDL keeps these settings on the texture, so they are set before each draw or the last user's
// tint would carry over. Blending is left out only if neither the texture nor the alpha lets
// anything through.
void setColor(const Texture& texture, Color color, double alpha) {
    SDL_SetTextureColorMod(texture.sdl.get(), color.red, color.green, color.blue);
    SDL_SetTextureAlphaMod(texture.sdl.get(), toByte(alpha));
    SDL_SetTextureBlendMode(texture.sdl.get(),
                            texture.isOpaque && alpha >= 1 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
}

bool isSoftware(SDL_Renderer& renderer) {
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(&renderer, &info);
    return info.flags & SDL_RENDERER_SOFTWARE;
}

} // namespace

Painter::Painter(SDL_Renderer& renderer, const engine::DisplaySettings& display, const std::filesystem::path& resources,
                 Decoding decoding)
    : renderer_(renderer),
      drawsWholePixelsOnly_(isSoftware(renderer)),
      content_(display.content),
      textures_(renderer, resources, display.imageVariants, decoding),
      typesetter_(renderer, resources / fontFile) {
    // This mode applies to filled rectangles. SDL's default would ignore the alpha that `fillBox`
    // sets.
    SDL_SetRenderDrawBlendMode(&renderer_, SDL_BLENDMODE_BLEND);
    fitToScreen();
}

void Painter::paint(const engine::Stage& stage, double blend) {
    fitToScreen();
    SDL_SetRenderDrawColor(&renderer_, 0, 0, 0, SDL_ALPHA_OPAQUE);
    SDL_RenderClear(&renderer_);
    // A clip left from the frame before would otherwise still hold. This also keeps drawing out of
    // the bars beside the content.
    unclip();
    stage.draw(*this, blend);
}

void Painter::drawImage(const engine::ImageFile& image, const Box& region, const engine::Quad& quad, Color tint,
                        double alpha) {
    // Testing this first spares the texture lookup for images that can't be seen.
    if (isOffScreen(quad)) return;
    const Texture& texture = textures_.get(image);
    setColor(texture, tint, alpha);

    const auto [columns, rows] = texture.size;
    // The region is given in fractions of the image, so it fits a texture of any resolution: a
    // left edge of 0.5 is column 256 in one 512 wide.
    const SDL_Rect source =
        snapped({region.left * columns, region.top * rows, region.width * columns, region.height * rows});
    const auto [width, height] = quad.size;
    const Box target = toPixels({quad.centre.x - width / 2, quad.centre.y - height / 2, width, height});

    // A software renderer gets a target rounded to whole pixels, and one that rounds away to
    // nothing is skipped. Others get the fractional position, which makes slow movement smoother.
    // In both cases the null centre turns the image about its middle.
    if (drawsWholePixelsOnly_) {
        const SDL_Rect whole = snapped(target);
        if (SDL_RectEmpty(&whole)) return;
        SDL_RenderCopyEx(&renderer_, texture.sdl.get(), &source, &whole, quad.degrees, nullptr, SDL_FLIP_NONE);
    } else {
        const SDL_FRect fine = exact(target);
        SDL_RenderCopyExF(&renderer_, texture.sdl.get(), &source, &fine, quad.degrees, nullptr, SDL_FLIP_NONE);
    }
}

void Painter::fillBox(const Box& box, Color color, double alpha) {
    const SDL_Rect target = snapped(toPixels(box));
    SDL_SetRenderDrawColor(&renderer_, color.red, color.green, color.blue, toByte(alpha));
    SDL_RenderFillRect(&renderer_, &target);
}

void Painter::drawText(const std::string& text, double fontSize, Point centre, Color color, double alpha) {
    // The text is set at its final pixel size, so size 24 at a scale of 1.5 is set at 36. The
    // lower limit of 1 keeps tiny text from asking for size 0.
    const Texture& line = typesetter_.line(text, std::max(nearest(fontSize * letterbox_.scale()), 1));
    setColor(line, color, alpha);

    // Whole pixels, one for one, keep the letters sharp.
    const Point middle = letterbox_.toPixels(centre);
    const auto [width, height] = line.size;
    const SDL_Rect target{nearest(middle.x - width / 2.0), nearest(middle.y - height / 2.0), width, height};
    SDL_RenderCopy(&renderer_, line.sdl.get(), nullptr, &target);
}

void Painter::clip(const Box& box) {
    const SDL_Rect wanted = snapped(toPixels(box));
    const SDL_Rect content = snapped(toPixels({0, 0, content_.width, content_.height}));
    SDL_Rect both{};
    // To SDL an empty rectangle means no clipping at all, so clip to a pixel that is off the screen instead.
    if (!SDL_IntersectRect(&wanted, &content, &both)) both = {-1, -1, 1, 1};
    SDL_RenderSetClipRect(&renderer_, &both);
}

void Painter::unclip() {
    clip({0, 0, content_.width, content_.height});
}

void Painter::fitToScreen() {
    PixelSize screen;
    SDL_GetRendererOutputSize(&renderer_, &screen.width, &screen.height);
    // This runs for every frame, and the work below is needed only when the size has changed.
    if (screen == screen_) return;
    screen_ = screen;
    letterbox_ = {content_, screen_};
    textures_.setScale(letterbox_.scale());
    // Lines already set were made for the old scale and would now have the wrong size.
    typesetter_.clear();
}

bool Painter::isOffScreen(const engine::Quad& quad) const {
    // Half the diagonal is the furthest any corner gets from the centre, whatever the rotation. A
    // quad of 30 by 40 reaches 25, so it counts as off the screen once its centre is more than 25
    // units outside the content.
    const double reach = std::hypot(quad.size.width, quad.size.height) / 2;
    return !Box{-reach, -reach, content_.width + 2 * reach, content_.height + 2 * reach}.contains(quad.centre);
}

Box Painter::toPixels(const Box& box) const {
    const Point corner = letterbox_.toPixels({box.left, box.top});
    return {corner.x, corner.y, box.width * letterbox_.scale(), box.height * letterbox_.scale()};
}

} // namespace platform
