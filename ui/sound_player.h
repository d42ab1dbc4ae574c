// Sound cues: a WAV file from disk or from the program's resources is parsed
// here and its PCM data fed to a QAudioSink, so that every sample up to the
// last one reaches the device. One cue plays at a time; a new one stops the
// one before. Whatever cannot be played gives the desktop's beep instead.
#pragma once

#include <QAudioFormat>
#include <QByteArray>
#include <QObject>
#include <QString>
#include <QThread>
#include <functional>
#include <memory>
#include <optional>
#include <string>

class QAudioSink;

namespace vocora {

class SoundService {
public:
    virtual ~SoundService() = default;

    // Starts the WAV file at `path` (bytes as the settings hold them) and
    // returns at once.
    virtual void PlayFile(const std::string& path) = 0;
    // The same for a WAV in the program's resources, e.g. ":/sounds/startup.wav".
    virtual void PlayResource(const QString& resource) = 0;
    virtual void Stop() = 0;
};

// The PCM samples of a WAV file and their format.
struct WavSound {
    QAudioFormat Format;
    QByteArray Samples;
};

// PCM at 8, 16, 24 or 32 bits and 32-bit float, plain or extensible headers.
// 24-bit samples come back widened to 32 bits. Nothing for anything else.
std::optional<WavSound> ParseWav(const QByteArray& bytes);

class AudioOutput;

class WavPlayer final : public QObject, public SoundService {
    Q_OBJECT

public:
    explicit WavPlayer(std::function<void()> beep = {}, QObject* parent = nullptr);
    ~WavPlayer() override;

    void PlayFile(const std::string& path) override;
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
    QThread Thread_;
    AudioOutput* Output_ = nullptr;
    quint64 Cue_ = 0;
    bool Playing_ = false;
};

}  // namespace vocora
