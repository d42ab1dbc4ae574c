// Fuzzes the WAV reader of the sound cues and of config.exe's check: any
// bytes must give either nothing or a sound that a sound device can be
// given, and reading only the headers must agree with reading the file.
#include <QByteArray>
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "check.h"
#include "wav_file.h"

namespace {

using vocora::fuzz::Require;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    qint64 furthest = 0;
    const vocora::ByteSource source = [&](qint64 offset, char* out, qint64 count) -> qint64 {
        const qint64 n = std::clamp<qint64>(bytes.size() - offset, 0, count);
        if (n > 0) std::memcpy(out, bytes.constData() + offset, static_cast<std::size_t>(n));
        furthest = std::max(furthest, offset + n);
        return n;
    };
    const vocora::Result<vocora::WavHeader> header = vocora::ReadWavHeader(source, bytes.size());
    const vocora::Result<vocora::WavSound> sound = vocora::ParseWav(bytes);

    Require(header.Ok() == sound.Ok(), "the header reader and the file reader agree on what plays");
    Require(header || !header.Error().Message.Empty(), "a refusal says why");
    if (!sound) return 0;
    const vocora::WavHeader& head = *header;
    const vocora::WavFormat& format = sound->Format;
    Require(format.SampleRate >= vocora::LowestSampleRate &&
                format.SampleRate <= vocora::HighestSampleRate,
            "the rate is one a sound device plays");
    Require(format.Channels >= 1 && format.Channels <= 8, "1 to 8 channels");
    Require(format.BytesPerFrame() > 0 && sound->Samples.size() % format.BytesPerFrame() == 0,
            "the samples are whole frames");
    Require(head.DataOffset >= 12 && head.DataOffset + head.DataLength <= bytes.size(),
            "the samples lie inside the file");
    const qint64 stored =
        head.BytesPerSample == 3 ? sound->Samples.size() / 4 * 3 : sound->Samples.size();
    Require(stored == head.DataLength, "the samples are the data chunk's whole frames");
    // Chunk headers only: nothing past the start of the samples is read.
    Require(furthest <= head.DataOffset, "the header reader stops where the samples start");
    return 0;
}
