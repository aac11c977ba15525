/*
 * Makes the game's objects for the scenes. An object starts as a drawable from the engine's stage,
 * often by way of createImage or createStanding, and one that takes part in collisions then goes
 * through embody, which gives it a tag and one of the body definitions below. Variants build on a
 * simpler method, as the tinted ghosts do on createPhantom. The kit holds only a reference to the
 * engine and stores nothing between calls. Patrols, leaps and throws begin later, with calls on
 * the object returned.
 */
#include "scripts/gf.h"

#include "scripts/vocabulary.h"

namespace scripts {

using namespace engine;
using namespace std::chrono_literals;

namespace {

constexpr std::string_view untagged;

constexpr auto flapTime = 500ms;
// A patroller adds its step once per call, so its speed follows the frame rate: 2 units at 60
// calls a second make 120 units a second.
constexpr double flyingStep = 2;  // units a frame
constexpr double walkingStep = 1; // units a frame
constexpr Color ghostYellow{255, 222, 0};
constexpr Color ghostViolet{223, 28, 246};
constexpr double largeVolcanoAboveBottom = 40;
// Height grows downwards, so the negative second part throws upwards. VolcanoFireball reverses the
// first part before it throws, so the first throw uses +1.
constexpr Point smallVolcanoForce{-1, -5}; // newtons

// Fixed rotation keeps the hero upright when he lands on an edge or is pushed from the side.
constexpr BodyDefinition heroBody{
    .type = BodyType::Dynamic, .radius = 18, .density = 1, .friction = 1, .bounce = 0.3, .isFixedRotation = true};
constexpr BodyDefinition platformBody{.density = 1, .friction = 0.1, .bounce = 0.3};
// A sensor reports contact without blocking, so the hero can walk into the doorway instead of
// bumping against it.
constexpr BodyDefinition doorBody{.radius = 40, .density = 0, .friction = 0, .bounce = 0, .isSensor = true};
constexpr BodyDefinition starBody{.isSensor = true};

// One circle serves ghosts, red monsters and green walkers. Its width of 26 is less than the
// smallest side of their frames, 28, so the edges of a picture can overlap the hero without a
// contact.
constexpr BodyDefinition patrollerBody{.radius = 13, .density = 1, .friction = 0, .bounce = 0, .isSensor = true};
constexpr BodyDefinition skullBody{.radius = 10, .density = 1, .friction = 0, .bounce = 0, .isSensor = true};
constexpr BodyDefinition moundBody{.radius = 20, .friction = 1, .bounce = 0}; // gorons and volcanoes
// Dynamic so that gravity pulls the rock down, and a sensor so that platforms do not stop it on
// the way.
constexpr BodyDefinition rockBody{
    .type = BodyType::Dynamic, .radius = 12, .density = 1, .friction = 0, .bounce = 0, .isSensor = true};
constexpr BodyDefinition spikesBody{.density = 1, .friction = 0.1, .bounce = 0.3, .isSensor = true};
constexpr BodyDefinition leapingFireballBody{
    .radius = 15, .density = 1, .friction = 0, .bounce = 0, .isSensor = true, .isFixedRotation = true};
constexpr BodyDefinition volcanoFireballBody{.type = BodyType::Dynamic, .radius = 28, .isSensor = true};

/// At the default density the strongest throw would cross the hero's start, and kill him there at every restart.
constexpr BodyDefinition largeVolcanoFireballBody{
    .type = BodyType::Dynamic, .radius = 28, .density = 0.012, .isSensor = true};

} // namespace

// Returns the handle with its own type, so that a create method can end in this call and still
// hand out, say, a Patroller. The template can be defined here because only methods in this file
// use it; a use in another source file would not link.
template <class T>
Handle<T> Kit::embody(Handle<T> object, std::string_view tag, const BodyDefinition& body) const {
    object->name = tag;
    engine_.physics.addBody(*object, body);
    return object;
}

Handle<Image> Kit::createImage(const std::string& file, Size size, Point place) const {
    auto image = engine_.stage.make<Image>(engine_.images, file, size);
    image->place(place);
    return image;
}

Handle<Image> Kit::createStanding(const std::string& file, Size size, Point place) const {
    auto image = createImage(file, size, place);
    image->setReferencePoint(bottomCentre);
    return image;
}

Handle<Image> Kit::createBackdrop(const std::string& file) const {
    const auto backdrop = engine_.stage.make<Backdrop<Image>>(engine_.images, file, fullScreen);
    backdrop->place({0.5 * engine_.content.width, 0.5 * engine_.content.height});
    return backdrop;
}

Handle<Text> Kit::createText(std::string text, double fontSize, Point place) const {
    auto line = engine_.stage.make<Text>(std::move(text), fontSize, black);
    line->place(place);
    return line;
}

// The sheet has 7 columns (238 / 34) and 4 rows (160 / 40), with frames counted from 1 along the
// rows. First frames 1, 15 and 22 therefore open the first, third and fourth rows, and a count of
// 7 stays within the row.
Handle<Sprite> Kit::createBill() const {
    const SpriteSheet sheet{
        .file = "images/spriteBill.png",
        .size = {238, 160},
        .frameSize = {34, 40},
        .sequences = {{.name = "stop", .firstFrame = 1, .frameCount = 7, .time = flapTime},
                      {.name = "left", .firstFrame = 22, .frameCount = 7, .time = flapTime, .loopCount = 1},
                      {.name = "right", .firstFrame = 15, .frameCount = 7, .time = flapTime, .loopCount = 1}}};
    return embody(engine_.stage.make<Sprite>(engine_.images, engine_.clock, sheet), untagged, heroBody);
}

// The hero has to exist before his buttons, which receive his handle; the kit keeps none.
JumpButtons Kit::buttons(const JumpButtons::Images& images, Handle<Sprite> hero, SoundRef jump) const {
    return {engine_.audio, images, std::move(hero), std::move(jump)};
}

Handle<Image> Kit::createPlataform() const {
    return embody(createImage("images/plataforma.png", platformSize), untagged, platformBody);
}

// Has the same body as the other platforms; the tag alone lets contact code tell it apart.
Handle<Image> Kit::createPlataformGreen() const {
    return embody(createImage("images/plataform_verde.png", platformSize), tag::greenPlatform, platformBody);
}

Handle<Image> Kit::createPlataformAmarilla() const {
    return embody(createImage("images/plataform_amarilla.png", platformSize), untagged, platformBody);
}

Handle<Image> Kit::createDoor() const {
    return embody(createImage("images/door.png", {83, 103}), tag::door, doorBody);
}

Handle<Image> Kit::createStar() const {
    return embody(createStanding("images/star.png", {31, 29}), tag::star, starBody);
}

// The score stars get no body here, so unlike createStar they are pictures only.
Handle<Image> Kit::createStarScoreOff() const {
    return createImage("images/star_off_score.png", {50, 47});
}

Handle<Image> Kit::createStarScoreOn() const {
    return createImage("images/star_on_score.png", {42, 39});
}

Handle<LavaFloor> Kit::createFloor() const {
    return engine_.stage.make<LavaFloor>(engine_);
}

Handle<Clouds> Kit::createCloud() const {
    return engine_.stage.make<Clouds>(engine_);
}

// The part common to ghosts, red monsters and green walkers, without tag or body, which the
// callers add. The place must lie within the bounds along the axis of travel, because Patroller
// turns only by comparing its position with them.
Handle<Patroller> Kit::createPatroller(const std::string& file, Size frame, Point place, Bounds bounds,
                                       double step) const {
    auto patroller = engine_.stage.make<Patroller>(engine_, file, frame, bounds, step);
    patroller->place(place);
    return patroller;
}

Handle<Patroller> Kit::createPhantom(Point place, Bounds bounds) const {
    return embody(createPatroller("images/phantom.png", {28, 53}, place, bounds, flyingStep), tag::ghost,
                  patrollerBody);
}

// Only the tint differs from createPhantom, so the tag, body and speed stay the same.
Handle<Patroller> Kit::createPhantom2(Point place, Bounds bounds) const {
    auto ghost = createPhantom(place, bounds);
    ghost->setTint(ghostYellow);
    return ghost;
}

Handle<Patroller> Kit::createPhantom3(Point place, Bounds bounds) const {
    auto ghost = createPhantom(place, bounds);
    ghost->setTint(ghostViolet);
    return ghost;
}

Handle<Patroller> Kit::createRed(Point place, Bounds bounds) const {
    return embody(createPatroller("images/red.png", {57, 64}, place, bounds, flyingStep), tag::redMonster,
                  patrollerBody);
}

Handle<Patroller> Kit::createGreen(Point place, Bounds bounds) const {
    return embody(createPatroller("images/verde.png", {53, 42}, place, bounds, walkingStep), tag::greenWalker,
                  patrollerBody);
}

Handle<Skull> Kit::createBat(Point topLeftCorner, Point bottomRightCorner) const {
    return embody(engine_.stage.make<Skull>(engine_, topLeftCorner, bottomRightCorner), tag::skull, skullBody);
}

Handle<Image> Kit::createGoron() const {
    return embody(createStanding("images/goron.png", {66, 45}), tag::goron, moundBody);
}

// The caller sets originX and originY as well as the place, since the rock returns to that origin
// and not to where it was first put.
Handle<Rock> Kit::createRoca() const {
    return embody(engine_.stage.make<Rock>(engine_), tag::rock, rockBody);
}

// Place the spikes before calling their move, which takes the height they have then as their base.
Handle<Spikes> Kit::createPinchos() const {
    return embody(engine_.stage.make<Spikes>(engine_), tag::spikes, spikesBody);
}

Handle<LeapingFireball> Kit::createBall() const {
    return embody(engine_.stage.make<LeapingFireball>(engine_), tag::fire, leapingFireballBody);
}

// Shares its tag with the fireballs and the large volcano, so a contact handler that goes by tag
// treats them alike.
Handle<Image> Kit::createVolcan() const {
    return embody(createImage("images/volcan.png", {50, 37}), tag::fire, moundBody);
}

// The place is that of the foot, as the reference point is the bottom centre: on a screen 320 high
// it lies at 280.
Handle<Image> Kit::createMegaVolcan() const {
    const Point foot{0.5 * engine_.content.width, engine_.content.height - largeVolcanoAboveBottom};
    return embody(createStanding("images/megavolcan.png", {213, 78}, foot), tag::fire, moundBody);
}

Handle<VolcanoFireball> Kit::createBallVolcan(Point place) const {
    return embody(engine_.stage.make<VolcanoFireball>(engine_, place, smallVolcanoForce), tag::fire,
                  volcanoFireballBody);
}

// The vertical force comes first in the parameters, but Point takes the horizontal one first,
// hence the swap.
Handle<VolcanoFireball> Kit::createBallMegaVolcan(Point place, double verticalForce, double horizontalForce) const {
    return embody(engine_.stage.make<VolcanoFireball>(engine_, place, Point{horizontalForce, verticalForce}), tag::fire,
                  largeVolcanoFireballBody);
}

} // namespace scripts
