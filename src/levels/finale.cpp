/*
 * Adds a volcano to the ordinary level as one more own object, so that the base class starts,
 * stops and draws it with the rest. The first start lets out the fireballs by a chain of timers,
 * each setting the next; stopping play or touching the door breaks the chain.
 */
#include "levels/finale.h"

namespace levels {

using namespace engine;
using namespace std::chrono_literals;

namespace {

constexpr std::size_t fireballCount = 10;
constexpr Point craterOffset{0, -58}; // from the volcano's foot
constexpr auto releaseInterval = 1000ms;

// Each fireball's force is drawn once, in whole newtons.
constexpr int strongestLift = -8;
constexpr int weakestLift = -5;
constexpr int strongestDrift = -3;
constexpr int weakestDrift = -1;

} // namespace

class Finale::LargeVolcano : public Wiring {
public:
    LargeVolcano(Engine& engine, const scripts::Kit& gf) : schedule_(engine), volcano_(gf.createMegaVolcan()) {
        // The forces are drawn at construction, so later starts do not draw them again.
        for (auto& fireball : fireballs_) {
            const int lift = engine.random.between(strongestLift, weakestLift);
            const int drift = engine.random.between(strongestDrift, weakestDrift);
            fireball = gf.createBallMegaVolcan(volcano_->position() + craterOffset, lift, drift);
        }
    }

    Objects layers() const override {
        // The fireballs come first, so the volcano is drawn over them.
        Objects objects(fireballs_.begin(), fireballs_.end());
        objects.emplace_back(volcano_);
        return objects;
    }

    void start() override {
        if (!std::exchange(ballsStarted_, true)) {
            release(0);
            return;
        }
        for (const auto& fireball : fireballs_) fireball->add();
    }

    void stop() override {
        // Cancelled first, or a pending release would add a fireball after play has stopped.
        endRelease();
        for (const auto& fireball : fireballs_) fireball->remove();
    }

    /// A release that is cut short is not taken up again: the next start lets out all ten at once.
    void endRelease() const { releaseTimer_.cancel(); }

private:
    void release(std::size_t index) {
        fireballs_.at(index)->add();
        // Index 9 is the last, so the ten are out after nine intervals, or 9 s.
        if (index + 1 == fireballCount) return;
        releaseTimer_ = schedule_.after(releaseInterval, [this, index] { release(index + 1); });
    }

    Schedule schedule_;
    Handle<Image> volcano_;
    std::array<Handle<scripts::VolcanoFireball>, fireballCount> fireballs_;
    bool ballsStarted_ = false;
    Task releaseTimer_;
};

Finale::Finale(scripts::Services& theServices, LevelDefinition definition)
    : LevelScene(theServices, std::move(definition)) {
    auto volcano = std::make_unique<LargeVolcano>(services.engine, gf);
    // Taken before the move. The base class keeps the object, so the pointer holds for as long as
    // the level does.
    volcano_ = volcano.get();
    addOwnObject(std::move(volcano));
}

void Finale::onDoorTouch() {
    // Play runs on for the 500 ms in which the hero shrinks, and no further fireball may come out
    // meanwhile.
    volcano_->endRelease();
    LevelScene::onDoorTouch();
}

} // namespace levels
