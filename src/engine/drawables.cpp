/*
 * Paints images, sprite frames, boxes and text from the pose that Node::draw works out. A sprite
 * stores no current frame: frame() derives it from the clock and the start time, and region()
 * turns it into the part of the sheet that Image::paint draws.
 */
#include "engine/drawables.h"

#include <algorithm>
#include <stdexcept>

namespace engine {

Image::Image(ImageStore& store, const std::string& file, Size size) : Node(size), file_(store.load(file)) {}

void Image::paint(Canvas& canvas, const Pose& onScreen) const {
    canvas.drawImage(*file_, region(), quad(onScreen), tint_, onScreen.alpha);
}

// The base class reads the sheet before it is moved into the member, and the first sequence is
// then taken from that member. A sheet without sequences throws here.
Sprite::Sprite(ImageStore& store, const Clock& clock, SpriteSheet sheet)
    : Image(store, sheet.file, sheet.frameSize),
      clock_(clock),
      sheet_(std::move(sheet)),
      sequence_(sheet_.sequences.at(0)) {}

void Sprite::setSequence(std::string_view sequenceName) {
    const auto found = std::ranges::find(sheet_.sequences, sequenceName, &Sequence::name);
    if (found == sheet_.sequences.end()) throw std::logic_error("no such sequence: " + std::string(sequenceName));
    sequence_ = *found;
    // Without a start time, frame() stays on the first frame; play() sets the time only after this
    // reset.
    startedAt_.reset();
}

void Sprite::play(std::string_view sequenceName) {
    setSequence(sequenceName);
    startedAt_ = clock_.now();
}

int Sprite::frame() const {
    if (!startedAt_) return sequence_.firstFrame;
    // Multiplying before dividing keeps the fraction: 300 ms into 8 frames that take 800 ms gives
    // step 3. The sequence's time is the divisor, so it must not be zero once played.
    std::int64_t step = (clock_.now() - *startedAt_) * sequence_.frameCount / sequence_.time;
    // Two loops of 8 frames stop at step 15, and 15 % 8 = 7 is the last frame.
    if (sequence_.loopCount > 0) step = std::min<std::int64_t>(step, sequence_.loopCount * sequence_.frameCount - 1);
    return sequence_.firstFrame + static_cast<int>(step % sequence_.frameCount);
}

Box Sprite::region() const {
    const int columns = static_cast<int>(sheet_.size.width / width());
    // Frames count from 1, hence the subtraction: with 4 columns, frame 6 lies in column 1 of row
    // 1, both counted from 0.
    const int column = (frame() - 1) % columns;
    const int row = (frame() - 1) / columns;
    const Size cell{width() / sheet_.size.width, height() / sheet_.size.height};
    return {column * cell.width, row * cell.height, cell.width, cell.height};
}

void Rectangle::paint(Canvas& canvas, const Pose& onScreen) const {
    canvas.fillBox(uprightBox(onScreen), fill_, onScreen.alpha);
}

Text::Text(std::string text, double fontSize, Color color)
    : text_(std::move(text)), fontSize_(fontSize), color_(color) {}

void Text::paint(Canvas& canvas, const Pose& onScreen) const {
    canvas.drawText(text_, fontSize_ * onScreen.scale, onScreen.position, color_, onScreen.alpha);
}

} // namespace engine
