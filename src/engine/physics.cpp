/*
 * Runs Box2D in fixed steps of one frame and converts between its metres and the game's content
 * units. A step lets the world move, copies the places of the enabled dynamic bodies to their
 * objects, and then reports the contacts that the listener gathered meanwhile. Each Box2D body
 * holds its object's address in its user data, which leads from a contact or a moved body back to
 * the node.
 */
#include "engine/physics.h"

#include <box2d/box2d.h>

#include <utility>
#include <vector>

#include "engine/clock.h"

namespace engine {
namespace {

constexpr double unitsPerMetre = 30;
constexpr float gravity = 9.8F; // m/s², down the screen
constexpr std::chrono::duration<float> stepTime = Frames{1};
constexpr int velocityIterations = 8;
constexpr int positionIterations = 3;

float toMetres(double units) {
    return static_cast<float>(units / unitsPerMetre);
}

b2BodyType toBox2d(BodyType type) {
    return type == BodyType::Dynamic ? b2_dynamicBody : b2_staticBody;
}

// Valid for as long as the Body lives: its constructor stores the pointer and its destructor
// destroys the Box2D body.
Node& objectOf(b2Body& body) {
    return *reinterpret_cast<Node*>(body.GetUserData().pointer);
}

void addFixture(b2Body& body, const b2Shape& shape, const BodyDefinition& definition) {
    b2FixtureDef fixture;
    fixture.shape = &shape;
    fixture.density = static_cast<float>(definition.density);
    fixture.friction = static_cast<float>(definition.friction);
    fixture.restitution = static_cast<float>(definition.bounce);
    fixture.isSensor = definition.isSensor;
    // Box2D clones the shape, so the caller's may be a local variable.
    body.CreateFixture(&fixture);
}

} // namespace

Body::Body(b2Body& body, Node& object) : body_(body), object_(object) {
    body_.GetUserData().pointer = reinterpret_cast<std::uintptr_t>(&object_);
    followObject();
}

Body::~Body() {
    // Box2D forbids this during its step, and the world must still exist.
    body_.GetWorld()->DestroyBody(&body_);
}

BodyType Body::type() const {
    return body_.GetType() == b2_dynamicBody ? BodyType::Dynamic : BodyType::Static;
}

void Body::setType(BodyType type) {
    body_.SetType(toBox2d(type));
}

bool Body::isSensor() const {
    return body_.GetFixtureList()->IsSensor();
}

void Body::setSensor(bool isSensor) {
    body_.GetFixtureList()->SetSensor(isSensor);
}

void Body::setActive(bool isActive) {
    body_.SetEnabled(isActive);
}

void Body::applyForce(Point force) {
    body_.ApplyForceToCenter({static_cast<float>(force.x), static_cast<float>(force.y)}, true);
}

std::optional<double> Body::radius() const {
    const b2Shape& shape = *body_.GetFixtureList()->GetShape();
    // A polygon has an m_radius too, the thin skin round its edges, so the type must be checked
    // first.
    if (shape.GetType() != b2Shape::e_circle) return std::nullopt;
    return shape.m_radius * unitsPerMetre;
}

// Puts the body's centre at the middle of the object's bounds: a middle at (90, 60) units gives
// (3, 2) metres. The angle stays the body's own.
void Body::followObject() {
    const Point centre = object_.position() + object_.bounds().centre();
    body_.SetTransform({toMetres(centre.x), toMetres(centre.y)}, body_.GetAngle());
}

void Body::leadObject() {
    const Point centre = Point{body_.GetPosition().x, body_.GetPosition().y} * unitsPerMetre;
    object_.pose_.position = centre - object_.bounds().centre();
    object_.pose_.rotation = body_.GetAngle() / radiansPerDegree;
}

/// Box2D's world, and the contacts that have begun in its present step.
struct Physics::World : b2ContactListener {
    b2World box2d{{0, gravity}};
    // Handles, since a handler may remove a node that a later pair still names.
    std::vector<std::pair<Handle<Node>, Handle<Node>>> begun;

    void BeginContact(b2Contact* contact) override {
        begun.emplace_back(objectOf(*contact->GetFixtureA()->GetBody()), objectOf(*contact->GetFixtureB()->GetBody()));
    }
};

Physics::Physics() : world_(std::make_unique<World>()) {
    world_->box2d.SetContactListener(world_.get());
    // A sleeping body would not notice a static sensor that is moved through it.
    world_->box2d.SetAllowSleeping(false);
}

Physics::~Physics() = default;

void Physics::addBody(Node& object, const BodyDefinition& definition) {
    b2BodyDef made;
    made.type = toBox2d(definition.type);
    made.fixedRotation = definition.isFixedRotation;
    b2Body& body = *world_->box2d.CreateBody(&made);
    object.body_ = std::make_unique<Body>(body, object);

    if (definition.radius) {
        b2CircleShape circle;
        circle.m_radius = toMetres(*definition.radius);
        addFixture(body, circle, definition);
    } else {
        b2PolygonShape rectangle;
        // SetAsBox takes half the width and half the height.
        rectangle.SetAsBox(toMetres(object.width() / 2), toMetres(object.height() / 2));
        addFixture(body, rectangle, definition);
    }
}

Task Physics::listen(const Lifetime::Watch& owner, const Node& object, CollisionHandler handler) {
    // The watch on the object ends the listener with it, so the raw pointer is not compared once
    // its node is gone.
    return listeners_.add(owner, object.watch(), {&object, std::move(handler)});
}

void Physics::step() {
    if (!running_) return;
    world_->box2d.Step(stepTime.count(), velocityIterations, positionIterations);

    // Done before the reports, so that handlers find the objects where the step left them.
    for (b2Body* body = world_->box2d.GetBodyList(); body; body = body->GetNext()) {
        if (body->GetType() == b2_dynamicBody && body->IsEnabled()) objectOf(*body).body()->leadObject();
    }
    for (const auto& [one, another] : world_->begun) {
        report(one, another);
        report(another, one);
    }
    world_->begun.clear();
}

std::size_t Physics::bodyCount() const {
    return world_->box2d.GetBodyCount();
}

void Physics::report(const Handle<Node>& object, const Handle<Node>& other) {
    listeners_.forEach([&](const TaskList<Listener>::Entry& entry) {
        // The other object is tested for each listener, as an earlier handler may have removed it.
        if (entry.job.object == object.get() && other) entry.job.handler(*other);
    });
}

} // namespace engine
