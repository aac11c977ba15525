/*
 * Turns each object definition of a level into a live wiring that the level scene can drive
 * through the common hooks. The entry point at the end visits the definition with a builder, which
 * creates the game object from the kit, puts it in place and hands back sole ownership of the
 * wiring. Self-running objects are switched on and off by start and stop, steppers advance only
 * when stepped, and the falling platform alone needs a reset.
 */
#include "levels/wiring.h"

namespace levels {
namespace {

using engine::BodyType;
using engine::Handle;
using engine::Image;
using scripts::Kit;

class FireballWiring : public Wiring {
public:
    // Only x comes from the level; y stays as the kit set it. In a view 480 wide, `Fireball{0.4 *
    // W}` puts it at x = 192.
    FireballWiring(const Kit& gf, double x) : fireball_(gf.createBall()) { fireball_->place({x, fireball_->y()}); }

    Objects layers() const override { return {fireball_}; }
    void start() override { fireball_->moveBall(); }
    void stop() override { fireball_->cancel(); }

private:
    Handle<scripts::LeapingFireball> fireball_;
};

/// Anything that takes one step of its own in each frame: a patroller or a skull.
template <class Mover>
class SteppingWiring : public Wiring {
public:
    using Motion = void (Mover::*)();

    SteppingWiring(Handle<Mover> mover, Motion motion) : mover_(std::move(mover)), motion_(motion) {}

    Objects layers() const override { return {mover_}; }
    // With no start, stop or reset here, a mover halts simply because no step comes, and a new
    // attempt finds it where the last one left it.
    void step() override { std::invoke(motion_, *mover_); }

private:
    Handle<Mover> mover_;
    Motion motion_;
};

/// The level makes it fall when the hero touches it; each attempt finds it solid and in its place again.
class GreenPlatformWiring : public Wiring {
public:
    GreenPlatformWiring(const Kit& gf, Point place) : platform_(gf.createPlataformGreen()), place_(place) {
        platform_->place(place_);
    }

    Objects layers() const override { return {platform_}; }

    // Undoes what a fall changes: the body type, the sensor flag and the position. The place is
    // kept in a field because the platform's own position is lost once it falls.
    void reset() override {
        platform_->body()->setType(BodyType::Static);
        platform_->body()->setSensor(false);
        platform_->place(place_);
    }

private:
    Handle<Image> platform_;
    Point place_;
};

class GoronWiring : public Wiring {
public:
    // The goron must be placed first: the rock takes both its position and its origin from where
    // the goron ends up.
    GoronWiring(const Kit& gf, Point platform, bool hidesRock)
        : goron_(gf.createGoron()), rock_(gf.createRoca()), hidesRock_(hidesRock) {
        goron_->place(topAt(platform.x, platform.y));
        rock_->place(goron_->position());
        rock_->originX = goron_->x();
        rock_->originY = goron_->y();
    }

    // The lowest comes first, so a hidden rock is listed before the goron and is covered by it.
    Objects layers() const override { return hidesRock_ ? Objects{rock_, goron_} : Objects{goron_, rock_}; }
    void start() override { rock_->move(); }
    void stop() override { rock_->cancel(); }

private:
    Handle<Image> goron_;
    Handle<scripts::Rock> rock_;
    bool hidesRock_;
};

/// Lowered, the spikes lie wholly behind the platform and out of the hero's reach.
class SpikedPlatformWiring : public Wiring {
public:
    SpikedPlatformWiring(const Kit& gf, Point place)
        : platform_(gf.createPlataformAmarilla()), spikes_(gf.createPinchos()) {
        platform_->place(place);
        spikes_->place(place);
    }

    // The spikes share the platform's place and go in first, so that the platform covers them.
    Objects layers() const override { return {spikes_, platform_}; }
    void start() override { spikes_->move(); }
    void stop() override { spikes_->cancel(); }

private:
    Handle<Image> platform_;
    Handle<scripts::Spikes> spikes_;
};

class VolcanoWiring : public Wiring {
public:
    VolcanoWiring(const Kit& gf, Point platform) : volcano_(gf.createVolcan()) {
        // y grows downwards, so subtracting raises the volcano: with a platform at y = 300 and a
        // height of 40, it goes to 260.
        volcano_->place({platform.x, platform.y - scripts::platformSize.height});
        // Created here and not in the initialiser list, since it needs the volcano's final
        // position.
        fireball_ = gf.createBallVolcan(volcano_->position());
    }

    Objects layers() const override { return {volcano_}; }
    Objects topLayers() const override { return {fireball_}; }
    void start() override { fireball_->add(); }
    // Stop may come twice in a row, so this call has to bear being repeated.
    void stop() override { fireball_->remove(); }

private:
    Handle<Image> volcano_;
    Handle<scripts::VolcanoFireball> fireball_;
};

/// Picks the wiring for each kind of definition.
struct Builder {
    using Result = std::unique_ptr<Wiring>;

    const Kit& gf;
    const LevelDefinition& level;

    Result operator()(const Fireball& fireball) const { return std::make_unique<FireballWiring>(gf, fireball.x); }

    Result operator()(const Ghost& it) const { return patrol(gf.createPhantom(it.at, it.between), it.axis); }
    Result operator()(const YellowGhost& it) const { return patrol(gf.createPhantom2(it.at, it.between), it.axis); }
    Result operator()(const VioletGhost& it) const { return patrol(gf.createPhantom3(it.at, it.between), it.axis); }
    Result operator()(const RedMonster& it) const { return patrol(gf.createRed(it.at, it.between), it.axis); }

    Result operator()(const GreenWalker& walker) const {
        return stepping(gf.createGreen(walker.at, walker.between), &scripts::Patroller::move);
    }

    Result operator()(const Skull& skull) const {
        return stepping(gf.createBat(skull.from, skull.to), &scripts::Skull::move);
    }

    Result operator()(const GreenPlatform& platform) const {
        return std::make_unique<GreenPlatformWiring>(gf, Point{platform.x, platform.y});
    }

    Result operator()(const SpikedPlatform& platform) const {
        return std::make_unique<SpikedPlatformWiring>(gf, Point{platform.x, platform.y});
    }

    Result operator()(const Goron& goron) const {
        // The goron names a platform by its number, counted from 1, and the level supplies the
        // point: in level 14, `on(4)` gives {0.55 * W, 0.3 * H}.
        return std::make_unique<GoronWiring>(gf, level.centreOf(goron.platform), goron.hidesRock);
    }

    Result operator()(const Volcano& volcano) const {
        return std::make_unique<VolcanoWiring>(gf, level.centreOf(volcano.platform));
    }

    // `Mover` is deduced from both arguments, so the motion must be declared in the very class
    // that the handle names; one inherited from a base would not compile.
    template <class Mover>
    static Result stepping(Handle<Mover> mover, void (Mover::*motion)()) {
        return std::make_unique<SteppingWiring<Mover>>(std::move(mover), motion);
    }

    static Result patrol(Handle<scripts::Patroller> patroller, Axis axis) {
        using scripts::Patroller;
        return stepping(std::move(patroller),
                        axis == Axis::horizontal ? &Patroller::moveHorizontal : &Patroller::moveVertical);
    }
};

} // namespace

std::unique_ptr<Wiring> wire(const ObjectDefinition& object, const LevelDefinition& level, const Kit& gf) {
    // A kind of definition that no overload of the builder accepts is a compile error, not a
    // failure at run time. The builder holds references, which need to last only for this call.
    return std::visit(Builder{gf, level}, object);
}

} // namespace levels
