#pragma once

#include "engine/audio.h"
#include "engine/canvas.h"
#include "engine/clock.h"
#include "engine/console.h"
#include "engine/physics.h"
#include "engine/random.h"
#include "engine/scenes.h"
#include "engine/stage.h"
#include "engine/timers.h"
#include "engine/touches.h"
#include "engine/tweens.h"

namespace engine {

/// What the engine needs of the machine. All of it must outlive the engine.
struct Devices {
    ImageStore& images;
    SoundOutput& sound;
    std::ostream& console;
};

/// The engine's services, and the frame that drives them. It knows nothing of windows or of real time: the same
/// touches on the same frames with the same seed give the same game.
class Engine {
public:
    Engine(const Devices& devices, Size contentSize);

    void runFrame();

    /// Tells the listeners that the application is about to end.
    void raiseApplicationExit();

    const Size content;
    ImageStore& images;
    Console console;
    Clock clock;
    Random random;
    Audio audio;
    Physics physics; // before the stage, whose objects' bodies live in it
    Stage stage;
    Touches touches{stage.root()};
    Timers timers{clock};
    Tweens tweens{clock};
    TaskList<Callback> frameListeners;
    TaskList<Callback> exitListeners;
    Scenes scenes{stage, touches, clock, content};
};

} // namespace engine
