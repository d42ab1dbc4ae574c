// Small WAV files made in memory for the sound tests: a square wave, whose
// every sample is loud, so that a recording shows exactly where it starts
// and ends.
#pragma once

#include <QByteArray>
#include <QtEndian>
#include <cstdint>

namespace vocora::testing {

inline void Put16(QByteArray& out, quint16 value)
{
    char bytes[2];
    qToLittleEndian(value, bytes);
    out.append(bytes, 2);
}

inline void Put32(QByteArray& out, quint32 value)
{
    char bytes[4];
    qToLittleEndian(value, bytes);
    out.append(bytes, 4);
}

// A RIFF WAVE file around `samples` with the given header fields.
inline QByteArray WavFile(quint16 tag, quint16 channels, quint32 rate, quint16 bits,
                          const QByteArray& samples)
{
    const quint16 blockAlign = static_cast<quint16>(channels * ((bits + 7) / 8));
    QByteArray out("RIFF");
    Put32(out, static_cast<quint32>(4 + 8 + 16 + 8 + samples.size()));
    out.append("WAVEfmt ");
    Put32(out, 16);
    Put16(out, tag);
    Put16(out, channels);
    Put32(out, rate);
    Put32(out, rate * blockAlign);
    Put16(out, blockAlign);
    Put16(out, bits);
    out.append("data");
    Put32(out, static_cast<quint32>(samples.size()));
    out.append(samples);
    return out;
}

// `frames` frames of a square wave at `level` of full scale, every channel alike.
inline QByteArray SquareWave(int frames, quint16 channels, quint16 bits, double level)
{
    QByteArray samples;
    for (int i = 0; i < frames; ++i) {
        const bool high = (i / 25) % 2 == 0;
        for (int c = 0; c < channels; ++c) {
            if (bits == 8) {
                const int value = 128 + (high ? 1 : -1) * static_cast<int>(level * 127);
                samples.append(static_cast<char>(value));
            } else {
                const auto value = static_cast<std::int16_t>((high ? 1 : -1) * level * 32767);
                Put16(samples, static_cast<quint16>(value));
            }
        }
    }
    return samples;
}

inline QByteArray SquareWav(int frames, quint16 channels, quint32 rate, quint16 bits, double level)
{
    return WavFile(1, channels, rate, bits, SquareWave(frames, channels, bits, level));
}

}  // namespace vocora::testing
