// The WAV reader of the sound service, the same on every system: a file's
// header read without its samples (config.exe checks a sound so), or the
// whole file parsed into PCM samples and the format a sound device is asked
// to play them in. It knows no player; each player turns WavFormat into
// what its device takes.
#pragma once

#include <QByteArray>
#include <QtGlobal>
#include <functional>

#include "result.h"

namespace vocora {

// The sample rates a sound device can be asked to play. Qt Multimedia
// divides by a buffer size derived from the rate, which is zero below about
// 50 Hz, so slower rates must never reach it.
constexpr int LowestSampleRate = 1000;
constexpr int HighestSampleRate = 384000;

// How the samples are handed to a sound device.
struct WavFormat {
    enum class Sample : quint8 { UInt8, Int16, Int32, Float };

    Sample SampleFormat = Sample::Int16;
    int Channels = 0;
    int SampleRate = 0;

    // As played, so 4 for 24-bit samples, which are widened when read.
    int BytesPerSample() const
    {
        switch (SampleFormat) {
            case Sample::UInt8:
                return 1;
            case Sample::Int16:
                return 2;
            case Sample::Int32:
            case Sample::Float:
                return 4;
        }
        return 0;
    }
    int BytesPerFrame() const { return BytesPerSample() * Channels; }
};

// The PCM samples of a WAV file and their format.
struct WavSound {
    WavFormat Format;
    QByteArray Samples;
};

// What the header of a WAV file says: the format, where the samples lie
// (the data chunk, cut to what the file holds) and how they are stored.
struct WavHeader {
    WavFormat Format;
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

}  // namespace vocora
