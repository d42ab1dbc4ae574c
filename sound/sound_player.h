// The player of the sound service, one cue at a time: a new cue stops the
// one before, and whatever cannot be played gives the desktop's beep
// instead. Each system plays in its own file: sound_player_posix.cpp parses
// the WAV (wav_file.h) and feeds its PCM data to a QAudioSink, so that every
// sample up to the last one reaches the device; sound_player_windows.cpp
// hands the file to the system (sound_player_windows.h).
#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>
#include <functional>
#include <memory>
#include <string>

#include "sound_service.h"

class QAudioSink;

namespace vocora {

class AudioOutput;

class WavPlayer final : public QObject, public SoundService {
    Q_OBJECT

public:
    explicit WavPlayer(std::function<void()> beep = {}, QObject* parent = nullptr);
    ~WavPlayer() override;

    void PlayFile(const FilePath& path) override;
    void PlayResource(const QString& resource) override;
    void Stop() override;

    // Plays WAV bytes; a cue still playing stops first.
    void PlayWav(const QByteArray& bytes);
    bool IsPlaying() const { return Playing_; }

signals:
    // The device has played the cue to its end.
    void Finished();

private:
    friend class AudioOutput;
    // Reported from the audio thread; reports of an earlier cue are dropped.
    void CueEnded(quint64 cue, bool failed);
    void Fail();

    std::function<void()> Beep_;
    // Opening a sound stream waits for the sound server, some 5 to 30 ms;
    // the streams are opened on a thread of their own so that a cue never
    // holds up the window.
    AudioOutput* Output_ = nullptr;
    quint64 Cue_ = 0;
    bool Playing_ = false;
};

}  // namespace vocora
