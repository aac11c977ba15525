/*
 * Advances the engine's services by one frame in a fixed order, and calls the listeners for frames
 * and for the exit.
 */
#include "engine/engine.h"

namespace engine {
namespace {

void callAll(TaskList<Callback>& listeners) {
    listeners.forEach([](const TaskList<Callback>::Entry& entry) { entry.job(); });
}

} // namespace

Engine::Engine(const Devices& devices, Size contentSize)
    : content(contentSize), images(devices.images), console(devices.console), audio(devices.sound, clock) {}

void Engine::runFrame() {
    // The clock goes first, so whatever reads it later in the frame sees the new time.
    clock.advance();
    // Last poses must be taken before anything moves, or the motion of this frame would not be
    // drawn on the way.
    stage.settle();

    touches.deliver();
    timers.fireDue();
    tweens.advance();
    scenes.advanceEffect();
    callAll(frameListeners);
    physics.step();

    scenes.freeRemoved();
}

void Engine::raiseApplicationExit() {
    callAll(exitListeners);
}

} // namespace engine
