#include "sound_player.h"

#include <QApplication>
#include <QAudioDevice>
#include <QAudioSink>
#include <QBuffer>
#include <QFile>
#include <QMediaDevices>
#include <QtEndian>
#include <cstring>

#include "file_read.h"

namespace vocora {

namespace {

constexpr quint16 FormatPcm = 1;
constexpr quint16 FormatFloat = 3;
constexpr quint16 FormatExtensible = 0xFFFE;

// Silence after the last sample. The sink is stopped once it has pulled
// everything, and stopping drops what the sound server still buffers (80 to
// 125 ms were lost so without it); the padding is what gets dropped, never
// the sound itself.
constexpr int TailSilenceMs = 400;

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

std::optional<QByteArray> ReadBytes(const std::string& path)
{
    const std::optional<std::string> bytes = ReadWholeFile(path);
    if (!bytes) return std::nullopt;
    return QByteArray(bytes->data(), static_cast<qsizetype>(bytes->size()));
}

}  // namespace

std::optional<WavSound> ParseWav(const QByteArray& bytes)
{
    const char* const data = bytes.constData();
    const qsizetype size = bytes.size();
    if (size < 12 || std::memcmp(data, "RIFF", 4) != 0 || std::memcmp(data + 8, "WAVE", 4) != 0)
        return std::nullopt;

    bool haveFormat = false;
    quint16 tag = 0, channels = 0, bits = 0, blockAlign = 0;
    quint32 rate = 0;
    std::optional<QByteArray> samples;

    qsizetype at = 12;
    while (at + 8 <= size && !samples) {
        const char* chunk = data + at;
        const qsizetype length = Read32(chunk + 4);
        const qsizetype available = std::min(length, size - at - 8);
        if (std::memcmp(chunk, "fmt ", 4) == 0) {
            if (available < 16) return std::nullopt;
            tag = Read16(chunk + 8);
            channels = Read16(chunk + 10);
            rate = Read32(chunk + 12);
            blockAlign = Read16(chunk + 20);
            bits = Read16(chunk + 22);
            if (tag == FormatExtensible) {
                // The sub-format GUID starts with the plain format tag.
                if (available < 40) return std::nullopt;
                tag = Read16(chunk + 32);
            }
            haveFormat = true;
        } else if (std::memcmp(chunk, "data", 4) == 0) {
            if (!haveFormat) return std::nullopt;
            // A data chunk cut short by the end of the file plays what there is.
            samples = bytes.mid(at + 8, available);
        }
        at += 8 + length + (length & 1);
    }
    if (!samples || channels == 0 || channels > 8 || rate == 0 || rate > 384000)
        return std::nullopt;

    QAudioFormat format;
    format.setChannelCount(channels);
    format.setSampleRate(static_cast<int>(rate));
    int bytesPerSample = 0;
    if (tag == FormatPcm && bits == 8) {
        format.setSampleFormat(QAudioFormat::UInt8);
        bytesPerSample = 1;
    } else if (tag == FormatPcm && bits == 16) {
        format.setSampleFormat(QAudioFormat::Int16);
        bytesPerSample = 2;
    } else if (tag == FormatPcm && bits == 24) {
        format.setSampleFormat(QAudioFormat::Int32);
        bytesPerSample = 3;
    } else if (tag == FormatPcm && bits == 32) {
        format.setSampleFormat(QAudioFormat::Int32);
        bytesPerSample = 4;
    } else if (tag == FormatFloat && bits == 32) {
        format.setSampleFormat(QAudioFormat::Float);
        bytesPerSample = 4;
    } else {
        return std::nullopt;
    }
    const int frameBytes = bytesPerSample * channels;
    if (blockAlign != 0 && blockAlign != frameBytes) return std::nullopt;
    samples->truncate(samples->size() - samples->size() % frameBytes);
    if (bytesPerSample == 3) *samples = Widen24(*samples);
    return WavSound{format, *samples};
}

// Lives on the player's audio thread and does all the work with sinks there.
class AudioOutput final : public QObject {
public:
    explicit AudioOutput(WavPlayer* player) : Player_(player) {}
    ~AudioOutput() override { Close(); }

    void Play(quint64 cue, const QAudioDevice& device, const WavSound& sound)
    {
        Close();
        Cue_ = cue;
        // No parent: the sink hands its parent on to its backend object,
        // which would then be deleted twice with the parent's children.
        Sink_ = new QAudioSink(device, sound.Format);
        auto* feed = new QBuffer(Sink_);
        feed->setData(sound.Samples);
        feed->open(QIODevice::ReadOnly);
        connect(Sink_, &QAudioSink::stateChanged, this, &AudioOutput::OnStateChanged);
        Sink_->start(feed);
        if (Sink_->error() != QAudio::NoError) End(true);
    }

    void Close()
    {
        if (!Sink_) return;
        QAudioSink* sink = Sink_;
        Sink_ = nullptr;
        // Stopping emits stateChanged; this cue is over, so nobody listens.
        sink->disconnect(this);
        sink->stop();
        delete sink;
    }

private:
    void OnStateChanged()
    {
        const QAudio::State state = Sink_->state();
        if (state == QAudio::IdleState) {
            // Everything, the tail of silence included, has been handed over.
            QueueEnd(false);
        } else if (state == QAudio::StoppedState && Sink_->error() != QAudio::NoError) {
            QueueEnd(true);
        }
    }

    // The sink is closed after its own signal has returned.
    void QueueEnd(bool failed)
    {
        const QAudioSink* sink = Sink_;
        QMetaObject::invokeMethod(
            this,
            [this, sink, failed] {
                if (Sink_ == sink) End(failed);
            },
            Qt::QueuedConnection);
    }

    void End(bool failed)
    {
        Close();
        WavPlayer* player = Player_;
        const quint64 cue = Cue_;
        QMetaObject::invokeMethod(
            player, [player, cue, failed] { player->CueEnded(cue, failed); }, Qt::QueuedConnection);
    }

    WavPlayer* const Player_;
    QAudioSink* Sink_ = nullptr;
    quint64 Cue_ = 0;
};

WavPlayer::WavPlayer(std::function<void()> beep, QObject* parent)
    : QObject(parent),
      Beep_(beep ? std::move(beep) : std::function<void()>(&QApplication::beep)),
      Output_(new AudioOutput(this))
{
    Thread_.setObjectName(QStringLiteral("vocora sound"));
    Output_->moveToThread(&Thread_);
    Thread_.start();
}

WavPlayer::~WavPlayer()
{
    // The sink is closed on its own thread before that thread ends.
    AudioOutput* output = Output_;
    QMetaObject::invokeMethod(
        output, [output] { output->Close(); }, Qt::BlockingQueuedConnection);
    Thread_.quit();
    Thread_.wait();
    delete Output_;
}

void WavPlayer::PlayFile(const std::string& path)
{
    Stop();
    const std::optional<QByteArray> bytes = ReadBytes(path);
    if (!bytes) return Fail();
    PlayWav(*bytes);
}

void WavPlayer::PlayResource(const QString& resource)
{
    Stop();
    QFile file(resource);
    if (!file.open(QIODevice::ReadOnly)) return Fail();
    PlayWav(file.readAll());
}

void WavPlayer::PlayWav(const QByteArray& bytes)
{
    Stop();
    std::optional<WavSound> sound = ParseWav(bytes);
    if (!sound) return Fail();
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    if (device.isNull() || !device.isFormatSupported(sound->Format)) return Fail();

    const int tailBytes = sound->Format.bytesForDuration(qint64{TailSilenceMs} * 1000);
    const char silence = sound->Format.sampleFormat() == QAudioFormat::UInt8 ? '\x80' : '\0';
    sound->Samples.append(tailBytes, silence);

    const quint64 cue = ++Cue_;
    Playing_ = true;
    AudioOutput* output = Output_;
    QMetaObject::invokeMethod(
        output,
        [output, cue, device, sound = std::move(*sound)] { output->Play(cue, device, sound); },
        Qt::QueuedConnection);
}

void WavPlayer::Stop()
{
    if (!Playing_) return;
    Playing_ = false;
    ++Cue_;
    AudioOutput* output = Output_;
    QMetaObject::invokeMethod(
        output, [output] { output->Close(); }, Qt::QueuedConnection);
}

void WavPlayer::CueEnded(quint64 cue, bool failed)
{
    if (cue != Cue_) return;
    Playing_ = false;
    if (failed)
        Fail();
    else
        emit Finished();
}

void WavPlayer::Fail()
{
    Beep_();
}

}  // namespace vocora
