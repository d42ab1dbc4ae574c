// The WAV reader of the sound service, shared by every build of it.
#include "wav_file.h"

#include <QCoreApplication>

#include <QtEndian>
#include <algorithm>
#include <cstring>
#include <optional>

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

// What a file's format chunk says, before it is checked.
struct FormatChunk {
    quint16 Tag = 0;
    quint16 Channels = 0;
    quint32 Rate = 0;
    quint16 BlockAlign = 0;
    quint16 Bits = 0;
};

// The format chunk and where the data chunk's samples lie.
struct WavChunks {
    FormatChunk Format;
    qint64 DataOffset = 0;
    qint64 DataLength = 0;
};

// The stored sample formats that play, and how each reaches a sink.
struct StoredFormat {
    quint16 Tag;
    quint16 Bits;
    WavFormat::Sample Format;
    int BytesPerSample;
};
constexpr StoredFormat PlayableFormats[] = {
    {FormatPcm, 8, WavFormat::Sample::UInt8, 1},
    {FormatPcm, 16, WavFormat::Sample::Int16, 2},
    // Widened to 32 bits when read.
    {FormatPcm, 24, WavFormat::Sample::Int32, 3},
    {FormatPcm, 32, WavFormat::Sample::Int32, 4},
    {FormatFloat, 32, WavFormat::Sample::Float, 4},
};

// The problem, which config.exe shows beside the sound in the user's language.
Failure<Problem> Refuse(const char* problem, std::vector<MessageValue> values = {})
{
    return Fail(MessageText{problem, std::move(values), "WavFile"});
}

bool IsRiffWave(const ByteSource& source, qint64 size)
{
    char riff[12];
    return size >= 12 && source(0, riff, 12) == 12 && std::memcmp(riff, "RIFF", 4) == 0 &&
           std::memcmp(riff + 8, "WAVE", 4) == 0;
}

// The format chunk whose body of `available` bytes starts at `at`.
Result<FormatChunk> ReadFormatChunk(const ByteSource& source, qint64 at, qint64 available)
{
    char body[40] = {};
    const qint64 wanted = std::min<qint64>(available, sizeof body);
    if (available < 16 || source(at, body, wanted) != wanted)
        return Refuse(
            QT_TRANSLATE_NOOP("WavFile", "Not a WAV sound: its format chunk is cut short."));
    FormatChunk format;
    format.Tag = Read16(body);
    format.Channels = Read16(body + 2);
    format.Rate = Read32(body + 4);
    format.BlockAlign = Read16(body + 12);
    format.Bits = Read16(body + 14);
    if (format.Tag == FormatExtensible) {
        // The sub-format GUID starts with the plain format tag.
        if (available < 40)
            return Refuse(
                QT_TRANSLATE_NOOP("WavFile", "Not a WAV sound: its format chunk is cut short."));
        format.Tag = Read16(body + 24);
    }
    return format;
}

// Walks the chunks after the RIFF header up to the data chunk, reading the
// format chunk on the way.
Result<WavChunks> WalkChunks(const ByteSource& source, qint64 size)
{
    // Real files have a handful of chunks before their samples; a file of
    // millions of tiny chunks is not a sound, and reading it would take long.
    constexpr int MostChunks = 10000;
    std::optional<FormatChunk> format;
    qint64 at = 12;
    for (int chunks = 0; at + 8 <= size; ++chunks) {
        if (chunks == MostChunks)
            return Refuse(
                QT_TRANSLATE_NOOP("WavFile", "Not a WAV sound Vocora can read: too many chunks."));
        char head[8];
        if (source(at, head, 8) != 8)
            return Refuse(QT_TRANSLATE_NOOP("WavFile", "The file cannot be read to its end."));
        const qint64 length = Read32(head + 4);
        const qint64 available = std::min(length, size - at - 8);
        if (std::memcmp(head, "fmt ", 4) == 0) {
            Result<FormatChunk> read = ReadFormatChunk(source, at + 8, available);
            if (!read) return Fail(std::move(read).Error());
            format = *read;
        } else if (std::memcmp(head, "data", 4) == 0) {
            if (!format)
                return Refuse(QT_TRANSLATE_NOOP(
                    "WavFile", "Not a WAV sound: the samples come before their format."));
            // A data chunk cut short by the end of the file plays what there is.
            return WavChunks{*format, at + 8, available};
        }
        at += 8 + length + (length & 1);
    }
    if (!format)
        return Refuse(QT_TRANSLATE_NOOP("WavFile", "Not a WAV sound: it has no format chunk."));
    return Refuse(QT_TRANSLATE_NOOP("WavFile", "Not a WAV sound: it has no samples."));
}

// Whether a sound device can be given the format's channels and rate.
Result<void> CheckPlayable(const FormatChunk& format)
{
    if (format.Channels == 0 || format.Channels > 8)
        return Refuse(
            QT_TRANSLATE_NOOP("WavFile", "A WAV sound with %1 channels, which Vocora cannot play."),
            {MessageValue::Number(format.Channels)});
    if (format.Rate < static_cast<quint32>(LowestSampleRate) ||
        format.Rate > static_cast<quint32>(HighestSampleRate))
        return Refuse(QT_TRANSLATE_NOOP("WavFile",
                                        "A sample rate of %1 Hz, which no "
                                        "sound device plays (%2 to %3 Hz)."),
                      {MessageValue::Number(format.Rate), MessageValue::Number(LowestSampleRate),
                       MessageValue::Number(HighestSampleRate)});
    return Done();
}

// How the format's samples are stored and reach a sink, if they can.
Result<StoredFormat> StoredFormatOf(const FormatChunk& format)
{
    for (const StoredFormat& stored : PlayableFormats) {
        if (stored.Tag == format.Tag && stored.Bits == format.Bits) return stored;
    }
    return Refuse(QT_TRANSLATE_NOOP(
        "WavFile", "A compressed or unusual WAV format, which Vocora cannot play."));
}

}  // namespace

Result<WavHeader> ReadWavHeader(const ByteSource& source, qint64 size)
{
    if (!IsRiffWave(source, size)) return Refuse(QT_TRANSLATE_NOOP("WavFile", "Not a WAV sound."));
    const Result<WavChunks> chunks = WalkChunks(source, size);
    if (!chunks) return Fail(chunks.Error());
    const FormatChunk& format = chunks->Format;
    if (Result<void> playable = CheckPlayable(format); !playable)
        return Fail(std::move(playable).Error());
    const Result<StoredFormat> stored = StoredFormatOf(format);
    if (!stored) return Fail(stored.Error());

    const int frameBytes = stored->BytesPerSample * format.Channels;
    if (format.BlockAlign != 0 && format.BlockAlign != frameBytes)
        return Refuse(QT_TRANSLATE_NOOP(
            "WavFile",
            "Not a WAV sound Vocora can read: its frame size does not match its format."));
    WavHeader header;
    header.Format.SampleFormat = stored->Format;
    header.Format.Channels = format.Channels;
    header.Format.SampleRate = static_cast<int>(format.Rate);
    header.BytesPerSample = stored->BytesPerSample;
    header.DataOffset = chunks->DataOffset;
    header.DataLength = chunks->DataLength - chunks->DataLength % frameBytes;
    return header;
}

Result<WavSound> ParseWav(const QByteArray& bytes)
{
    const ByteSource source = [&bytes](qint64 offset, char* out, qint64 count) -> qint64 {
        const qint64 n = std::clamp<qint64>(bytes.size() - offset, 0, count);
        std::memcpy(out, bytes.constData() + offset, static_cast<std::size_t>(n));
        return n;
    };
    const Result<WavHeader> header = ReadWavHeader(source, bytes.size());
    if (!header) return Fail(header.Error());
    QByteArray samples = bytes.mid(header->DataOffset, header->DataLength);
    if (header->BytesPerSample == 3) samples = Widen24(samples);
    return WavSound{header->Format, samples};
}

}  // namespace vocora
