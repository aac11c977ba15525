/*
 * Walks the display tree depth first, a parent before its children, turning each pose into a
 * screen pose on the way down. A hidden node is skipped with its whole subtree.
 */
#include "engine/stage.h"

namespace engine {
namespace {

void visitShownChildren(const Node& parent, const Pose& parentOnScreen,
                        const std::function<void(Node&, const Pose&)>& visit) {
    for (const auto& child : parent.children()) {
        if (!child->isVisible()) continue;
        const Pose onScreen = child->pose().within(parentOnScreen);
        visit(*child, onScreen);
        visitShownChildren(*child, onScreen, visit);
    }
}

} // namespace

void Stage::forEachShown(const std::function<void(Node&, const Pose&)>& visit) const {
    visitShownChildren(root_, {}, visit);
}

std::optional<Point> Stage::locate(std::string_view tag) const {
    std::optional<Point> found;
    forEachShown([&](const Node& object, const Pose& onScreen) {
        // Later visits lie higher, so overwriting an earlier match leaves the topmost one.
        if (object.name == tag) found = onScreen.toOuter(object.bounds().centre());
    });
    return found;
}

} // namespace engine
