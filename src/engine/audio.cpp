/*
 * Keeps for each channel its sound and the time when that ends, while the output does the actual
 * sounding. A sound that has run out stays stored, but playing() no longer reports it.
 */
#include "engine/audio.h"

namespace engine {

void Audio::play(int channel, SoundRef sound, Repeat repeat) {
    Channel& state = channels_.at(channel - 1);
    // A paused loop does not count as playing, so asking for it again starts it afresh.
    const bool loopsAlready = playing(channel) == sound.get() && !state.endsAt;
    if (repeat == Repeat::forever && loopsAlready) return;

    sound->start(channel, repeat);
    state = {.sound = std::move(sound)};
    // The parameter has been moved from by now, so the length is read through the channel.
    if (repeat == Repeat::once) state.endsAt = clock_.now() + state.sound->length();
}

void Audio::stop(int channel) {
    output_.stop(channel);
    channels_.at(channel - 1) = {};
}

void Audio::pause(int channel) {
    output_.pause(channel);
    channels_.at(channel - 1).paused = true;
}

const Sound* Audio::playing(int channel) const {
    const Channel& state = channels_.at(channel - 1);
    const bool over = state.endsAt && clock_.now() >= *state.endsAt;
    return state.paused || over ? nullptr : state.sound.get();
}

} // namespace engine
