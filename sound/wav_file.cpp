// The WAV reader of the sound service, shared by every build of it.
#include "sound_player.h"

#include <QCoreApplication>

#include <QtEndian>
#include <algorithm>
#include <cstring>

namespace vocora {

namespace {

constexpr quint16 FormatPcm = 1;
constexpr quint16 FormatFloat = 3;
constexpr quint16 FormatExtensible = 0xFFFE;

quint16 Read16(const char* p)
{
    return qFromLittleEndian<quint16>(p);
}

quint32 Read32(const char* p)
{
    return qFromLittleEndian<quint32>(p);
}

// 24-bit little-endian samples to 32-bit ones, which every sink takes.
QByteArray Widen24(const QByteArray& samples)
{
    const qsizetype count = samples.size() / 3;
    QByteArray wide(count * 4, Qt::Uninitialized);
    const char* in = samples.constData();
    char* out = wide.data();
    for (qsizetype i = 0; i < count; ++i, in += 3, out += 4) {
        out[0] = 0;
        std::memcpy(out + 1, in, 3);
    }
    return wide;
}

}  // namespace

WavHeaderResult ReadWavHeader(const ByteSource& source, qint64 size)
{
    // The problem in the user's language: config.exe shows it beside the sound.
    auto refuse = [](const QString& problem) {
        return WavHeaderResult{std::nullopt, problem.toStdString()};
    };
    char riff[12];
    if (size < 12 || source(0, riff, 12) != 12 || std::memcmp(riff, "RIFF", 4) != 0 ||
        std::memcmp(riff + 8, "WAVE", 4) != 0)
        return refuse(QCoreApplication::translate("WavFile", "Not a WAV sound."));

    bool haveFormat = false;
    quint16 tag = 0, channels = 0, bits = 0, blockAlign = 0;
    quint32 rate = 0;
    std::optional<qint64> dataOffset;
    qint64 dataLength = 0;

    // Real files have a handful of chunks before their samples; a file of
    // millions of tiny chunks is not a sound, and reading it would take long.
    constexpr int MostChunks = 10000;
    qint64 at = 12;
    for (int chunks = 0; at + 8 <= size && !dataOffset; ++chunks) {
        if (chunks == MostChunks)
            return refuse(QCoreApplication::translate(
                "WavFile", "Not a WAV sound Vocora can read: too many chunks."));
        char head[8];
        if (source(at, head, 8) != 8)
            return refuse(
                QCoreApplication::translate("WavFile", "The file cannot be read to its end."));
        const qint64 length = Read32(head + 4);
        const qint64 available = std::min(length, size - at - 8);
        if (std::memcmp(head, "fmt ", 4) == 0) {
            char body[40] = {};
            const qint64 wanted = std::min<qint64>(available, sizeof body);
            if (available < 16 || source(at + 8, body, wanted) != wanted)
                return refuse(QCoreApplication::translate(
                    "WavFile", "Not a WAV sound: its format chunk is cut short."));
            tag = Read16(body);
            channels = Read16(body + 2);
            rate = Read32(body + 4);
            blockAlign = Read16(body + 12);
            bits = Read16(body + 14);
            if (tag == FormatExtensible) {
                // The sub-format GUID starts with the plain format tag.
                if (available < 40)
                    return refuse(QCoreApplication::translate(
                        "WavFile", "Not a WAV sound: its format chunk is cut short."));
                tag = Read16(body + 24);
            }
            haveFormat = true;
        } else if (std::memcmp(head, "data", 4) == 0) {
            if (!haveFormat)
                return refuse(QCoreApplication::translate(
                    "WavFile", "Not a WAV sound: the samples come before their format."));
            // A data chunk cut short by the end of the file plays what there is.
            dataOffset = at + 8;
            dataLength = available;
        }
        at += 8 + length + (length & 1);
    }
    if (!haveFormat)
        return refuse(
            QCoreApplication::translate("WavFile", "Not a WAV sound: it has no format chunk."));
    if (!dataOffset)
        return refuse(
            QCoreApplication::translate("WavFile", "Not a WAV sound: it has no samples."));
    if (channels == 0 || channels > 8)
        return refuse(QCoreApplication::translate(
                          "WavFile", "A WAV sound with %1 channels, which Vocora cannot play.")
                          .arg(channels));
    if (rate < static_cast<quint32>(LowestSampleRate) ||
        rate > static_cast<quint32>(HighestSampleRate))
        return refuse(QCoreApplication::translate("WavFile",
                                                  "A sample rate of %1 Hz, which no "
                                                  "sound device plays (%2 to %3 Hz).")
                          .arg(rate)
                          .arg(LowestSampleRate)
                          .arg(HighestSampleRate));

    WavHeader header;
    header.Format.setChannelCount(channels);
    header.Format.setSampleRate(static_cast<int>(rate));
    if (tag == FormatPcm && bits == 8) {
        header.Format.setSampleFormat(QAudioFormat::UInt8);
        header.BytesPerSample = 1;
    } else if (tag == FormatPcm && bits == 16) {
        header.Format.setSampleFormat(QAudioFormat::Int16);
        header.BytesPerSample = 2;
    } else if (tag == FormatPcm && bits == 24) {
        header.Format.setSampleFormat(QAudioFormat::Int32);
        header.BytesPerSample = 3;
    } else if (tag == FormatPcm && bits == 32) {
        header.Format.setSampleFormat(QAudioFormat::Int32);
        header.BytesPerSample = 4;
    } else if (tag == FormatFloat && bits == 32) {
        header.Format.setSampleFormat(QAudioFormat::Float);
        header.BytesPerSample = 4;
    } else {
        return refuse(QCoreApplication::translate(
            "WavFile", "A compressed or unusual WAV format, which Vocora cannot play."));
    }
    const int frameBytes = header.BytesPerSample * channels;
    if (blockAlign != 0 && blockAlign != frameBytes)
        return refuse(QCoreApplication::translate(
            "WavFile",
            "Not a WAV sound Vocora can read: its frame size does not match its format."));
    header.DataOffset = *dataOffset;
    header.DataLength = dataLength - dataLength % frameBytes;
    return {header, {}};
}

std::optional<WavSound> ParseWav(const QByteArray& bytes)
{
    const ByteSource source = [&bytes](qint64 offset, char* out, qint64 count) -> qint64 {
        const qint64 n = std::clamp<qint64>(bytes.size() - offset, 0, count);
        std::memcpy(out, bytes.constData() + offset, static_cast<std::size_t>(n));
        return n;
    };
    const WavHeaderResult read = ReadWavHeader(source, bytes.size());
    if (!read.Header) return std::nullopt;
    const WavHeader& header = *read.Header;
    QByteArray samples = bytes.mid(header.DataOffset, header.DataLength);
    if (header.BytesPerSample == 3) samples = Widen24(samples);
    return WavSound{header.Format, samples};
}

}  // namespace vocora
