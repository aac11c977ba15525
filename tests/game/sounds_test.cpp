/*
 * Compares the loudness of the game's sounds: the open mixer decodes each file, which is reduced
 * to its peak and its root mean square, and the test sets these against fixed bounds and one
 * another.
 */
#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <span>

#include "platform/paths.h"
#include "platform/speakers.h"

namespace {

/// As shares of full scale.
struct Levels {
    double peak = 0;
    double rms = 0;
};

/// Of a sound as the mixer, which must be open, decodes it.
Levels levelsOf(const std::string& name) {
    const auto file = platform::resourceDirectory() / "sounds" / (name + ".mp3");
    const std::unique_ptr<Mix_Chunk, decltype(&Mix_FreeChunk)> sound(Mix_LoadWAV(file.c_str()), Mix_FreeChunk);
    if (!sound) throw std::runtime_error("cannot decode " + file.string());

    // The length counts bytes, so it is divided by the size of a sample; this holds as long as the
    // mixer is open in a signed 16-bit format.
    const std::span samples(reinterpret_cast<const Sint16*>(sound->abuf), sound->alen / sizeof(Sint16));
    double peak = 0;
    double energy = 0;
    for (const double sample : samples) {
        peak = std::max(peak, std::abs(sample));
        energy += sample * sample;
    }
    return {peak / SDL_MAX_SINT16, std::sqrt(energy / samples.size()) / SDL_MAX_SINT16};
}

TEST(Sounds, TheTunesAreLoudTheEffectsLouderAndWhatPlayBringsTogetherCannotClip) {
    platform::Speakers speakers(platform::resourceDirectory(), platform::Speakers::Mode::silent);
    speakers.load("sounds/pop.mp3"); // opens the mixer

    const Levels tune = levelsOf("hilo_game");
    for (const double rms : {tune.rms, levelsOf("hilo").rms}) {
        // Allows -26.5 to -19.5 dB, a root mean square of about 0.047 to 0.106.
        EXPECT_NEAR(20 * std::log10(rms), -23, 3.5) << "for these tunes, about -24 to -16 LUFS";
    }
    for (const char* effect : {"jump", "efecto_magico", "dead_monster", "pop"}) {
        EXPECT_GT(levelsOf(effect).rms, 1.5 * tune.rms) << effect;
    }
    for (const char* effect : {"efecto_magico", "dead_monster"}) {
        // The sum of the peaks is the worst case, in which all three sounds reach theirs at the
        // same sample.
        EXPECT_LT(tune.peak + levelsOf("jump").peak + levelsOf(effect).peak, 1) << effect;
    }
}

} // namespace
