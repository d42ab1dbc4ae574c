#include "sound_player.h"

#include <QApplication>
#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QElapsedTimer>
#include <QFile>
#include <QMediaDevices>
#include <QThread>
#include <QTimer>
#include <algorithm>

#include "file_read.h"
#include "result.h"
#include "wav_file.h"

namespace vocora {

namespace {

// Silence after the last sample. The sink is stopped once it has pulled
// everything, and stopping drops what the sound server still buffers (80 to
// 125 ms were lost so without it); the padding is what gets dropped, never
// the sound itself.
constexpr int TailSilenceMs = 400;

Result<QByteArray> ReadBytes(const FilePath& path)
{
    const Result<std::string> bytes = ReadWholeFile(path);
    if (!bytes) return Fail(bytes.Error());
    return QByteArray(bytes->data(), static_cast<qsizetype>(bytes->size()));
}

// The reader's format as Qt Multimedia takes it.
QAudioFormat AudioFormatOf(const WavFormat& wav)
{
    QAudioFormat format;
    format.setChannelCount(wav.Channels);
    format.setSampleRate(wav.SampleRate);
    switch (wav.SampleFormat) {
        case WavFormat::Sample::UInt8:
            format.setSampleFormat(QAudioFormat::UInt8);
            break;
        case WavFormat::Sample::Int16:
            format.setSampleFormat(QAudioFormat::Int16);
            break;
        case WavFormat::Sample::Int32:
            format.setSampleFormat(QAudioFormat::Int32);
            break;
        case WavFormat::Sample::Float:
            format.setSampleFormat(QAudioFormat::Float);
            break;
    }
    return format;
}

}  // namespace

// Lives on the player's audio thread and does all the work with sinks there.
//
// The samples are pushed into the sink rather than pulled by it: in pull
// mode Qt only ever writes whole 20 ms periods, and when the sound server
// waits for its buffer to fill before it starts (its prebuffer) while less
// than a period is free, neither side moves and the cue hangs for good, as
// it did after a few cues in a row. Pushing writes whatever room there is.
class AudioOutput final : public QObject {
public:
    explicit AudioOutput(WavPlayer* player) : Player_(player), Timer_(new QTimer(this))
    {
        Timer_->setInterval(FeedIntervalMs);
        connect(Timer_, &QTimer::timeout, this, &AudioOutput::Feed);
    }
    ~AudioOutput() override { Close(); }

    void Play(quint64 cue, const QAudioDevice& device, const WavSound& sound)
    {
        Close();
        Cue_ = cue;
        // No parent: the sink hands its parent on to its backend object,
        // which would then be deleted twice with the parent's children.
        Sink_ = new QAudioSink(device, AudioFormatOf(sound.Format));
        connect(Sink_, &QAudioSink::stateChanged, this, &AudioOutput::OnStateChanged);
        Samples_ = sound.Samples;
        Written_ = 0;
        Kicked_ = false;
        FrameBytes_ = std::max(1, sound.Format.BytesPerFrame());
        Device_ = Sink_->start();
        if (!Device_ || Sink_->error() != QAudio::NoError) return End(true);
        SinceProgress_.start();
        Timer_->start();
        Feed();
    }

    void Close()
    {
        Timer_->stop();
        Device_ = nullptr;
        Samples_.clear();
        if (!Sink_) return;
        QAudioSink* sink = Sink_;
        Sink_ = nullptr;
        // Stopping emits stateChanged; this cue is over, so nobody listens.
        sink->disconnect(this);
        sink->stop();
        delete sink;
    }

private:
    static constexpr int FeedIntervalMs = 10;
    // A sound server that takes nothing for this long is not playing; the
    // cue fails rather than keeping the service silent.
    static constexpr int StallMs = 2000;
    // Far longer than the server takes to ask for more of a full buffer.
    static constexpr int KickMs = 250;

    void Feed()
    {
        if (!Sink_ || !Device_) return;
        const qint64 room = Sink_->bytesFree();
        const qint64 left = Samples_.size() - Written_;
        const qint64 chunk = std::min(room, left) / FrameBytes_ * FrameBytes_;
        if (chunk > 0) {
            const qint64 written = Device_->write(Samples_.constData() + Written_, chunk);
            if (written > 0) {
                Written_ += written;
                Kicked_ = false;
                SinceProgress_.start();
            }
        }
        if (Written_ >= Samples_.size()) {
            // Everything, the tail of silence included, has been handed over.
            End(false);
        } else if (SinceProgress_.elapsed() > StallMs) {
            End(true);
        } else if (SinceProgress_.elapsed() > KickMs && !Kicked_) {
            // A full buffer the server does not start on: the server waits
            // for more than fits (its prebuffer). Resuming tells it to start.
            Kicked_ = true;
            Sink_->suspend();
            Sink_->resume();
        }
    }

    void OnStateChanged()
    {
        if (Sink_->state() == QAudio::StoppedState && Sink_->error() != QAudio::NoError)
            QueueEnd(true);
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
    QTimer* const Timer_;
    QAudioSink* Sink_ = nullptr;
    QIODevice* Device_ = nullptr;
    QByteArray Samples_;
    qint64 Written_ = 0;
    int FrameBytes_ = 1;
    bool Kicked_ = false;
    QElapsedTimer SinceProgress_;
    quint64 Cue_ = 0;
};

namespace {

// One sound thread for the whole program, which runs until the program
// ends. Qt's connection to the sound server belongs to the thread that
// opened the first stream and is made again, after the server went away,
// by a timer of that thread; a thread that ended with its player would
// leave it never made again.
QThread& SoundThread()
{
    static QThread* const thread = [] {
        auto* made = new QThread;
        made->setObjectName(QStringLiteral("vocora sound"));
        made->start();
        return made;
    }();
    return *thread;
}

}  // namespace

WavPlayer::WavPlayer(std::function<void()> beep, QObject* parent)
    : QObject(parent),
      Beep_(beep ? std::move(beep) : std::function<void()>(&QApplication::beep)),
      Output_(new AudioOutput(this))
{
    Output_->moveToThread(&SoundThread());
}

WavPlayer::~WavPlayer()
{
    // The sink is closed, and the output deleted, on its own thread.
    AudioOutput* output = Output_;
    QMetaObject::invokeMethod(
        output, [output] { delete output; }, Qt::BlockingQueuedConnection);
}

void WavPlayer::PlayFile(const FilePath& path)
{
    Stop();
    const Result<QByteArray> bytes = ReadBytes(path);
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
    Result<WavSound> sound = ParseWav(bytes);
    if (!sound) return Fail();
    // Looked up for every cue, so that a sound server that went away and
    // came back is used again. Qt's connection to the server belongs to the
    // thread that first asks, and is made again by a timer of that thread:
    // this one, which lives as long as the program, not the sound thread.
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    const QAudioFormat format = AudioFormatOf(sound->Format);
    if (device.isNull() || !device.isFormatSupported(format)) return Fail();
    const int tailBytes = format.bytesForDuration(qint64{TailSilenceMs} * 1000);
    const char silence = sound->Format.SampleFormat == WavFormat::Sample::UInt8 ? '\x80' : '\0';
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
