#pragma once
// The machine's audio output, one sound at a time: a new sound cuts off the one
// that plays. Nothing here ever waits on the audio system: a sound server that
// stalls, dies or loses its output leaves the program running, silent until the
// output works again.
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

    // What the output has really done so far, for checks of a real run.
    struct Progress {
        bool connected = false;  // a sound server is reachable and answering now
        int connections = 0;     // connections made to a sound server
        long long bytesTaken = 0; // bytes of sound the server asked for as it played
    };
    Progress progress() const;
    // The name of a thread of the output's own, where it has one.
    static constexpr const char *ThreadName = "suoni";
    // For checks of a real run: the output's next `count` waits on the system fail,
    // as they may on a system short of memory (0: none fails).
    static void setFailingPolls(int count);

    struct Impl;

private:
    std::shared_ptr<Impl> d;
};

} // namespace tk
