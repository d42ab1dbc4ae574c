// Sound cues on Windows: the system plays them. A file cue is
// PlaySoundW(path, nullptr, SND_FILENAME | SND_ASYNC), which returns at
// once, stops the program's sound still playing, and plays the system's
// default sound for a file it cannot play. A sound from memory (the
// start-up sound from the resources) is played with SND_MEMORY; its bytes
// must outlive the playing, so the service keeps them until the next cue,
// which first stops the one before.
#include <windows.h>
#include <mmsystem.h>

#include <QFile>

#include "file_path.h"
#include "sound_player.h"
#include "sound_player_windows.h"

namespace vocora {

namespace {

int SystemPlaySound(const wchar_t* sound, unsigned flags)
{
    return ::PlaySoundW(sound, nullptr, flags);
}

PlaySoundCall Call = &SystemPlaySound;

// The bytes of the memory cue playing, if any.
QByteArray& MemoryCue()
{
    static QByteArray bytes;
    return bytes;
}

}  // namespace

void UsePlaySound(PlaySoundCall call)
{
    Call = call ? call : &SystemPlaySound;
}

WavPlayer::WavPlayer(std::function<void()> beep, QObject* parent)
    : QObject(parent), Beep_(std::move(beep))
{
}

WavPlayer::~WavPlayer()
{
    Stop();
}

void WavPlayer::PlayFile(const FilePath& path)
{
    const std::wstring name = path.Native().wstring();
    Call(name.c_str(), SND_FILENAME | SND_ASYNC);
    // The file cue has replaced the memory cue, whose bytes may go now.
    MemoryCue().clear();
    Playing_ = true;
}

void WavPlayer::PlayResource(const QString& resource)
{
    QFile file(resource);
    PlayWav(file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray());
}

void WavPlayer::PlayWav(const QByteArray& bytes)
{
    // Stopped first: the system may still read the bytes about to be freed.
    Stop();
    MemoryCue() = bytes;
    if (MemoryCue().isEmpty()) return Fail();
    Call(reinterpret_cast<const wchar_t*>(MemoryCue().constData()), SND_MEMORY | SND_ASYNC);
    Playing_ = true;
}

void WavPlayer::Stop()
{
    Call(nullptr, 0);
    MemoryCue().clear();
    Playing_ = false;
}

void WavPlayer::CueEnded(quint64, bool)
{
}

void WavPlayer::Fail()
{
    // What the system does for a sound it cannot play.
    if (Beep_)
        Beep_();
    else
        ::MessageBeep(MB_OK);
}

}  // namespace vocora
