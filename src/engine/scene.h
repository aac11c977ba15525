#pragma once

#include "engine/node.h"
#include "engine/schedule.h"

namespace engine {

/// One screen of a game. Constructing it loads it, and its members last until it is removed; in between, the scene
/// manager takes it through its stages, of which it overrides those that it needs.
class Scene {
public:
    explicit Scene(Engine& engine) : schedule(engine) {}
    virtual ~Scene() = default;

protected:
    /// The scene has been given an empty view: at its first visit, and at the first after each purge.
    virtual void create() {}
    virtual void willEnter() {}
    virtual void enter() {}
    virtual void exit() {}

    /// The view is about to go, with everything in it.
    virtual void destroy() {}

    /// Holds what the scene shows, from the create stage to the destroy stage.
    Group& view() const { return *view_; }

    /// Ends when the scene is removed.
    Schedule schedule;

private:
    friend class Scenes;

    Handle<Group> pane_; ///< holds the view; hidden and slid by the scene manager, so the view is the scene's to move
    Handle<Group> view_;
};

} // namespace engine
