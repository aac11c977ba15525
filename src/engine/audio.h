#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>

#include "engine/clock.h"

namespace engine {

enum class Repeat { once, forever };

/// A sound file, loaded whole. The platform derives from it to hold the samples; by itself it is silent.
class Sound {
public:
    Sound(std::string file, Duration length) : file_(std::move(file)), length_(length) {}
    virtual ~Sound() = default;

    const std::string& file() const { return file_; }
    Duration length() const { return length_; }

    /// Makes the sound heard on that channel, in place of whatever was.
    virtual void start(int /*channel*/, Repeat) const {}

private:
    std::string file_;
    Duration length_;
};

/// A sound is released when the last of these, the channels' included, is gone.
using SoundRef = std::shared_ptr<const Sound>;

/// Where sounds come from and are heard. The platform supplies it.
class SoundOutput {
public:
    virtual ~SoundOutput() = default;

    /// Loads `file`, a path within the resource directory. Throws `Failure` if it is not to be had.
    virtual SoundRef load(const std::string& file) = 0;
    virtual void stop(int channel) = 0;
    virtual void pause(int channel) = 0;
};

/// The audio channels, numbered from 1. Whether one is playing is reckoned on the game's clock and never asked of the
/// device, so the game goes the same way with sound and without.
class Audio {
public:
    static constexpr int channelCount = 5;

    Audio(SoundOutput& output, const Clock& clock) : output_(output), clock_(clock) {}

    SoundRef load(const std::string& file) { return output_.load(file); }

    /// Replaces what the channel plays, except that a sound which it is looping already carries on looping.
    void play(int channel, SoundRef sound, Repeat repeat = Repeat::once);
    void stop(int channel);
    void pause(int channel);

    /// What is to be heard on the channel, if anything.
    const Sound* playing(int channel) const;

private:
    struct Channel {
        SoundRef sound{};
        std::optional<Duration> endsAt{}; ///< none while it loops
        bool paused = false;
    };

    SoundOutput& output_;
    const Clock& clock_;
    std::array<Channel, channelCount> channels_;
};

} // namespace engine
