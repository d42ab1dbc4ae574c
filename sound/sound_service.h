// What a window asks of the sound service. Kept apart from the player, so
// that Vocora's windows are built without Qt Multimedia, which the program
// loads only once its window is on the screen.
#pragma once

#include <QString>
#include <string>

#include "file_path.h"

namespace vocora {

class SoundService {
public:
    virtual ~SoundService() = default;

    // Starts the WAV file at `path` (bytes as the settings hold them) and
    // returns at once.
    virtual void PlayFile(const FilePath& path) = 0;
    // The same for a WAV in the program's resources, e.g. ":/sounds/startup.wav".
    virtual void PlayResource(const QString& resource) = 0;
    virtual void Stop() = 0;
};

}  // namespace vocora
