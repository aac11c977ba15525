/*
 * Keeps the display tree: groups own their children, and drawing passes each parent's pose on the
 * screen down to them. Each node holds its present pose and its last one; settle() makes them
 * equal, motion changes only the present one, and draw() blends the two.
 */
#include "engine/node.h"

#include <algorithm>
#include <cassert>

#include "engine/physics.h"

namespace engine {
namespace {

// Rotation is blended as a plain number, so going from 350 to 10 degrees turns back through 180
// rather than on through 360.
Pose between(const Pose& from, const Pose& to, double blend) {
    return {{std::lerp(from.position.x, to.position.x, blend), std::lerp(from.position.y, to.position.y, blend)},
            std::lerp(from.scale, to.scale, blend),
            std::lerp(from.rotation, to.rotation, blend),
            std::lerp(from.alpha, to.alpha, blend)};
}

} // namespace

Node::Node(Size size) : size_(size) {}

Node::~Node() = default;

void Node::place(Point position) {
    moveTo(position);
    // With both positions equal, the object jumps there and is not drawn on the way.
    lastPose_.position = position;
}

void Node::setPose(const Pose& pose) {
    animateTo(pose);
    lastPose_ = pose;
}

void Node::moveTo(Point position) {
    if (position == pose_.position) return;
    pose_.position = position;
    if (body_) body_->followObject();
}

void Node::animateTo(const Pose& pose) {
    // This must come before the whole pose is stored: moveTo compares with the old position, and
    // would otherwise see no change and leave the body behind.
    moveTo(pose.position);
    pose_ = pose;
}

Box Node::bounds() const {
    // An object of 100 by 50 with the default reference point gets left -50 and top -25.
    return {-referencePoint_.x * size_.width, -referencePoint_.y * size_.height, size_.width, size_.height};
}

void Node::setReferencePoint(ReferencePoint point) {
    referencePoint_ = point;
    if (body_) body_->followObject();
}

void Node::setVisible(bool visible) {
    // settle() passes over hidden children, so the last pose may be stale; without this the object
    // would seem to slide in from it.
    if (visible && !visible_) settle();
    visible_ = visible;
}

void Node::removeFromDisplay() {
    // The object is destroyed on this line, so nothing may use it afterwards.
    detach().reset();
}

void Node::settle() {
    lastPose_ = pose_;
    for (const auto& child : children_) {
        if (child->visible_) child->settle();
    }
}

void Node::draw(Canvas& canvas, const Pose& parent, double blend) const {
    if (!visible_) return;
    const Pose onScreen = between(lastPose_, pose_, blend).within(parent);
    // Alpha multiplies down the tree, so the children of a fully transparent object can be skipped
    // with it.
    if (onScreen.alpha <= 0) return;

    paint(canvas, onScreen);
    if (clipsChildren()) canvas.clip(uprightBox(onScreen));
    for (const auto& child : children_) child->draw(canvas, onScreen, blend);
    if (clipsChildren()) canvas.unclip();
}

Quad Node::quad(const Pose& onScreen) const {
    // The position may refer to a corner, so the centre is found first: with topLeft, scale 2 and
    // no rotation, a 100 by 50 object has its centre at its position plus (100, 50).
    return {onScreen.toOuter(bounds().centre()),
            {size_.width * onScreen.scale, size_.height * onScreen.scale},
            onScreen.rotation};
}

Box Node::uprightBox(const Pose& onScreen) const {
    const auto [centre, size, degrees] = quad(onScreen);
    return {centre.x - size.width / 2, centre.y - size.height / 2, size.width, size.height};
}

std::unique_ptr<Node> Node::detach() {
    assert(parent_ && "the root of the display tree stays where it is");
    auto& siblings = parent_->children_;
    const auto slot = std::ranges::find(siblings, this, &std::unique_ptr<Node>::get);
    // Ownership is taken out of the slot before the erasure, which would otherwise destroy the
    // object.
    std::unique_ptr<Node> self = std::move(*slot);
    siblings.erase(slot);
    parent_ = nullptr;
    return self;
}

void Group::insert(const std::vector<Handle<Node>>& objects) {
    // An object already in this group moves to the top; a handle whose object is gone throws.
    for (const Handle<Node>& object : objects) adopt(object->detach());
}

void Group::adopt(std::unique_ptr<Node> child) {
    child->parent_ = this;
    // The pose now counts from a new parent, so motion from the last one is dropped.
    child->settle();
    children_.push_back(std::move(child));
}

} // namespace engine
