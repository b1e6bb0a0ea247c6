/*
 * Turns the flag bits into a fallback beep and a wait around the services' playback.
 */
#include "sound.h"

#include "events.h"
#include "paths.h"
#include "services.h"
#include "wave.h"

namespace tk {

void playSound(const QString &path, int flags)
{
    const QString native = nativePath(path);
    const double length = waveLength(native);
    // Flags 2 waits and stays silent on failure; 3 neither waits nor beeps.
    const bool wantDefault = !(flags & 2);
    const bool waits = !(flags & 1);
    if (!services().playWave(native, length, flags)) {
        if (wantDefault) services().beep();
        return;
    }
    if (waits) wait(length, During::Hold);
}

} // namespace tk
