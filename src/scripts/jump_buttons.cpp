#include "scripts/jump_buttons.h"

#include "engine/physics.h"
#include "scripts/vocabulary.h"

namespace scripts {

using namespace engine;

namespace {

// Newtons, for one step. From rest a jump lifts the hero 31.7 units, so that about two a second hover.
constexpr Point leftJump{-40, -160};
constexpr Point rightJump{40, -160};

} // namespace

JumpButtons::JumpButtons(Audio& audio, const Images& images, Handle<Sprite> hero, SoundRef jumpSound)
    : audio_(audio), images_(images), hero_(std::move(hero)), jumpSound_(std::move(jumpSound)) {
    left().show();
    right().show();
}

void JumpButtons::touch(const Node& button, TouchPhase phase) const {
    if (phase == TouchPhase::ended) {
        images_.rightPressed->hide();
        images_.leftPressed->hide();
    } else if (button.name == tag::left) {
        jump(*images_.leftPressed, leftJump, "left");
    } else if (button.name == tag::right) {
        jump(*images_.rightPressed, rightJump, "right");
    }
}

void JumpButtons::jump(Image& pressed, Point force, std::string_view sequence) const {
    if (onOff_) audio_.play(channel::jump, jumpSound_);
    pressed.show();
    hero_->body()->applyForce(force);
    hero_->play(sequence);
}

} // namespace scripts
