#pragma once

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/canvas.h"
#include "engine/geometry.h"
#include "engine/lifetime.h"

namespace engine {

class Body;
class Group;

/// The point of an object that its position refers to, in fractions of its size.
struct ReferencePoint {
    double x = 0.5;
    double y = 0.5;
};

inline constexpr ReferencePoint topLeft{0, 0};
inline constexpr ReferencePoint topCentre{0.5, 0};
inline constexpr ReferencePoint topRight{1, 0};
inline constexpr ReferencePoint centreLeft{0, 0.5};
inline constexpr ReferencePoint centreRight{1, 0.5};
inline constexpr ReferencePoint bottomLeft{0, 1};
inline constexpr ReferencePoint bottomCentre{0.5, 1};

/// How an object stands within its parent, or, when combined with all its parents' poses, on the screen.
struct Pose {
    Point position{};
    double scale = 1;
    double rotation = 0; ///< degrees, clockwise
    double alpha = 1;

    Point toOuter(Point inner) const { return position + rotated(inner * scale, rotation); }
    Point toInner(Point outer) const { return rotated(outer - position, -rotation) * (1 / scale); }

    /// This pose as seen from outside `parent`.
    Pose within(const Pose& parent) const {
        return {parent.toOuter(position), scale * parent.scale, rotation + parent.rotation, alpha * parent.alpha};
    }
};

/// An object of the display tree. Its parent group owns it; everything else refers to it through a `Handle`.
///
/// A window draws more often than the game has frames, and shows each object between its last two poses. So there are
/// two ways to change a pose: `place` and the setters put the object there outright, while `moveTo` and `animateTo`
/// are motion, which is drawn on the way.
class Node {
public:
    explicit Node(Size size = {});
    virtual ~Node();

    /// The tag by which collision and touch handlers tell objects apart.
    std::string name;

    const Pose& pose() const { return pose_; }
    Point position() const { return pose_.position; }
    double x() const { return pose_.position.x; }
    double y() const { return pose_.position.y; }
    double alpha() const { return pose_.alpha; }

    void place(Point position);
    void setScale(double scale) { pose_.scale = lastPose_.scale = scale; }
    void setRotation(double degrees) { pose_.rotation = lastPose_.rotation = degrees; }
    void setAlpha(double alpha) { pose_.alpha = lastPose_.alpha = alpha; }
    void setPose(const Pose& pose);

    void moveTo(Point position);
    void animateTo(const Pose& pose);

    /// The object's own size, whatever its scale.
    double width() const { return size_.width; }
    double height() const { return size_.height; }

    /// The object's rectangle in its own coordinates, whose origin is the reference point.
    Box bounds() const;
    void setReferencePoint(ReferencePoint point);

    bool isVisible() const { return visible_; }
    void setVisible(bool visible);
    void show() { setVisible(true); }
    void hide() { setVisible(false); }

    /// A hit-testable object takes touches also while it is hidden or fully transparent.
    bool isHitTestable() const { return hitTestable_; }
    void setHitTestable(bool hitTestable) { hitTestable_ = hitTestable; }

    /// The body that `Physics::addBody` gave this object, if any.
    Body* body() const { return body_.get(); }

    /// Lowest first.
    std::span<const std::unique_ptr<Node>> children() const { return children_; }

    /// Whether the children are seen and touched only within this object's bounds.
    virtual bool clipsChildren() const { return false; }

    /// Destroys the object at once, with its children, its body, its tweens and its listeners.
    void removeFromDisplay();

    Lifetime::Watch watch() const { return lifetime_.watch(); }

    /// Takes the present pose, here and in all shown children, as the one from which the next motion starts.
    void settle();

    /// Draws the object and its children `blend` (0 to 1) of the way from their last poses to the present ones.
    void draw(Canvas& canvas, const Pose& parent, double blend) const;

protected:
    /// Draws the object itself, given its pose on the screen.
    virtual void paint(Canvas&, const Pose&) const {}

    /// What the object covers when it is drawn.
    virtual Quad quad(const Pose& onScreen) const;
    Box uprightBox(const Pose& onScreen) const;

private:
    friend class Body;
    friend class Group;
    friend class Physics;

    std::unique_ptr<Node> detach();

    Lifetime lifetime_;
    Pose pose_;
    Pose lastPose_;
    Size size_;
    ReferencePoint referencePoint_;
    bool visible_ = true;
    bool hitTestable_ = false;
    Node* parent_ = nullptr;
    std::vector<std::unique_ptr<Node>> children_;
    std::unique_ptr<Body> body_;
};

/// A node that holds others, which move, fade and hide with it.
class Group : public Node {
public:
    using Node::Node;

    /// Makes a new object on top of the group's children.
    template <std::derived_from<Node> T, class... Arguments>
    Handle<T> make(Arguments&&... arguments) {
        auto child = std::make_unique<T>(std::forward<Arguments>(arguments)...);
        Handle<T> handle(*child);
        adopt(std::move(child));
        return handle;
    }

    /// Moves `objects` from wherever they are to the top of this group, lowest first.
    void insert(const std::vector<Handle<Node>>& objects);

private:
    void adopt(std::unique_ptr<Node> child);
};

} // namespace engine
