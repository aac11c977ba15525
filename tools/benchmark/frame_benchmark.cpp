#include <box2d/box2d.h>

#include "benchmark/measure.h"
#include "routes/route.h"
#include "windowless/bare_level.h"

namespace {

/// A level's bodies in a Box2D world of their own, with nothing of the game around them.
class BareWorld {
public:
    explicit BareWorld(const engine::Stage& stage) {
        world_.SetAllowSleeping(false);
        stage.forEachShown([this](const engine::Node& object, const engine::Pose&) {
            if (object.body()) twins_.emplace_back(&object, twinOf(object));
        });
    }

    /// Makes each body what its twin is in the level, and puts it there if it is somewhere else.
    void catchUp() {
        for (const auto& [object, twin] : twins_) {
            twin->SetType(object->body()->type() == engine::BodyType::Dynamic ? b2_dynamicBody : b2_staticBody);
            twin->GetFixtureList()->SetSensor(object->body()->isSensor());
            const engine::Point centre = object->position() + object->bounds().centre();
            const b2Vec2 place{metres(centre.x), metres(centre.y)};
            const b2Vec2 error = place - twin->GetPosition();
            if (error.Length() < b2_linearSlop) continue;
            twin->SetTransform(place, 0);
            if (error.Length() < 1) twin->SetLinearVelocity(twin->GetLinearVelocity() + 30 * error); // it was pushed
        }
    }

    void step() { world_.Step(1.0F / 30, 8, 3); }

private:
    static float metres(double units) { return static_cast<float>(units / 30); }

    b2Body* twinOf(const engine::Node& object) {
        b2BodyDef definition;
        definition.fixedRotation = true;
        b2Body* twin = world_.CreateBody(&definition);
        if (const auto radius = object.body()->radius()) {
            b2CircleShape circle;
            circle.m_radius = metres(*radius);
            twin->CreateFixture(&circle, 1);
        } else {
            b2PolygonShape rectangle;
            rectangle.SetAsBox(metres(object.width() / 2), metres(object.height() / 2));
            twin->CreateFixture(&rectangle, 1);
        }
        return twin;
    }

    b2World world_{{0, 9.8F}};
    std::vector<std::pair<const engine::Node*, b2Body*>> twins_;
};

/// A game frame without drawing, against a bare Box2D step of the same bodies.
void gameFrame(benchmark::State& state) {
    const int levelId = static_cast<int>(state.range());
    tools::SideBySide times;
    for ([[maybe_unused]] auto iteration : state) {
        tools::BareLevel level(levelId, {570, 320}, tools::routeSeed);
        BareWorld bare(level.engine().stage);
        tools::playRoute(level.engine(), levelId, [&] {
            bare.catchUp();
            times.measure([&] { level.engine().runFrame(); }, [&] { bare.step(); });
        });
    }
    times.report(state);
}

BENCHMARK(gameFrame)->Arg(35)->Arg(50)->Unit(benchmark::kMillisecond);

} // namespace
