#include "platform/speakers.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <iostream>

#include "platform/sdl.h"

namespace platform {
namespace {

constexpr int sampleRate = 44100;
constexpr int stereo = 2;
constexpr int bufferSamples = 512; // 12 ms: a jump is heard as it is seen

/// SDL_mixer numbers its channels from 0.
int mixerChannel(int channel) {
    return channel - 1;
}

/// A sound with its samples.
class DecodedSound : public engine::Sound {
public:
    using Samples = std::unique_ptr<Mix_Chunk, decltype(&Mix_FreeChunk)>;

    DecodedSound(std::string file, engine::Duration length, Samples samples)
        : Sound(std::move(file), length), samples_(std::move(samples)) {}

    void start(int channel, engine::Repeat repeat) const override {
        Mix_PlayChannel(mixerChannel(channel), samples_.get(), repeat == engine::Repeat::forever ? -1 : 0);
    }

private:
    Samples samples_;
};

/// Reads a sound's length from its file, without decoding it.
engine::Duration lengthOf(const std::filesystem::path& path, const std::string& failure) {
    const std::unique_ptr<Mix_Music, decltype(&Mix_FreeMusic)> stream(Mix_LoadMUS(path.c_str()), Mix_FreeMusic);
    const std::chrono::duration<double> length(stream ? Mix_MusicDuration(stream.get()) : 0);
    if (length.count() <= 0) failWithSdlError(failure);
    return std::chrono::round<std::chrono::milliseconds>(length);
}

} // namespace

/// SDL's audio subsystem with the mixer opened on it, if that could be done.
class Speakers::Device {
public:
    Device() {
        const QuietLibraries quiet;
        open_ = audio_.isRunning() && Mix_OpenAudio(sampleRate, AUDIO_S16SYS, stereo, bufferSamples) == 0;
    }

    ~Device() {
        if (open_) Mix_CloseAudio();
    }

    bool isOpen() const { return open_; }

private:
    Subsystem audio_{SDL_INIT_AUDIO};
    bool open_ = false;
};

Speakers::Speakers(std::filesystem::path resources, Mode mode) : resources_(std::move(resources)), mode_(mode) {}

Speakers::~Speakers() = default;

engine::SoundRef Speakers::load(const std::string& file) {
    if (!device_) openDevice();
    const std::filesystem::path path = resources_ / file;
    const std::string failure = "Cannot load the sound " + path.string();

    const QuietLibraries quiet;
    const engine::Duration length = lengthOf(path, failure);
    if (!isHeard()) return std::make_shared<engine::Sound>(file, length);

    DecodedSound::Samples samples(Mix_LoadWAV(path.c_str()), Mix_FreeChunk);
    if (!samples) failWithSdlError(failure);
    return std::make_shared<DecodedSound>(file, length, std::move(samples));
}

void Speakers::stop(int channel) {
    if (isHeard()) Mix_HaltChannel(mixerChannel(channel));
}

void Speakers::pause(int channel) {
    if (isHeard()) Mix_Pause(mixerChannel(channel));
}

void Speakers::openDevice() {
    if (mode_ == Mode::audible) {
        device_ = std::make_unique<Device>();
        if (device_->isOpen()) return;
        std::cerr << "No audio device (" << SDL_GetError() << "); the game plays silently.\n";
        device_.reset();
        mode_ = Mode::silent;
    }

    // The mixer reads no file unless it is open, so open it on the driver that plays to nowhere. Starting SDL for
    // that must not take over the signals of a program that has no window to hear of them.
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    device_ = std::make_unique<Device>();
    if (!device_->isOpen()) failWithSdlError("Cannot read sounds");
}

} // namespace platform
