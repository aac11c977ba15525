/*
 * Turns image files into textures for a renderer, at once or on first use. Loading hands out
 * shared entries that the map remembers only weakly, so a texture goes with the last holder of its
 * image. Asking for a texture decodes it if the entry has none. A change of variant empties the
 * textures but leaves the entries valid, so images already handed out pick up the new variant.
 */
#include "platform/textures.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <span>

#include "engine/failure.h"

namespace platform {
namespace {

constexpr std::uint32_t pixelFormat = SDL_PIXELFORMAT_ARGB8888;
constexpr std::uint32_t alphaBits = 0xFF000000;

/// The pixels of a surface in `pixelFormat`, whose rows need no padding.
std::span<std::uint32_t> pixelsOf(SDL_Surface& surface) {
    return {static_cast<std::uint32_t*>(surface.pixels), static_cast<std::size_t>(surface.w) * surface.h};
}

bool isOpaque(SDL_Surface& surface) {
    // Alpha is the top byte, so comparing whole pixels tests it: 0xFF000000 passes, 0xFEFFFFFF
    // does not.
    return std::ranges::all_of(pixelsOf(surface), [](std::uint32_t pixel) { return pixel >= alphaBits; });
}

/// Gives each fully transparent pixel the colour of its most opaque neighbour. Such pixels are black in the files,
/// and smooth scaling would mix that into every edge as a dark halo.
void spreadEdgeColors(SDL_Surface& surface) {
    const std::span<std::uint32_t> pixels = pixelsOf(surface);
    const auto at = [&](int x, int y) -> std::uint32_t& {
        return pixels[std::clamp(y, 0, surface.h - 1) * surface.w + std::clamp(x, 0, surface.w - 1)];
    };
    for (int y = 0; y < surface.h; ++y) {
        for (int x = 0; x < surface.w; ++x) {
            if (at(x, y) & alphaBits) continue;
            // With alpha in the top byte, the largest value is the most opaque: of 0x80FF0000 and
            // 0xFF102030 the second wins, and 0x00102030 is stored. Alpha stays 0, so a pixel
            // filled here is no source for the next one, and colour spreads by one pixel only.
            const std::uint32_t neighbour = std::max({at(x - 1, y), at(x + 1, y), at(x, y - 1), at(x, y + 1)});
            if (neighbour & alphaBits) at(x, y) = neighbour & ~alphaBits;
        }
    }
}

} // namespace

Textures::Textures(SDL_Renderer& renderer, std::filesystem::path resources, std::vector<engine::ImageVariant> variants,
                   Decoding decoding)
    : renderer_(renderer), resources_(std::move(resources)), variants_(std::move(variants)), decoding_(decoding) {}

engine::ImageRef Textures::load(const std::string& file) {
    std::shared_ptr<Entry> entry = entries_[file].lock();
    if (!entry) {
        const std::filesystem::path path = resources_ / file;
        if (!std::filesystem::exists(path)) throw engine::Failure("The image " + path.string() + " is missing");
        entries_[file] = entry = std::make_shared<Entry>(Entry{{file}});
    }
    // Done for a known entry too, because setScale may have emptied its texture.
    if (decoding_ == Decoding::whenLoaded) get(*entry);
    return entry;
}

const Texture& Textures::get(const engine::ImageFile& image) const {
    Texture& texture = static_cast<const Entry&>(image).texture;
    if (!texture.sdl) texture = decode(image.name);
    return texture;
}

void Textures::setScale(double scale) {
    std::string suffix;
    for (const engine::ImageVariant& variant : variants_) {
        // The last match wins, so the variants must come in rising order of minimumScale: with
        // minimums of 1 and 2, a scale of 2.5 passes both and keeps the second.
        if (scale >= variant.minimumScale) suffix = variant.suffix;
    }
    if (suffix == suffix_) return;
    suffix_ = suffix;
    for (const auto& [file, kept] : entries_) {
        if (const auto entry = kept.lock()) entry->texture = {};
    }
}

std::size_t Textures::count() const {
    return std::ranges::count_if(entries_, [](const auto& kept) {
        const auto entry = kept.second.lock();
        return entry && entry->texture.sdl;
    });
}

Texture Textures::decode(const std::string& file) const {
    std::filesystem::path path = resources_ / file;
    path.replace_filename(path.stem().string() + suffix_ + path.extension().string());
    const std::string failure = "Cannot load the image " + path.string();

    const QuietLibraries quiet;
    auto surface = ownOrFail(IMG_Load(path.c_str()), failure);
    surface = ownOrFail(SDL_ConvertSurfaceFormat(surface.get(), pixelFormat, 0), failure);
    const bool opaque = isOpaque(*surface);
    if (!opaque) spreadEdgeColors(*surface);

    auto texture = ownOrFail(SDL_CreateTextureFromSurface(&renderer_, surface.get()), failure);
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    ++made_;
    return {std::move(texture), {surface->w, surface->h}, opaque};
}

} // namespace platform
