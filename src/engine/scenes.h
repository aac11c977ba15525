#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/clock.h"
#include "engine/scene.h"
#include "engine/stage.h"

namespace engine {

/// How one scene gives way to the next.
struct Effect {
    enum class Kind { none, fade, slideLeft, slideRight };

    Kind kind = Kind::none;
    Duration time{};

    /// Out to black in the first half of the time, and in again in the second.
    static constexpr Effect fade(Duration time) { return {Kind::fade, time}; }
    static constexpr Effect slideLeft(Duration time) { return {Kind::slideLeft, time}; }
    static constexpr Effect slideRight(Duration time) { return {Kind::slideRight, time}; }
};

/// The scene manager: loads scenes by name, runs their stages and plays the effects between them. A scene that is left
/// keeps its view and its state until it is purged or removed. Any callback may ask for any of this, even a scene for
/// its own removal.
class Scenes {
public:
    using Loader = std::function<std::unique_ptr<Scene>()>;

    Scenes(Stage& stage, Touches& touches, const Clock& clock, Size content);

    void define(std::string name, Loader loader);

    /// Runs the exit stage of the current scene at once. The new one is loaded, created and entered in one go when it
    /// first comes into sight: midway through a fade, at the start of a slide. No touch is delivered during an effect.
    void goTo(const std::string& name, Effect effect = {});

    /// Runs the current scene's exit stage and then its enter stage.
    void reload();

    /// Runs the scene's destroy stage and drops its view, so that the next visit creates it again.
    void purge(const std::string& name);

    /// Purges and unloads the scene, so that the next visit loads it afresh. Harmless if it is not loaded.
    void remove(const std::string& name);

    /// Removes every scene but the current one.
    void removeAll();

    /// The scene that came into sight last.
    const std::string& current() const { return current_; }

    /// The frame in which an enter stage last ran.
    std::int64_t lastEntryFrame() const { return lastEntryFrame_; }

    bool isChanging() const { return change_.has_value(); }

    void advanceEffect();

    /// Frees the scenes that have been removed. Until this is called, their code may still be running.
    void freeRemoved() { removed_.clear(); }

private:
    struct Change {
        std::string target;
        Effect effect;
        std::int64_t startFrame;
        Handle<Group> leaving{};
        Handle<Group> arriving{};
    };

    Scene* find(const std::string& name) const;
    void leave();
    void arrive(std::string name);
    void createView(Scene& scene);
    void dropView(Scene& scene);
    void enter(Scene& scene);

    void advanceFade(std::int64_t elapsed, std::int64_t length);
    void slideTo(double share);
    void finishChange();

    Stage& stage_;
    Touches& touches_;
    const Clock& clock_;
    Size content_;
    Node& veil_;

    std::map<std::string, Loader> loaders_;
    std::map<std::string, std::unique_ptr<Scene>> loaded_;
    std::vector<std::unique_ptr<Scene>> removed_;

    std::string current_;
    Scene* entered_ = nullptr; ///< the scene whose exit stage is still to come
    std::int64_t lastEntryFrame_ = 0;
    std::optional<Change> change_;
};

} // namespace engine
