#pragma once
// The machine's audio output, one sound at a time: a new sound cuts off the one
// that plays.
#include "wave.h"

#include <memory>

namespace tk {

class SoundOutput {
public:
    SoundOutput();
    ~SoundOutput();
    SoundOutput(const SoundOutput &) = delete;
    SoundOutput &operator=(const SoundOutput &) = delete;

    // Starts the sound, cutting off the one that plays. Without a working audio
    // output nothing is heard and the program goes on as if it were.
    void play(const Wave &wave);
    void stop();

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};

} // namespace tk
