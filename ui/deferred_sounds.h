// The sound service of Vocora's main window. The player, with Qt Multimedia
// and the sound server's libraries, is loaded only once the window has
// painted its first frame: the window does not wait for the sound device. A
// cue asked for before that (the start-up chime) plays as soon as the player
// is there; a cue asked for later loads the player first if it is not there
// yet, so no cue is lost, only the chime comes a frame later.
#pragma once

#include <QObject>
#include <QString>
#include <functional>
#include <memory>
#include <string>

#include "sound_service.h"

class QWidget;

namespace vocora {

class DeferredSounds final : public QObject, public SoundService {
public:
    // Gives the player, or nothing where it cannot be had; every cue then
    // gives the desktop's beep, as a cue the player cannot play does.
    using Loader = std::function<std::unique_ptr<SoundService>()>;

    explicit DeferredSounds(Loader load);
    ~DeferredSounds() override;

    // Loads the player once `window` has painted, and plays the cue asked
    // for before then.
    void LoadAfterFirstPaint(QWidget& window);
    bool Loaded() const { return Player_ != nullptr; }

    void PlayFile(const FilePath& path) override;
    void PlayResource(const QString& resource) override;
    void Stop() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    SoundService& Player();
    void LoadNow();

    Loader Load_;
    std::unique_ptr<SoundService> Player_;
    QWidget* Window_ = nullptr;
    QString Waiting_;
};

// The real player: on Windows the system's, elsewhere the one in the sound
// module beside the program (or in its companion folder once installed).
std::unique_ptr<SoundService> LoadSoundPlayer();

}  // namespace vocora
