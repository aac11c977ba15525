#pragma once

#include <algorithm>
#include <cmath>

#include "engine/geometry.h"

namespace platform {

struct PixelSize {
    int width = 0;
    int height = 0;

    friend bool operator==(PixelSize, PixelSize) = default;
};

/// How the content lies on a screen: centred, keeping its shape, as large as fits. Where that would leave bars
/// thinner than a pixel, it is made that much larger and covers the screen.
class Letterbox {
public:
    Letterbox(engine::Size content, PixelSize screen)
        : scale_(scaleFor(content, screen)),
          origin_{std::round((screen.width - content.width * scale_) / 2),
                  std::round((screen.height - content.height * scale_) / 2)} {}

    /// Pixels a content unit.
    double scale() const { return scale_; }

    engine::Point toPixels(engine::Point inContent) const { return origin_ + inContent * scale_; }
    engine::Point toContent(engine::Point inPixels) const { return (inPixels - origin_) * (1 / scale_); }

private:
    static double scaleFor(engine::Size content, PixelSize screen) {
        const auto [fitting, covering] = std::minmax({screen.width / content.width, screen.height / content.height});
        const double bar =
            std::max(screen.width - content.width * fitting, screen.height - content.height * fitting) / 2;
        return bar < 1 ? covering : fitting;
    }

    double scale_;
    engine::Point origin_;
};

} // namespace platform
