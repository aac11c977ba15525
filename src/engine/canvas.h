#pragma once

#include <memory>
#include <string>

#include "engine/geometry.h"

namespace engine {

/// An image file that an `ImageStore` has taken in. The platform derives from it to hold the pixels.
struct ImageFile {
    std::string name;
};

/// The pixels are freed when the last of these is gone.
using ImageRef = std::shared_ptr<const ImageFile>;

/// Keeps the pixels of the image files, once for all the objects that show them. The platform supplies it.
class ImageStore {
public:
    virtual ~ImageStore() = default;

    /// Takes in `file`, a path within the resource directory. Throws `Failure` if it is not to be had.
    virtual ImageRef load(const std::string& file) = 0;
};

/// A rectangle on the screen, in content units, turned clockwise about its centre.
struct Quad {
    Point centre;
    Size size;
    double degrees = 0;
};

/// What the display tree is drawn on, in content units. The platform supplies it.
class Canvas {
public:
    virtual ~Canvas() = default;

    /// Draws the `region` of an image, given in fractions of the image's width and height.
    virtual void drawImage(const ImageFile& image, const Box& region, const Quad& quad, Color tint, double alpha) = 0;
    virtual void fillBox(const Box& box, Color color, double alpha) = 0;
    virtual void drawText(const std::string& text, double fontSize, Point centre, Color color, double alpha) = 0;

    /// Confines drawing to `box` until `unclip`. Clips do not nest.
    virtual void clip(const Box& box) = 0;
    virtual void unclip() = 0;
};

} // namespace engine
