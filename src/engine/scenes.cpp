/*
 * Takes scenes through their stages, and slides or veils them while one gives way to another. goTo
 * runs the exit stage and starts the change; arrive loads and shows the target, at once or, for a
 * fade, when advanceEffect reaches the middle. advanceEffect must run in every frame of a change,
 * since the middle and the end are recognised by exact frame counts. Stages may call back into
 * this class, so arrive checks after each one whether the visit still stands.
 */
#include "engine/scenes.h"

#include <algorithm>
#include <stdexcept>

#include "engine/drawables.h"

namespace engine {
namespace {

/// A screenful. What a scene keeps beyond the screen's edges must not come into sight when the scene slides.
class Pane : public Group {
public:
    explicit Pane(Size content) : Group(content) { setReferencePoint(topLeft); }
    bool clipsChildren() const override { return true; }
};

} // namespace

Scenes::Scenes(Stage& stage, Touches& touches, const Clock& clock, Size content)
    : stage_(stage),
      touches_(touches),
      clock_(clock),
      content_(content),
      veil_(*stage.veilLayer().make<Rectangle>(content, black)) {
    veil_.setReferencePoint(topLeft);
    veil_.setAlpha(0);
}

void Scenes::define(std::string name, Loader loader) {
    loaders_[std::move(name)] = std::move(loader);
}

void Scenes::goTo(const std::string& name, Effect effect) {
    if (!loaders_.contains(name)) throw std::logic_error("no such scene: " + name);
    leave();
    // An effect still under way is cut short, and a fade not yet at its middle never reaches its
    // target. This resumes touches, so it must come before the suspend below.
    if (change_) finishChange();

    if (effect.kind != Effect::Kind::none) {
        touches_.suspend();
        change_ = Change{.target = name, .effect = effect, .startFrame = clock_.frame()};
    }
    if (effect.kind != Effect::Kind::fade) arrive(name);
}

void Scenes::reload() {
    Scene* scene = entered_;
    leave();
    // The exit stage may have purged or removed the scene, or gone on to another.
    if (scene && scene == find(current_) && scene->view_) enter(*scene);
}

void Scenes::purge(const std::string& name) {
    if (Scene* scene = find(name)) dropView(*scene);
}

void Scenes::remove(const std::string& name) {
    auto unloaded = loaded_.extract(name);
    if (!unloaded) return;
    // Kept until freeRemoved, because the scene may be removing itself from one of its own
    // functions.
    Scene& scene = *removed_.emplace_back(std::move(unloaded.mapped()));
    dropView(scene);
    scene.schedule.end();
}

void Scenes::removeAll() {
    for (const auto& [name, loader] : loaders_) {
        if (name != current_) remove(name);
    }
}

Scene* Scenes::find(const std::string& name) const {
    const auto found = loaded_.find(name);
    return found == loaded_.end() ? nullptr : found->second.get();
}

void Scenes::leave() {
    // Cleared first, so that a goTo from within the exit stage does not run that stage again.
    if (Scene* scene = std::exchange(entered_, nullptr)) scene->exit();
}

// The name is a copy because a stage may end the change whose target was passed in.
void Scenes::arrive(std::string name) {
    const Scene* previous = find(current_);
    const Handle<Group> leaving = previous && current_ != name ? previous->pane_ : Handle<Group>();
    current_ = name;

    if (!find(name)) loaded_.emplace(name, loaders_.at(name)());
    Scene& scene = *find(name);
    const bool needsView = !scene.view_;
    if (needsView) createView(scene);
    scene.pane_->place({0, 0});
    scene.pane_->show();

    if (change_ && change_->effect.kind != Effect::Kind::fade) {
        change_->leaving = leaving;
        change_->arriving = scene.pane_;
        slideTo(0);
        // Without this the pane would be drawn gliding from {0, 0} out to its starting place.
        scene.pane_->settle();
    } else if (leaving) {
        leaving->hide();
    }

    // A stage may remove the scene or go on to another, which ends the visit there.
    const auto stillWanted = [&] { return scene.view_ && current_ == name; };
    if (needsView) scene.create();
    if (stillWanted()) scene.willEnter();
    if (stillWanted()) enter(scene);
}

void Scenes::createView(Scene& scene) {
    scene.pane_ = stage_.sceneLayer().make<Pane>(content_);
    scene.view_ = scene.pane_->make<Group>();
}

void Scenes::dropView(Scene& scene) {
    // Emptied first, so that a second call from within the destroy stage returns at once.
    const Handle<Group> pane = std::exchange(scene.pane_, {});
    if (!pane) return;
    if (entered_ == &scene) entered_ = nullptr;
    scene.destroy();
    pane.remove();
}

void Scenes::enter(Scene& scene) {
    entered_ = &scene;
    lastEntryFrame_ = clock_.frame();
    scene.enter();
}

void Scenes::advanceEffect() {
    if (!change_) return;
    const std::int64_t elapsed = clock_.frame() - change_->startFrame;
    // Two frames at least put the middle of a fade (1) before its end (2). finishChange thus never
    // follows arrive in one call, where a stage may already have ended the change.
    const std::int64_t length = std::max<std::int64_t>(std::chrono::ceil<Frames>(change_->effect.time).count(), 2);

    if (change_->effect.kind == Effect::Kind::fade) {
        advanceFade(elapsed, length);
    } else {
        slideTo(fraction(Frames{elapsed}, Frames{length}));
    }
    if (elapsed == length) finishChange();
}

// With a length of 5 the middle is 3: alpha goes 1/3, 2/3, 1 on the way out, then 1/2, 0.
void Scenes::advanceFade(std::int64_t elapsed, std::int64_t length) {
    const std::int64_t midway = (length + 1) / 2;
    if (elapsed == midway) {
        veil_.setAlpha(1);
        arrive(change_->target);
    } else if (elapsed < midway) {
        veil_.animateTo({.alpha = fraction(Frames{elapsed}, Frames{midway})});
    } else {
        veil_.animateTo({.alpha = fraction(Frames{length - elapsed}, Frames{length - midway})});
    }
}

// Sliding left on a screen 320 wide, a share of 0.25 puts the leaving pane at -80 and the arriving
// one at 240.
void Scenes::slideTo(double share) {
    const double way = change_->effect.kind == Effect::Kind::slideLeft ? -content_.width : content_.width;
    if (change_->leaving) change_->leaving->moveTo({way * share, 0});
    if (change_->arriving) change_->arriving->moveTo({way * (share - 1), 0});
}

void Scenes::finishChange() {
    if (change_->leaving) change_->leaving->hide();
    // With the scene that has left hidden, the last step of a slide must not be drawn on the way.
    if (change_->arriving) change_->arriving->place({0, 0});
    veil_.animateTo({.alpha = 0});
    change_.reset();
    touches_.resume();
}

} // namespace engine
