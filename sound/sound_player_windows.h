// The Windows sound service plays through the system's PlaySoundW, as the
// program always did there; tests put a recorder in its place.
#pragma once

namespace vocora {

// Called as PlaySoundW(sound, nullptr, flags) would be; the result as its.
using PlaySoundCall = int (*)(const wchar_t* sound, unsigned flags);

// The call the service makes from now on; nullptr restores PlaySoundW.
void UsePlaySound(PlaySoundCall call);

}  // namespace vocora
