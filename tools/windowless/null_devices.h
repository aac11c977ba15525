#pragma once

#include <chrono>
#include <ostream>

#include "engine/engine.h"

namespace tools {

/// Stands in for the machine where neither pixels nor samples matter. No file is opened, and every sound lasts a
/// second.
class NullDevices {
public:
    engine::Devices withConsole(std::ostream& console) { return {images_, sound_, console}; }

private:
    struct Images : engine::ImageStore {
        engine::ImageRef load(const std::string& file) override {
            return std::make_shared<engine::ImageFile>(engine::ImageFile{file});
        }
    };

    struct Silence : engine::SoundOutput {
        engine::SoundRef load(const std::string& file) override {
            return std::make_shared<engine::Sound>(file, std::chrono::seconds(1));
        }
        void stop(int) override {}
        void pause(int) override {}
    };

    Images images_;
    Silence sound_;
};

} // namespace tools
