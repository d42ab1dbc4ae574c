// Reading WAV files for the sound service, the start-up chime in the
// resources, and the beep for anything that cannot be played. The playing
// itself is tested against a real sound server in sound_playback_test.
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <cstring>
#include <fstream>

#include "resources.h"
#include "sound_player.h"
#include "wav_builder.h"
#include "wav_file.h"

using vocora::FilePath;
using vocora::ParseWav;
using Sample = vocora::WavFormat::Sample;
using vocora::WavPlayer;
using vocora::testing::Put16;
using vocora::testing::Put32;
using vocora::testing::SquareWave;
using vocora::testing::WavFile;

// Checks the WAV reader on byte arrays built in memory, and the player on paths it must refuse. In
// the table-driven tests a _data slot fills the rows, and Qt Test runs the slot of the same name
// once for each row. The tables of good and bad files go whole through ParseWav, while the header
// test gives ReadWavHeader a callback so that it can measure what is asked for. The player test
// swaps the beep for a counter. Sample is declared a metatype here because it is used as a table
// column.
Q_DECLARE_METATYPE(Sample)

namespace {

// A WAV with an extensible header whose sub-format is `tag`.
QByteArray ExtensibleWav(quint16 tag, quint16 bits, const QByteArray& samples)
{
    QByteArray out("RIFF");
    // The RIFF size leaves out its own 8 bytes: 4 for "WAVE", 8 + 40 for the fmt chunk and 8 for
    // the data header, then the samples.
    Put32(out, static_cast<quint32>(4 + 8 + 40 + 8 + samples.size()));
    out.append("WAVEfmt ");
    Put32(out, 40);
    Put16(out, 0xFFFE);
    Put16(out, 1);
    Put32(out, 22050);
    Put32(out, 22050u * bits / 8);
    Put16(out, static_cast<quint16>(bits / 8));
    Put16(out, bits);
    // 22 bytes follow this field: 2 for the valid bits, 4 for the speaker mask and 16 for the
    // sub-format, whose first two bytes hold the tag. With the 18 bytes up to here that makes the
    // 40 announced above.
    Put16(out, 22);
    Put16(out, bits);
    Put32(out, 4);
    Put16(out, tag);
    out.append(14, '\0');
    out.append("data");
    Put32(out, static_cast<quint32>(samples.size()));
    out.append(samples);
    return out;
}

// A chunk the reader must step over, odd-sized so its pad byte counts.
QByteArray WithListChunkFirst(QByteArray wav)
{
    QByteArray chunk("LIST");
    // The size says 5 though 6 bytes follow, since RIFF does not count the pad byte. A reader that
    // moves on by 5 would look for the next chunk one byte too early.
    Put32(chunk, 5);
    chunk.append("INFOx", 5);
    chunk.append('\0');
    // Offset 12 is just past "RIFF", the size and "WAVE", where the first chunk starts.
    wav.insert(12, chunk);
    return wav;
}

}  // namespace

// The slots share no state: each builds its own bytes, and the one that writes files makes a new
// folder for every row, so a slot can run alone.
class SoundPlayerTest : public QObject {
    Q_OBJECT

private slots:
    void readsWavFiles_data();
    void readsWavFiles();
    void rejectsWhatCannotBePlayed_data();
    void rejectsWhatCannotBePlayed();
    void startupChimeIsTheExpectedSound();
    void headerReadsNeverTouchTheSamples();
    void unplayableFileBeeps_data();
    void unplayableFileBeeps();
};

void SoundPlayerTest::readsWavFiles_data()
{
    QTest::addColumn<QByteArray>("wav");
    QTest::addColumn<Sample>("format");
    QTest::addColumn<int>("channels");
    QTest::addColumn<int>("rate");
    QTest::addColumn<int>("bytes");

    const QByteArray mono16 = SquareWave(100, 1, 16, 0.5);
    QTest::newRow("pcm_16_bit_mono")
        << WavFile(1, 1, 22050, 16, mono16) << Sample::Int16 << 1 << 22050 << 200;
    QTest::newRow("pcm_8_bit_unsigned") << WavFile(1, 1, 11025, 8, SquareWave(100, 1, 8, 0.5))
                                        << Sample::UInt8 << 1 << 11025 << 100;
    QTest::newRow("pcm_16_bit_stereo") << WavFile(1, 2, 44100, 16, SquareWave(100, 2, 16, 0.5))
                                       << Sample::Int16 << 2 << 44100 << 400;
    // 100 samples of 3 bytes go in and 100 of 4 bytes come out, so 300 bytes become 400.
    QTest::newRow("pcm_24_bit_widened_to_32")
        << WavFile(1, 1, 48000, 24, QByteArray(300, '\x11')) << Sample::Int32 << 1 << 48000 << 400;
    QTest::newRow("float_32_bit") << WavFile(3, 1, 22050, 32, QByteArray(400, '\0'))
                                  << Sample::Float << 1 << 22050 << 400;
    QTest::newRow("extensible_header_with_pcm")
        << ExtensibleWav(1, 16, mono16) << Sample::Int16 << 1 << 22050 << 200;
    QTest::newRow("unknown_chunk_before_fmt_is_skipped")
        << WithListChunkFirst(WavFile(1, 1, 22050, 16, mono16)) << Sample::Int16 << 1 << 22050
        << 200;
    // This row and the next are the ends of the accepted range, both included; the rejecting table
    // holds 999 and 384001, one step outside.
    QTest::newRow("lowest_rate_a_device_plays")
        << WavFile(1, 1, 1000, 16, mono16) << Sample::Int16 << 1 << 1000 << 200;
    QTest::newRow("highest_rate_a_device_plays")
        << WavFile(1, 2, 384000, 16, SquareWave(100, 2, 16, 0.5)) << Sample::Int16 << 2 << 384000
        << 400;
    // The header still announces 200 bytes, but 149 are left after the cut. The odd byte is half a
    // sample and must be dropped, which leaves 148, or 74 whole samples.
    QTest::newRow("data_cut_short_plays_what_is_there")
        << WavFile(1, 1, 22050, 16, mono16).chopped(51) << Sample::Int16 << 1 << 22050 << 148;
}

void SoundPlayerTest::readsWavFiles()
{
    QFETCH(QByteArray, wav);
    QFETCH(Sample, format);
    QFETCH(int, channels);
    QFETCH(int, rate);
    QFETCH(int, bytes);
    const vocora::Result<vocora::WavSound> sound = ParseWav(wav);
    // QVERIFY returns from the slot on failure, so the lines below read the result only when there
    // is one.
    QVERIFY(sound);
    QCOMPARE(sound->Format.SampleFormat, format);
    QCOMPARE(sound->Format.Channels, channels);
    QCOMPARE(sound->Format.SampleRate, rate);
    QCOMPARE(sound->Samples.size(), bytes);
}

void SoundPlayerTest::rejectsWhatCannotBePlayed_data()
{
    QTest::addColumn<QByteArray>("wav");
    const QByteArray samples = SquareWave(100, 1, 16, 0.5);
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("not_riff") << QByteArray("ID3\x03 some mp3 data here");
    // The explicit length is needed because the text holds zero bytes, at the first of which the
    // array would otherwise end.
    QTest::newRow("riff_but_not_wave") << QByteArray("RIFF\x04\0\0\0AVI LIST", 16);
    QTest::newRow("adpcm_compressed") << WavFile(2, 1, 22050, 4, samples);
    QTest::newRow("extensible_with_adpcm") << ExtensibleWav(2, 16, samples);
    // With no channels the builder also writes a block size and byte rate of zero, so dividing by
    // either would fail.
    QTest::newRow("no_channels") << WavFile(1, 0, 22050, 16, samples);
    QTest::newRow("no_sample_rate") << WavFile(1, 1, 0, 16, samples);
    // Qt Multimedia divides by zero on its sound thread below about 50 Hz.
    QTest::newRow("rate_of_1_hz") << WavFile(1, 1, 1, 16, samples);
    QTest::newRow("rate_of_8_hz_8_bit_stereo") << WavFile(1, 2, 8, 8, SquareWave(100, 2, 8, 0.5));
    QTest::newRow("rate_of_49_hz") << WavFile(1, 1, 49, 16, samples);
    QTest::newRow("rate_just_below_1000_hz") << WavFile(1, 1, 999, 16, samples);
    QTest::newRow("rate_just_above_384_khz") << WavFile(1, 1, 384001, 16, samples);
    // This rate fills all 32 bits and would turn into -1 if it were put in a signed int before the
    // range check.
    QTest::newRow("rate_of_4_ghz") << WavFile(1, 1, 0xFFFFFFFF, 16, samples);
    QTest::newRow("12_bit_pcm") << WavFile(1, 1, 22050, 12, samples);
    // The first 36 bytes are the 12-byte RIFF header and the 24-byte fmt chunk, so the file stops
    // right before "data".
    QTest::newRow("no_data_chunk") << WavFile(1, 1, 22050, 16, samples).left(36);
}

void SoundPlayerTest::rejectsWhatCannotBePlayed()
{
    QFETCH(QByteArray, wav);
    QVERIFY(!ParseWav(wav));
}

void SoundPlayerTest::startupChimeIsTheExpectedSound()
{
    vocora::InitResources();
    QFile file(vocora::StartupSoundResource);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    QCOMPARE(bytes.left(4), QByteArray("RIFF"));
    const vocora::Result<vocora::WavSound> sound = ParseWav(bytes);
    QVERIFY(sound);
    QCOMPARE(sound->Format.SampleFormat, Sample::Int16);
    QCOMPARE(sound->Format.Channels, 1);
    QCOMPARE(sound->Format.SampleRate, 22050);
    // Two bytes make one mono 16-bit sample, and 45304 samples at 22050 Hz last about 2.05
    // seconds. A replaced chime needs a new count here.
    QCOMPARE(sound->Samples.size() / 2, 45304);
}

void SoundPlayerTest::headerReadsNeverTouchTheSamples()
{
    // A header that announces 100 MB of samples; the source holds only the
    // header and records every read.
    QByteArray wav = WavFile(1, 2, 44100, 16, QByteArray());
    const qint64 size = wav.size() + 100'000'000;
    qint64 bytesRead = 0, furthest = 0;
    const vocora::ByteSource source = [&](qint64 offset, char* out, qint64 count) -> qint64 {
        // Counts what is asked for, not what is delivered, so a read that runs into the samples
        // shows up even though the source has none to give.
        bytesRead += count;
        furthest = std::max(furthest, offset + count);
        // An offset past the header would give a negative count; the clamp turns it into a read of
        // zero bytes.
        const qint64 n = std::clamp<qint64>(wav.size() - offset, 0, count);
        std::memcpy(out, wav.constData() + offset, static_cast<std::size_t>(n));
        return n;
    };
    // The last four bytes of the 44-byte header are the data length, stored low byte first:
    // 0x05F5E100. The source refers to this array, so it sees the change.
    wav.replace(wav.size() - 4, 4, QByteArray("\x00\xE1\xF5\x05", 4));  // 100,000,000
    const vocora::Result<vocora::WavHeader> header = vocora::ReadWavHeader(source, size);
    QVERIFY2(header, header ? "" : header.Error().English().c_str());
    QCOMPARE(header->DataOffset, qint64{wav.size()});
    QCOMPARE(header->DataLength, qint64{100'000'000});
    // The header is 44 bytes long, so the limit leaves room for 20 bytes to be read twice.
    QVERIFY2(bytesRead <= 64, qPrintable(QString::number(bytesRead)));
    QCOMPARE(furthest, qint64{wav.size()});
}

void SoundPlayerTest::unplayableFileBeeps_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("content");
    // Empty content means that no file is written, which is what makes this one missing.
    QTest::newRow("missing_file") << QStringLiteral("missing.wav") << QByteArray();
    QTest::newRow("empty_path") << QString() << QByteArray();
    QTest::newRow("text_file") << QStringLiteral("notes.txt") << QByteArray("hello\n");
    QTest::newRow("compressed_wav")
        << QStringLiteral("adpcm.wav") << WavFile(2, 1, 22050, 4, QByteArray(64, '\x11'));
    // The name "." leads to the temporary folder itself, a path that exists but is no file.
    QTest::newRow("a_folder") << QStringLiteral(".") << QByteArray();
    QTest::newRow("rate_of_8_hz") << QStringLiteral("slow.wav")
                                  << WavFile(1, 1, 8, 16, SquareWave(100, 1, 16, 0.5));
}

void SoundPlayerTest::unplayableFileBeeps()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, content);
    QTemporaryDir folder;
    std::string path;
    if (!name.isEmpty()) {
        path = folder.filePath(name).toStdString();
        if (!content.isEmpty())
            std::ofstream(path, std::ios::binary).write(content.constData(), content.size());
    }
    int beeps = 0;
    WavPlayer player([&beeps] { ++beeps; });
    player.PlayFile(FilePath(path));
    // Checked with no event loop in between, so the beep must come before PlayFile returns, and
    // exactly once.
    QCOMPARE(beeps, 1);
    QVERIFY(!player.IsPlaying());
}

// Creates the application object before the slots run. The moc file is included after it because
// the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(SoundPlayerTest)
#include "sound_player_test.moc"
