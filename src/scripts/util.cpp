/*
 * Puts a level button together as a group of images around one centre, and returns early for a
 * locked level, which gets neither stars nor number.
 */
#include "scripts/util.h"

namespace scripts {

using namespace engine;

namespace {

constexpr Size buttonSize{63, 64};
constexpr Size starSize{23, 22};
constexpr Size padlockSize{47, 63};
constexpr double starsBelowCentre = 0.4 * buttonSize.height;
constexpr double numberFontSize = 10;

} // namespace

// A level outside 1 to levelCount throws in Records::level, before anything is made.
Handle<Group> btnLevel(Stage& stage, const Kit& gf, Point place, int level, const Records& records) {
    const LevelRecord& record = records.level(level);
    auto button = stage.make<Group>();
    button->insert({gf.createImage("images/level.png", buttonSize, place)});

    if (!record.block) {
        button->insert({gf.createImage("images/block.png", padlockSize, place)});
        return button;
    }
    for (int star = 1; star <= starCount; ++star) {
        const auto* file = star <= record.stars ? "images/star_on.png" : "images/star_off.png";
        // The three stars sit side by side at -23, 0 and 23 from the centre, and 25.6 below it.
        button->insert({gf.createImage(file, starSize, place + Point{starSize.width * (star - 2), starsBelowCentre})});
    }
    button->insert({gf.createText(std::to_string(level), numberFontSize, place)});
    return button;
}

} // namespace scripts
