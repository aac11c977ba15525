/*
 * Posts touches at points on the stage and checks which listener receives them, depending on
 * stacking, visibility, transforms and several fingers. listening() makes an object log its name
 * and the phase, and whoGets() taps a point and reads the name back from that log. Posted touches
 * are delivered by the next tick.
 */
#include "support/rig.h"

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class Touching : public Rig {
protected:
    template <class T>
    Handle<T> listening(const std::string& name, Handle<T> object) {
        schedule.onTouch(*object, [this, name](TouchPhase phase) {
            log.push_back(name + (phase == TouchPhase::began ? " began" : " ended"));
        });
        // Returned so that an object can be made and given its listener in one expression.
        return object;
    }

    std::string whoGets(Point point) {
        tap(point);
        const Lines got = takeLog();
        // A log line is the name, a space and the phase, so the part before the space is the
        // listener. Names must therefore contain no space.
        return got.empty() ? "nobody" : got.front().substr(0, got.front().find(' '));
    }
};

TEST_F(Touching, ATapWithinOneFrameReachesOnlyTheTopmostListener) {
    listening("lower", square({50, 50}));
    listening("upper", square({55, 50}));
    square({50, 50}, 100); // lies over both, but does not listen
    tap({50, 50});
    EXPECT_THAT(log, ElementsAre("upper began", "upper ended"));
}

TEST_F(Touching, WhatIsOutOfSightIsPassedOverUnlessItIsHitTestable) {
    listening("lower", square({50, 50}));
    const auto group = engine.stage.make<Group>();
    const auto upper = listening("upper", square({50, 50}));
    group->insert({upper});

    // First the object itself is put out of sight, then its group, which must hide the child just
    // as well.
    for (Node* dimmed : std::initializer_list<Node*>{upper.get(), group.get()}) {
        for (const bool byHiding : {true, false}) {
            byHiding ? dimmed->hide() : dimmed->setAlpha(0);
            upper->setHitTestable(false);
            EXPECT_EQ(whoGets({50, 50}), "lower");
            // Set on the object even when it is the group that is dimmed. It then receives touches
            // although it cannot be seen.
            upper->setHitTestable(true);
            EXPECT_EQ(whoGets({50, 50}), "upper");
            // Both are restored, since either may have been changed above.
            dimmed->show();
            dimmed->setAlpha(1);
        }
    }
}

TEST_F(Touching, FollowsReferencePointScaleRotationAndParents) {
    const auto group = listening("group", engine.stage.make<Group>());
    const auto bar = group->make<Rectangle>(Size{40, 10});
    bar->setReferencePoint(centreLeft);
    // Scaled to 80 by 20 and turned about its left end, the bar hangs down from (100, 100). With
    // the group's offset it covers x from 90 to 110 and y from 120 to 200.
    bar->setPose({.position = {100, 100}, .scale = 2, .rotation = 90});
    group->place({0, 20});

    // The listener is on the group, which is hit through its child. The three points lie just
    // inside the far corner, just beyond the side and just above the top.
    EXPECT_EQ(whoGets({109, 199}), "group");
    EXPECT_EQ(whoGets({111, 199}), "nobody");
    EXPECT_EQ(whoGets({100, 119}), "nobody");
}

TEST_F(Touching, SeveralFingersWorkAtOnceAndEachPhaseGoesWhereItHappens) {
    listening("one", square({50, 50}));
    listening("other", square({150, 50}));
    engine.touches.post(1, TouchPhase::began, {50, 50});
    engine.touches.post(2, TouchPhase::began, {150, 50});
    EXPECT_THAT(log, IsEmpty());
    tick();
    engine.touches.post(1, TouchPhase::ended, {150, 50});
    tick();
    // Finger 1 went down on "one" but was lifted over "other", so "other" gets the end and "one"
    // gets none.
    EXPECT_THAT(log, ElementsAre("one began", "other began", "other ended"));
}

} // namespace
