/*
 * Draws the house banner as a group on the stage's ad layer, with a translucent plate below one
 * line of text.
 */
#include "engine/ad_service.h"

#include "engine/drawables.h"

namespace engine {
namespace {

constexpr Color plateColor{53, 32, 58};
constexpr double plateAlpha = 0.45;
constexpr Color textColor{255, 237, 201};
constexpr double textShareOfHeight = 0.5;

} // namespace

AdService::AdService(Stage& stage, Account account, std::string houseText)
    : stage_(stage), account_(std::move(account)), houseText_(std::move(houseText)) {}

void AdService::showBanner(const Box& where) {
    // The assignment removes the group of an earlier banner, so a second call replaces the first.
    banner_ = Owned(stage_.adLayer().make<Group>());
    banner_->place(where.centre());
    // The group stands at the centre of the box, so its children need no position of their own.
    banner_->make<Rectangle>(Size{where.width, where.height}, plateColor)->setAlpha(plateAlpha);
    banner_->make<Text>(houseText_, where.height * textShareOfHeight, textColor);
}

} // namespace engine
