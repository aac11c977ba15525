#pragma once

#include <filesystem>
#include <memory>

#include "engine/audio.h"

namespace platform {

/// Sound output through SDL_mixer. Without an audio device it says so once and goes on in silence. Even when silent it
/// opens every sound file, whose length the game depends on.
class Speakers : public engine::SoundOutput {
public:
    enum class Mode { audible, silent };

    Speakers(std::filesystem::path resources, Mode mode);
    ~Speakers() override;

    engine::SoundRef load(const std::string& file) override;
    void stop(int channel) override;
    void pause(int channel) override;

private:
    class Device;

    void openDevice();
    bool isHeard() const { return device_ && mode_ == Mode::audible; }

    std::filesystem::path resources_;
    Mode mode_;
    std::unique_ptr<Device> device_; ///< opened for the first sound, so as not to hold up the first picture
};

} // namespace platform
