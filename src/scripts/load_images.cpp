/*
 * Lays out the images of the menus and of the levels and hands them out as sets of handles. Places
 * are mostly shares of the content size, so the layout follows the shape of the screen. Both
 * loaders hide their images as the last step before they return the set. loadMenu changes nothing
 * in the loader, whereas loadWorld1 first starts a new leftovers_ group, which addBoundary then
 * fills.
 */
#include "scripts/load_images.h"

#include "scripts/vocabulary.h"

namespace scripts {

using namespace engine;

namespace {

constexpr double shadowAlpha = 0.5;
constexpr double wallThickness = 1;
constexpr double deadlyStripHeight = 30;
// Without friction nothing is held back as it slides along a boundary, and the boundary adds no
// bounce of its own.
constexpr BodyDefinition boundaryBody{.density = 1, .friction = 0, .bounce = 0};

void hideAll(const std::vector<Handle<Node>>& objects) {
    for (const Handle<Node>& object : objects) object->hide();
}

} // namespace

// loadMenu hides what this list holds, so a new member has to be added here too, or it would not
// be hidden.
std::vector<Handle<Node>> MenuImages::all() const {
    return {bg,    bg_world, luz,      luz_menu,  nubes, mountain_back, mountain_front, zandrove, kelmorin,
            check, play,     sound_on, sound_off, lava,  back,          left,           right};
}

void MenuImages::drift() const {
    lava->moveFloor();
    nubes->moveCloud();
}

MenuImages ImageLoader::loadMenu() const {
    const auto [W, H] = engine_.content;
    MenuImages set;

    set.bg = gf_.createBackdrop("images/background.png");
    set.bg_world = gf_.createBackdrop("images/background.png");
    set.luz = gf_.createBackdrop("images/luz.png");
    set.luz_menu = gf_.createBackdrop("images/luz.png");
    set.nubes = gf_.createCloud();
    set.mountain_back = gf_.createStanding("images/mountain_back.png", {570, 306}, {0.5 * W, H});
    set.mountain_front = gf_.createStanding("images/mountain_front.png", {570, 178}, {0.5 * W, H});

    set.zandrove = gf_.createImage("images/zandrove.png", {296, 49.5}, {0.5 * W - 70, 0.25 * H});
    set.kelmorin = gf_.createImage("images/kelmorin.png", {294, 49}, {0.5 * W, 0.5 * H - 30});
    // Half of the word's width of 294 and 20 more make 167, so the mark, 21 wide, starts 9.5 units
    // beyond the word.
    const Point afterTitle = set.kelmorin->position() + Point{set.kelmorin->width() / 2 + 20, 0};
    set.check = gf_.createImage("images/check.png", {21, 66}, afterTitle);

    set.play = gf_.createImage("images/play.png", {87, 44}, {0.5 * W, 0.5 * H + 30});
    set.sound_on = gf_.createImage("images/sound_on.png", {42, 33}, {0.5 * W, 0.5 * H + 85});
    set.sound_off = gf_.createImage("images/sound_off.png", {46, 55}, set.sound_on->position());
    set.lava = gf_.createFloor();

    set.back = gf_.createImage("images/back.png", {30, 30}, {0.1 * W, 0.8 * H});
    set.left = gf_.createImage("images/left.png", {30, 60}, {0.95 * W, 0.4 * H});
    set.right = gf_.createImage("images/left.png", {30, 60}, {0.05 * W, 0.4 * H});
    set.right->setRotation(180);

    hideAll(set.all());
    return set;
}

GameImages ImageLoader::loadWorld1() {
    const auto [W, H] = engine_.content;
    // Has to come before bg and the boundaries, which go into this group.
    leftovers_ = Owned(engine_.stage.make<Group>());
    GameImages set;

    set.bg = gf_.createBackdrop("images/bg_1.png");
    leftovers_->insert({set.bg});
    set.shadow = engine_.stage.make<Backdrop<Rectangle>>(fullScreen, black);
    set.shadow->setPose({.position = {0.5 * W, 0.5 * H}, .alpha = shadowAlpha});

    // The walls and the ceiling lie just outside the screen: with its right edge at 0, the left
    // wall reaches from -1 to 0. The deadly strip lies inside, over the lowest 30 units.
    addBoundary({wallThickness, H}, centreRight, {0, 0.5 * H});
    addBoundary({wallThickness, H}, centreLeft, {W, 0.5 * H});
    addBoundary({W, wallThickness}, bottomCentre, {0.5 * W, 0});
    set.dead_lava = addBoundary({W, deadlyStripHeight}, bottomCentre, {0.5 * W, H});
    // tag::isDeadly knows this name. The walls and the ceiling get no name here.
    set.dead_lava->name = tag::lava;

    set.lava = gf_.createFloor();
    set.bill = gf_.createBill();

    const auto idleButton = [&](Point place) { return gf_.createImage("images/btn_left_off.png", {60, 60}, place); };
    const auto pressedButton = [&](Point place) { return gf_.createImage("images/btn_left_on.png", {88, 90}, place); };
    set.btn_left_off = idleButton({0.1 * W, 0.75 * H});
    // JumpButtons::touch tells the idle buttons apart by these names.
    set.btn_left_off->name = tag::left;
    set.btn_left_on = pressedButton(set.btn_left_off->position());
    set.btn_right_off = idleButton({0.9 * W, 0.75 * H});
    set.btn_right_off->name = tag::right;
    set.btn_right_off->setRotation(90);
    set.btn_right_on = pressedButton(set.btn_right_off->position());
    set.btn_right_on->setRotation(90);

    set.pause = gf_.createImage("images/pause_game.png", {40, 40}, {0.95 * W, 0.05 * H});
    set.pause->setReferencePoint(topRight);

    // dead_lava is not in this list, as its alpha of 0 already keeps it invisible.
    hideAll({set.bg, set.shadow, set.lava, set.bill, set.btn_left_off, set.btn_left_on, set.btn_right_off,
             set.btn_right_on, set.pause});
    return set;
}

Handle<Rectangle> ImageLoader::addBoundary(Size size, ReferencePoint reference, Point place) {
    auto boundary = leftovers_->make<Rectangle>(size);
    boundary->setReferencePoint(reference);
    boundary->setPose({.position = place, .alpha = 0});
    engine_.physics.addBody(*boundary, boundaryBody);
    return boundary;
}

} // namespace scripts
