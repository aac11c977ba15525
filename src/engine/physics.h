#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "engine/node.h"
#include "engine/task.h"

class b2Body;

namespace engine {

enum class BodyType { Static, Dynamic };

/// What a body is made of. It is centred on its object's image and ignores the object's scale.
struct BodyDefinition {
    BodyType type = BodyType::Static;
    std::optional<double> radius{}; ///< of a circle, in content units; without one the body is the object's rectangle
    double density = 0.01;
    double friction = 0.3;
    double bounce = 0.2;
    bool isSensor = false; ///< reports its contacts, but stops nothing
    bool isFixedRotation = false;
};

/// An object's part in the physics; it goes when the object does. It lives in the object's own coordinates, whatever
/// group that is in. A static body follows its object, and an object follows its dynamic body.
class Body {
public:
    Body(b2Body& body, Node& object);
    Body(const Body&) = delete;
    Body& operator=(const Body&) = delete;
    ~Body();

    BodyType type() const;

    /// Making a body static drops its speed.
    void setType(BodyType type);

    bool isSensor() const;
    void setSensor(bool isSensor);

    /// A body that is switched off touches nothing and stands still.
    void setActive(bool isActive);

    /// Pushes a dynamic body, at its centre, during the next step. In newtons.
    void applyForce(Point force);

    /// Of a circular body, in content units.
    std::optional<double> radius() const;

private:
    friend class Node;
    friend class Physics;

    void followObject();
    void leadObject();

    b2Body& body_;
    Node& object_;
};

/// Told of each contact that begins, with the other object.
using CollisionHandler = std::function<void(Node& other)>;

/// The world of bodies, on Box2D. It starts paused. Contacts are reported once the step that found them is over, so a
/// handler is free to change or remove any body.
class Physics {
public:
    Physics();
    ~Physics();

    void start() { running_ = true; }
    void pause() { running_ = false; }

    void addBody(Node& object, const BodyDefinition& definition);
    Task listen(const Lifetime::Watch& owner, const Node& object, CollisionHandler handler);

    /// Runs one frame's step, unless paused, and reports the contacts that began in it.
    void step();

    std::size_t bodyCount() const;
    std::size_t listenerCount() const { return listeners_.size(); }

private:
    struct World;

    struct Listener {
        const Node* object;
        CollisionHandler handler;
    };

    void report(const Handle<Node>& object, const Handle<Node>& other);

    std::unique_ptr<World> world_;
    TaskList<Listener> listeners_;
    bool running_ = false;
};

} // namespace engine
