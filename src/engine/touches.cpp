#include "engine/touches.h"

#include <algorithm>

namespace engine {
namespace {

bool isInSight(const Node& object) {
    return object.isVisible() && object.alpha() > 0;
}

/// Whether the object, or a child of it that is in sight, lies under a point of the object's own coordinates.
bool covers(const Node& object, Point point) {
    if (object.width() > 0 && object.bounds().contains(point)) return true;
    return std::ranges::any_of(object.children(), [point](const auto& child) {
        return isInSight(*child) && covers(*child, child->pose().toInner(point));
    });
}

} // namespace

void Touches::post(FingerId finger, TouchPhase phase, Point point) {
    posted_.push_back({finger, phase, point});
}

Task Touches::listen(const Lifetime::Watch& owner, const Node& object, TouchHandler handler) {
    return listeners_.add(owner, object.watch(), {&object, std::move(handler)});
}

void Touches::suspend() {
    suspended_ = true;
    fingersDown_.clear();
}

void Touches::deliver() {
    for (const Touch& touch : std::exchange(posted_, {})) {
        if (suspended_ || !track(touch)) continue;
        const Node* touched = topmostListener(root_, touch.point, true);
        listeners_.forEach([&](const TaskList<Listener>::Entry& entry) {
            if (entry.job.object == touched) entry.job.handler(touch.phase);
        });
    }
}

/// Notes the finger as down or up. False for the end of a touch whose beginning was never seen or is forgotten.
bool Touches::track(const Touch& touch) {
    if (touch.phase == TouchPhase::ended) return fingersDown_.erase(touch.finger) > 0;
    fingersDown_.insert(touch.finger);
    return true;
}

const Node* Touches::topmostListener(const Node& object, Point inParent, bool parentInSight) const {
    const Point point = object.pose().toInner(inParent);
    if (object.clipsChildren() && !object.bounds().contains(point)) return nullptr;

    const bool inSight = parentInSight && isInSight(object);
    const auto children = object.children();
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        if (const Node* found = topmostListener(**child, point, inSight)) return found;
    }

    const bool takesIt = (inSight || object.isHitTestable()) && covers(object, point) &&
                         listeners_.any([&](const Listener& listener) { return listener.object == &object; });
    return takesIt ? &object : nullptr;
}

} // namespace engine
