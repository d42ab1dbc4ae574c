// The Windows sound service's calls of PlaySoundW: a file cue with exactly
// SND_FILENAME | SND_ASYNC and its wide name, a sound from memory with
// SND_MEMORY | SND_ASYNC after the one before was stopped.
#include <windows.h>
#include <mmsystem.h>

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <string>
#include <vector>

#include "sound_player.h"
#include "sound_player_windows.h"

namespace {

struct Call {
    std::wstring Name;  // for SND_FILENAME
    std::string Head;   // the first bytes, for SND_MEMORY
    bool Null = false;
    unsigned Flags = 0;
};

std::vector<Call> Calls;

int Record(const wchar_t* sound, unsigned flags)
{
    Call call;
    call.Flags = flags;
    call.Null = sound == nullptr;
    if (sound && (flags & SND_MEMORY))
        call.Head.assign(reinterpret_cast<const char*>(sound), 4);
    else if (sound)
        call.Name = sound;
    Calls.push_back(call);
    return 1;
}

class SoundTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Calls.clear();
        vocora::UsePlaySound(&Record);
    }
    void TearDown() override { vocora::UsePlaySound(nullptr); }
    int Beeps = 0;
};

TEST_F(SoundTest, FileCueIsTheSystemsOwnCall)
{
    vocora::WavPlayer player([this] { ++Beeps; });
    player.PlayFile(vocora::FilePath("C:\\W\xC3\xB6rter\\\xE5\x8D\x98\xE8\xAA\x9E.wav"));
    ASSERT_FALSE(Calls.empty());
    EXPECT_EQ(Calls.back().Name, L"C:\\W\u00F6rter\\\u5358\u8A9E.wav");
    EXPECT_EQ(Calls.back().Flags, unsigned{SND_FILENAME | SND_ASYNC});
    EXPECT_EQ(Beeps, 0);
}

TEST_F(SoundTest, MemoryCueStopsTheLastFirst)
{
    vocora::WavPlayer player([this] { ++Beeps; });
    player.PlayWav(QByteArray("RIFF....WAVE", 12));
    ASSERT_EQ(Calls.size(), 2u);
    EXPECT_TRUE(Calls[0].Null);
    EXPECT_EQ(Calls[1].Head, "RIFF");
    EXPECT_EQ(Calls[1].Flags, unsigned{SND_MEMORY | SND_ASYNC});
}

TEST_F(SoundTest, MissingResourceBeeps)
{
    vocora::WavPlayer player([this] { ++Beeps; });
    player.PlayResource(QStringLiteral(":/no/such.wav"));
    EXPECT_EQ(Beeps, 1);
    for (const Call& call : Calls) EXPECT_TRUE(call.Null);
}

}  // namespace
