#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/clock.h"
#include "engine/node.h"

namespace engine {

/// An image file, shown at a given size in content units whatever its size in pixels.
class Image : public Node {
public:
    Image(ImageStore& store, const std::string& file, Size size);

    const std::string& file() const { return file_->name; }

    /// Multiplies the image's colours; white leaves them as they are.
    void setTint(Color tint) { tint_ = tint; }

protected:
    void paint(Canvas& canvas, const Pose& onScreen) const override;

    /// What is shown of the file, in fractions of its width and height.
    virtual Box region() const { return {0, 0, 1, 1}; }

private:
    ImageRef file_;
    Color tint_ = white;
};

/// A named run of a sheet's frames, which are numbered from 1 in reading order.
struct Sequence {
    std::string_view name;
    int firstFrame = 1;
    int frameCount = 1;
    Duration time{};
    int loopCount = 0; ///< 0 repeats for ever
};

/// An image file cut into frames of one size.
struct SpriteSheet {
    std::string file;
    Size size;
    Size frameSize;
    std::vector<Sequence> sequences;
};

/// An image that shows one frame of a sheet at a time. It starts on the first frame of the first sequence, and a
/// sequence that has played out leaves its last frame on the screen.
class Sprite : public Image {
public:
    Sprite(ImageStore& store, const Clock& clock, SpriteSheet sheet);

    /// Shows the first frame of that sequence, standing still.
    void setSequence(std::string_view sequenceName);

    /// Plays that sequence from its first frame.
    void play(std::string_view sequenceName);

    int frame() const;

private:
    Box region() const override;

    const Clock& clock_;
    SpriteSheet sheet_;
    Sequence sequence_;
    std::optional<Duration> startedAt_;
};

/// A rectangle of one colour. It is drawn upright whatever its rotation.
class Rectangle : public Node {
public:
    explicit Rectangle(Size size, Color fill = white) : Node(size), fill_(fill) {}

private:
    void paint(Canvas& canvas, const Pose& onScreen) const override;

    Color fill_;
};

/// One line in the game's typeface, centred on its position.
class Text : public Node {
public:
    Text(std::string text, double fontSize, Color color);

    const std::string& text() const { return text_; }

private:
    void paint(Canvas& canvas, const Pose& onScreen) const override;

    std::string text_;
    double fontSize_;
    Color color_;
};

} // namespace engine
