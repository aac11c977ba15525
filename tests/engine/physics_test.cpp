/*
 * Runs the engine's physics on small scenes built from squares and checks where bodies come to
 * rest and which collisions are reported. The fixture starts the physics with one dynamic ball
 * whose collision handler logs the other object's name, and the tests add bodies around it.
 * Positions are in content units with y pointing down, so a lift is a falling y.
 */
#include "support/rig.h"

using namespace engine;
using testing::ElementsAre;

namespace {

class Bodies : public Rig {
protected:
    Bodies() {
        engine.physics.addBody(*ball, {.type = BodyType::Dynamic, .radius = 18, .density = 1, .isFixedRotation = true});
        schedule.onCollision(*ball, [this](Node& other) { log.push_back(other.name); });
        engine.physics.start();
    }

    Handle<Rectangle> add(const std::string& name, Point place, const BodyDefinition& body) {
        auto object = square(place);
        object->name = name;
        engine.physics.addBody(*object, body);
        return object;
    }

    Handle<Rectangle> ball = square({100, 100});
};

TEST_F(Bodies, AForceActsForOneStepAndLiftsTheHerosBody31Point7Units) {
    ball->body()->applyForce({40, -160});
    // The force is applied once and not renewed, so the rise has to come from a single step.
    // Fourteen frames bring the ball to its highest point, and the next tick must already lower
    // it.
    tick(14);
    EXPECT_NEAR(100 - ball->y(), 31.7, 0.05);
    EXPECT_NEAR(ball->x() - 100, 16.5, 0.05);
    const double top = ball->y();
    tick();
    EXPECT_GT(ball->y(), top);
}

TEST_F(Bodies, NothingMovesWhileThePhysicsIsPausedOrTheBodyIsOff) {
    engine.physics.pause();
    tick(5);
    engine.physics.start();
    // The physics runs again from here, so now it is the inactive body alone that keeps the ball
    // in place.
    ball->body()->setActive(false);
    tick(5);
    EXPECT_EQ(ball->position(), (Point{100, 100}));
}

TEST_F(Bodies, AStaticSensorThatMovesIsReportedToABodyAtRest) {
    add("ground", {100, 140}, {});
    // The ball settles at y = 140 - 10 - 18 = 112, half the ground's side and its own radius above
    // the ground's centre. The ghost passes at that same height.
    const auto ghost = add("ghost", {0.1, 112}, {.radius = 13, .isSensor = true});
    wait(10s);
    // Clears the contact with the ground, which was logged when the ball landed.
    takeLog();

    for (int i = 1; i <= 100; ++i) {
        ghost->moveTo({0.1 + 2 * i, 112});
        tick();
    }
    // The ghost moves 2 units a frame and overlaps the ball for many frames, yet a contact is
    // reported once, when it begins.
    EXPECT_THAT(log, ElementsAre("ghost"));
    EXPECT_EQ(ghost->x(), 200.1) << "a static body's position is never read back";
}

TEST_F(Bodies, ABodyIsCentredOnItsImageAndIgnoresScaleAndGroups) {
    const auto ground = add("ground", {100, 200}, {});
    // With this reference point the image lies above y = 200, from 180 to 200, and the body has to
    // follow the image and not the point.
    ground->setReferencePoint(bottomCentre);
    ground->setScale(3);
    const auto view = engine.stage.make<Group>();
    view->insert({ball});
    view->place({0, 20});
    wait(5s);
    // The ground's top is at 200 - 20 = 180, its side being 20 without the scale, and the ball's
    // radius is 18. The result is 162 in the ball's own coordinates, as the group's offset does
    // not enter the simulation.
    EXPECT_NEAR(ball->y(), 200 - 20 - 18, 0.5);
}

TEST_F(Bodies, AHandlerMayRemoveBodiesWhoseContactsAreStillToBeReported) {
    const auto one = add("one", {95, 100}, {.isSensor = true});
    const auto another = add("another", {105, 100}, {.isSensor = true});
    schedule.onCollision(*ball, [&](Node&) {
        one.remove();
        another.remove();
    });
    tick(2);
    // Both sensors overlap the ball from the start. Whichever is reported first removes the two of
    // them, so the other contact must be dropped and not reported for a body that is gone.
    EXPECT_EQ(log.size(), 1U);
    EXPECT_EQ(engine.physics.bodyCount(), 1U);
}

} // namespace
