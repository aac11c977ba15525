#pragma once

#include "engine/audio.h"
#include "engine/drawables.h"
#include "engine/touches.h"

namespace scripts {

/// The two buttons that steer the hero. Each touch pushes him up and to that side, in the air as on the ground. The
/// level decides when they listen, and passes their touches to `touch`.
class JumpButtons {
public:
    struct Images {
        engine::Handle<engine::Image> left;
        engine::Handle<engine::Image> right;
        engine::Handle<engine::Image> leftPressed;
        engine::Handle<engine::Image> rightPressed;
    };

    /// Shows the idle images.
    JumpButtons(engine::Audio& audio, const Images& images, engine::Handle<engine::Sprite> hero,
                engine::SoundRef jumpSound);

    /// The idle images, which take the touches.
    engine::Image& left() const { return *images_.left; }
    engine::Image& right() const { return *images_.right; }

    /// Jumps are silent until this switches their sound on.
    void setAudio(bool on) { onOff_ = on; }

    /// Handles a touch on one of the idle images, which it tells apart by their tags.
    void touch(const engine::Node& button, engine::TouchPhase phase) const;

private:
    void jump(engine::Image& pressed, engine::Point force, std::string_view sequence) const;

    engine::Audio& audio_;
    Images images_;
    engine::Handle<engine::Sprite> hero_;
    engine::SoundRef jumpSound_;
    bool onOff_ = false;
};

} // namespace scripts
