#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "engine/node.h"

namespace engine {

/// The whole display tree. Its layers are, lowest first: the scenes' views; the top level, where every object is made
/// and stays until it is inserted into a view; the veil of a fade between scenes; the advertisement.
class Stage {
public:
    /// Makes a new object at the top level, shown, above all that is there already.
    template <std::derived_from<Node> T, class... Arguments>
    Handle<T> make(Arguments&&... arguments) {
        return topLevel_.make<T>(std::forward<Arguments>(arguments)...);
    }

    Group& sceneLayer() { return sceneLayer_; }
    Group& veilLayer() { return veilLayer_; }
    Group& adLayer() { return adLayer_; }
    const Node& root() const { return root_; }

    /// Opens a frame: whatever moves from here on is drawn as coming from where it is now.
    void settle() { root_.settle(); }

    /// Draws everything `blend` (0 to 1) of the way from the previous frame to the present one.
    void draw(Canvas& canvas, double blend) const { root_.draw(canvas, {}, blend); }

    /// Visits, lowest first, every object that is not hidden itself or through a parent, with its pose on the screen.
    void forEachShown(const std::function<void(Node&, const Pose&)>& visit) const;

    /// Where on the screen the middle of the topmost shown object with that tag is.
    std::optional<Point> locate(std::string_view tag) const;

private:
    Group root_;
    Group& sceneLayer_ = *root_.make<Group>();
    Group& topLevel_ = *root_.make<Group>();
    Group& veilLayer_ = *root_.make<Group>();
    Group& adLayer_ = *root_.make<Group>();
};

} // namespace engine
