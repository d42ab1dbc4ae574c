// The sound player as a module of its own: Vocora loads it, and with it Qt
// Multimedia and the sound server's libraries, after its first frame.
#include <QtGlobal>

#include "sound_player.h"

extern "C" Q_DECL_EXPORT vocora::SoundService* VocoraMakeSoundPlayer()
{
    return new vocora::WavPlayer();
}
