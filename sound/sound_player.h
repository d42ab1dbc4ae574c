// Sound cues: a WAV file from disk or from the program's resources is parsed
// here and its PCM data fed to a QAudioSink, so that every sample up to the
// last one reaches the device. One cue plays at a time; a new one stops the
// one before. Whatever cannot be played gives the desktop's beep instead.
#pragma once

#include <QAudioFormat>
#include <QByteArray>
#include <QObject>
#include <QString>
#include <functional>
#include <memory>
#include <string>

#include "result.h"
#include "sound_service.h"

class QAudioSink;

namespace vocora {

// The PCM samples of a WAV file and their format.
struct WavSound {
    QAudioFormat Format;
    QByteArray Samples;
};

// The sample rates a sound device can be asked to play. Qt Multimedia
// divides by a buffer size derived from the rate, which is zero below about
// 50 Hz, so slower rates must never reach it.
constexpr int LowestSampleRate = 1000;
constexpr int HighestSampleRate = 384000;

// What the header of a WAV file says: the format, where the samples lie
// (the data chunk, cut to what the file holds) and how they are stored.
struct WavHeader {
    QAudioFormat Format;
    int BytesPerSample = 0;  // as stored; 24-bit samples are widened when read
    qint64 DataOffset = 0;
    qint64 DataLength = 0;
};

// Reads `count` bytes at `offset` into `out`, giving how many it read.
using ByteSource = std::function<qint64(qint64 offset, char* out, qint64 count)>;

// Reads only the chunk headers and the format chunk of a WAV file of `size`
// bytes, never its samples, so checking a large file costs a few reads. A
// file that is not a WAV sound that can be played gives the problem, in the
// user's language.
Result<WavHeader> ReadWavHeader(const ByteSource& source, qint64 size);

// PCM at 8, 16, 24 or 32 bits and 32-bit float, plain or extensible headers,
// at a rate from LowestSampleRate to HighestSampleRate. 24-bit samples come
// back widened to 32 bits. Anything else gives ReadWavHeader's problem.
Result<WavSound> ParseWav(const QByteArray& bytes);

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
