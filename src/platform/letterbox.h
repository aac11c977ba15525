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

/// How the content lies on a screen: centred, keeping its shape, as large as fits.
class Letterbox {
public:
    Letterbox(engine::Size content, PixelSize screen)
        : scale_(std::min(screen.width / content.width, screen.height / content.height)),
          origin_{std::round((screen.width - content.width * scale_) / 2),
                  std::round((screen.height - content.height * scale_) / 2)} {}

    /// Pixels a content unit.
    double scale() const { return scale_; }

    engine::Point toPixels(engine::Point inContent) const { return origin_ + inContent * scale_; }
    engine::Point toContent(engine::Point inPixels) const { return (inPixels - origin_) * (1 / scale_); }

private:
    double scale_;
    engine::Point origin_;
};

} // namespace platform
