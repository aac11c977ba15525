/*
 * Drives the scene manager through changes, effects and removals and compares the order of the
 * stages that three logging scenes go through. Each scene writes its stages to the shared log, and
 * a test can hang a hook on one such line to call the manager again from inside that stage. The
 * fixture begins in scene "a" with an empty log. Timed effects are followed with tick() and
 * wait(), at 30 frames a second.
 */
#include "support/rig.h"

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

/// Scenes "a", "b" and "c", each of which logs its stages and shows one square that is tagged with its name.
class SceneManager : public Rig {
protected:
    class Logged : public Scene {
    public:
        Logged(SceneManager& test, std::string name) : Scene(test.engine), test_(test), name_(std::move(name)) {
            say("load");
            // Lets a test put timers on a scene from outside. The pointer is good only while the
            // scene is loaded, and a new load replaces it.
            test_.schedules[name_] = &schedule;
        }

    private:
        void create() override {
            const auto object = test_.square({100, 100});
            object->name = name_;
            view().insert({object});
            say("create");
        }
        void willEnter() override { say("willEnter"); }
        void enter() override { say("enter"); }
        void exit() override { say("exit"); }
        void destroy() override { say("destroy"); }

        void say(const std::string& stage) {
            const std::string event = name_ + " " + stage;
            test_.log.push_back(event);
            // Extracting takes the hook out of the map before it runs, so it fires once, and the
            // callback stays alive even if it changes the map. It comes last because a hook may
            // remove this very scene.
            if (auto hook = test_.hooks.extract(event)) hook.mapped()();
        }

        SceneManager& test_;
        std::string name_;
    };

    SceneManager() {
        for (const char* name : {"a", "b", "c"}) {
            scenes.define(name, [this, name] { return std::make_unique<Logged>(*this, name); });
        }
        scenes.goTo("a");
        // Drops the stages of the first visit to "a", so that the tests see just their own.
        takeLog();
    }

    std::optional<Point> placeOf(std::string_view name) { return engine.stage.locate(name); }

    Scenes& scenes = engine.scenes;
    std::map<std::string, Schedule*> schedules;
    std::map<std::string, Callback> hooks;
};

TEST_F(SceneManager, RunsTheStagesInOrder) {
    scenes.goTo("b");
    EXPECT_THAT(takeLog(), ElementsAre("a exit", "b load", "b create", "b willEnter", "b enter"));
    scenes.goTo("a");
    // The view of "a" was kept, so it is neither loaded nor created again.
    EXPECT_THAT(takeLog(), ElementsAre("b exit", "a willEnter", "a enter"));
    scenes.reload();
    // A reload skips willEnter as well.
    EXPECT_THAT(takeLog(), ElementsAre("a exit", "a enter"));

    scenes.purge("b");
    scenes.goTo("b");
    // Purging destroys the view but keeps the scene, so the next visit creates without loading.
    EXPECT_THAT(takeLog(), ElementsAre("b destroy", "a exit", "b create", "b willEnter", "b enter"));

    scenes.remove("a");
    // Removing a scene that is already gone does nothing, as the single "a destroy" below shows.
    scenes.remove("a");
    scenes.goTo("a");
    EXPECT_THAT(takeLog(), ElementsAre("a destroy", "b exit", "a load", "a create", "a willEnter", "a enter"));

    // Called while "c" is on its way in: the scene just left and the idle one are destroyed, while
    // "c" itself is spared.
    hooks["c create"] = [this] { scenes.removeAll(); };
    scenes.goTo("c");
    EXPECT_THAT(takeLog(),
                ElementsAre("a exit", "c load", "c create", "a destroy", "b destroy", "c willEnter", "c enter"));
}

TEST_F(SceneManager, AFadeChangesScenesMidwayBehindBlack) {
    const Node& veil = *engine.stage.veilLayer().children().front();
    scenes.goTo("b", Effect::fade(400ms));
    // Half of 400 ms is six frames, so after five the old scene is still in view, though it has
    // already had its exit.
    tick(5);
    EXPECT_THAT(takeLog(), ElementsAre("a exit"));
    EXPECT_TRUE(placeOf("a"));

    tick();
    EXPECT_THAT(takeLog(), ElementsAre("b load", "b create", "b willEnter", "b enter"));
    EXPECT_FALSE(placeOf("a"));
    EXPECT_EQ(veil.alpha(), 1);

    // Six more frames make twelve, the full 400 ms.
    tick(6);
    EXPECT_EQ(veil.alpha(), 0);
    EXPECT_FALSE(scenes.isChanging());
}

TEST_F(SceneManager, ASlideEntersAtItsStartAndMovesBothScenes) {
    scenes.goTo("b", Effect::slideLeft(400ms));
    EXPECT_EQ(log.back(), "b enter");
    // The content is 480 wide, so "b" starts one width to the right: 100 + 480 = 580.
    EXPECT_EQ(placeOf("b"), (Point{580, 100}));
    wait(200ms);
    // Halfway, both scenes have moved by 240: "a" from 100 to -140, "b" from 580 to 340.
    EXPECT_EQ(placeOf("a"), (Point{-140, 100}));
    EXPECT_EQ(placeOf("b"), (Point{340, 100}));
    wait(200ms);
    EXPECT_FALSE(placeOf("a"));

    scenes.goTo("a", Effect::slideRight(400ms));
    wait(100ms);
    // It starts at 100 - 480 = -380 and has covered a quarter of the way, 120.
    EXPECT_EQ(placeOf("a"), (Point{-260, 100}));
    wait(300ms);
    EXPECT_EQ(placeOf("a"), (Point{100, 100}));
}

TEST_F(SceneManager, NoTouchIsDeliveredDuringAnEffectOrOfAFingerThatWasDownInIt) {
    schedule.onTouch(*square({10, 10}), [this](TouchPhase) { log.push_back("touch"); });
    // Finger 2 goes down before the effect, away from the listener, and is lifted over it
    // afterwards.
    engine.touches.post(2, TouchPhase::began, {300, 300});
    tick();
    scenes.goTo("b", Effect::slideLeft(400ms));
    takeLog();

    tap({10, 10});
    // Finger 3 goes down during the effect and is lifted after it. The lift must be ignored too,
    // or the listener would get an end without a beginning.
    engine.touches.post(3, TouchPhase::began, {10, 10});
    wait(400ms);
    engine.touches.post(2, TouchPhase::ended, {10, 10});
    engine.touches.post(3, TouchPhase::ended, {10, 10});
    tick();
    EXPECT_THAT(log, IsEmpty());

    // A fresh finger works again, with one line for each of its two phases.
    tap({10, 10});
    EXPECT_THAT(log, ElementsAre("touch", "touch"));
}

TEST_F(SceneManager, ASceneMayRemoveItselfFromItsOwnTimerWhichEndsItsOthers) {
    schedules["a"]->after(1ms, [this] {
        // Moving on first means that "a" is no longer the current scene when it is removed.
        scenes.goTo("b");
        scenes.remove("a");
    });
    // Due in the same frame as the timer above, which has by then removed the scene, so neither
    // this nor the frame listener may run.
    schedules["a"]->after(1ms, note("a timer"));
    schedules["a"]->onFrame(note("a listener"));
    tick(2);
    EXPECT_THAT(log, ElementsAre("a exit", "b load", "b create", "b willEnter", "b enter", "a destroy"));
}

TEST_F(SceneManager, AStageMayRemoveItsSceneOrGoOnToAnother) {
    hooks["b create"] = [this] { scenes.remove("b"); };
    scenes.goTo("b");
    // With its scene gone, the change stops before willEnter and enter.
    EXPECT_THAT(takeLog(), ElementsAre("a exit", "b load", "b create", "b destroy"));

    hooks["c enter"] = [this] { scenes.goTo("a", Effect::fade(200ms)); };
    scenes.goTo("c", Effect::fade(200ms));
    wait(1s);
    // There is no exit before "c load", because no scene was left after "b" removed itself. The
    // change to "a" is asked for while the fade to "c" is still running, and it is carried out all
    // the same.
    EXPECT_THAT(log, ElementsAre("c load", "c create", "c willEnter", "c enter", "c exit", "a willEnter", "a enter"));
    EXPECT_FALSE(scenes.isChanging());
}

} // namespace
