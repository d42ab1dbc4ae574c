#include "deferred_sounds.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QLibrary>
#include <QTimer>
#include <QWidget>
#include <utility>

#ifdef Q_OS_WIN
#include "sound_player.h"
#endif

namespace vocora {

namespace {

class BeepingSounds final : public SoundService {
public:
    void PlayFile(const FilePath&) override { QApplication::beep(); }
    void PlayResource(const QString&) override { QApplication::beep(); }
    void Stop() override {}
};

}  // namespace

DeferredSounds::DeferredSounds(Loader load) : Load_(std::move(load)) {}

DeferredSounds::~DeferredSounds()
{
    if (Window_) Window_->removeEventFilter(this);
}

void DeferredSounds::LoadAfterFirstPaint(QWidget& window)
{
    if (Player_ || Window_) return;
    Window_ = &window;
    window.installEventFilter(this);
}

bool DeferredSounds::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == Window_ && event->type() == QEvent::Paint) {
        Window_->removeEventFilter(this);
        Window_ = nullptr;
        // Posted calls run once the frame has been painted and flushed.
        QTimer::singleShot(0, this, [this] { LoadNow(); });
    }
    return false;
}

void DeferredSounds::LoadNow()
{
    Player();
    if (!Waiting_.isEmpty()) Player_->PlayResource(std::exchange(Waiting_, QString()));
}

SoundService& DeferredSounds::Player()
{
    if (!Player_) {
        if (Window_) Window_->removeEventFilter(this);
        Window_ = nullptr;
        Player_ = Load_ ? Load_() : nullptr;
        if (!Player_) Player_ = std::make_unique<BeepingSounds>();
    }
    return *Player_;
}

void DeferredSounds::PlayFile(const FilePath& path)
{
    // A new cue stops the one before, so a chime still waiting never plays.
    Waiting_.clear();
    Player().PlayFile(path);
}

void DeferredSounds::PlayResource(const QString& resource)
{
    if (!Player_ && Window_) {
        Waiting_ = resource;
        return;
    }
    Waiting_.clear();
    Player().PlayResource(resource);
}

void DeferredSounds::Stop()
{
    Waiting_.clear();
    if (Player_) Player_->Stop();
}

std::unique_ptr<SoundService> LoadSoundPlayer()
{
#ifdef Q_OS_WIN
    return std::make_unique<WavPlayer>();
#else
    // Beside the program in the build tree; in the companion folder once installed.
    const QString folder = QCoreApplication::applicationDirPath();
    for (const QString& place :
         {folder + QStringLiteral("/" VOCORA_SOUND_MODULE),
          folder + QStringLiteral("/../" VOCORA_COMPANION_DIR "/" VOCORA_SOUND_MODULE)}) {
        QLibrary module(place);
        using Make = SoundService* (*)();
        // The module stays loaded for the rest of the program: its player
        // lives until the end.
        if (const auto make = reinterpret_cast<Make>(module.resolve("VocoraMakeSoundPlayer")))
            return std::unique_ptr<SoundService>(make());
    }
    return nullptr;
#endif
}

}  // namespace vocora
