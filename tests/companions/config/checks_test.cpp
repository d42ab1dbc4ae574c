/*
 * Checks the verdicts and the exact words given for a sound, a start-up file and a pair of word
 * files. Small helpers build WAV files from little-endian numbers up to a whole RIFF file, so a
 * case can bend one header value and leave the rest right. The files go into a TempDir made by the
 * test, and the checks get that folder with a path as the settings hold it, since a relative path
 * is judged from there. SoundChecker also keeps its last answer, so the order of writes and calls
 * in its test matters.
 */
#include "checks.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QDir>
#include <QString>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "temp_dir.h"

namespace vocora::config {
namespace {

namespace fs = std::filesystem;
using testing::TempDir;

// Low byte first, as WAV headers store numbers: 22050 is 0x5622 and gives the bytes 22 56.
std::string Le16(int value)
{
    // The braces make a string of exactly two characters, so a zero byte stays in it instead of
    // ending it.
    return {static_cast<char>(value & 0xff), static_cast<char>(value >> 8 & 0xff)};
}

// The low half goes first: 44100 is 0xAC44 and gives 44 AC 00 00.
std::string Le32(std::uint32_t value)
{
    return Le16(static_cast<int>(value & 0xffff)) + Le16(static_cast<int>(value >> 16));
}

// The length field counts the body alone, not the padding. "LIST" with "abc" stores the length 3
// but takes 12 bytes: 8 of header, 3 of body and 1 of padding.
std::string Chunk(const std::string& id, const std::string& body)
{
    std::string chunk = id + Le32(static_cast<std::uint32_t>(body.size())) + body;
    // Chunks start at even offsets, and WalkChunks steps over this byte by adding length & 1.
    // Without it the reader would look for the next chunk one byte too late.
    if (body.size() % 2) chunk += '\0';
    return chunk;
}

// The 16-byte body of a plain format chunk. The frame size follows from the other values, so a
// case that changes the channels or bits does not also trip the reader's frame size check.
std::string Format(int tag, int channels, std::uint32_t rate, int bits)
{
    // Whole bytes per frame, rounded down: 16-bit mono gives 2, 8-bit stereo 2, and the 4-bit case
    // 0, which the reader takes as not stated.
    const int block = channels * bits / 8;
    return Chunk("fmt ", Le16(tag) + Le16(channels) + Le32(rate) + Le32(rate * block) +
                             Le16(block) + Le16(bits));
}

// The stored size covers "WAVE" as well as the chunks, hence the 4 added.
std::string Riff(const std::string& chunks)
{
    return "RIFF" + Le32(static_cast<std::uint32_t>(chunks.size() + 4)) + "WAVE" + chunks;
}

// One file and what is expected of it. Seconds counts only when Playable is true, and Name becomes
// part of the test's name, so it must be unique and hold only letters, digits and underscores.
struct WavCase {
    const char* Name;
    std::string Bytes;
    bool Playable;
    double Seconds;
};

// Google Test finds this through the namespace of WavCase and names a failing case with it,
// instead of dumping the object's bytes.
void PrintTo(const WavCase& c, std::ostream* out)
{
    *out << c.Name;
}

class WavTest : public ::testing::TestWithParam<WavCase> {};

TEST_P(WavTest, TellsAPlayableSoundFromOtherFiles)
{
    const WavCase& c = GetParam();
    TempDir dir;
    const std::string path = dir.Write("sound.wav", c.Bytes);
    const Result<double> seconds = WavSeconds(path);
    // Error() is asked for only when there is one; its text then tells why a file that should play
    // was refused.
    EXPECT_EQ(seconds.Ok(), c.Playable) << (seconds ? "" : seconds.Error().English());
    // EXPECT_EQ lets the test go on after a failure, so the result is tested again before it is
    // dereferenced.
    if (c.Playable && seconds) {
        EXPECT_DOUBLE_EQ(*seconds, c.Seconds);
    }
}

// Seconds are data bytes / bytes per frame / rate: 44100 / 2 / 22050 = 1.0 for the first case and
// 4000 / 2 / 8000 = 0.25 for the stereo one. The refused cases stop at different places: the RIFF
// header, the walk over the chunks, the rate limits or the table of playable formats. An empty
// data chunk passes ReadWavHeader with a DataLength of 0, so the refusal of no_samples has to come
// from WavSeconds.
INSTANTIATE_TEST_SUITE_P(
    Table, WavTest,
    ::testing::Values(
        WavCase{"pcm_16_bit_mono",
                Riff(Format(1, 1, 22050, 16) + Chunk("data", std::string(44100, 'x'))), true, 1.0},
        WavCase{"pcm_8_bit_stereo",
                Riff(Format(1, 2, 8000, 8) + Chunk("data", std::string(4000, 'x'))), true, 0.25},
        WavCase{"float_32_bit",
                Riff(Format(3, 1, 1000, 32) + Chunk("data", std::string(2000, 'x'))), true, 0.5},
        WavCase{"other_chunks_before_and_odd_sizes_are_skipped",
                Riff(Chunk("LIST", "abc") + Format(1, 1, 1000, 16) + Chunk("fact", "x") +
                     Chunk("data", std::string(1000, 'x'))),
                true, 0.5},
        WavCase{"text_file", "Word file A:english.txt\n", false, 0},
        WavCase{"empty_file", "", false, 0},
        WavCase{"riff_but_not_wave", "RIFF" + Le32(4) + "AVI ", false, 0},
        WavCase{"compressed_format", Riff(Format(2, 1, 22050, 4) + Chunk("data", "xxxx")), false,
                0},
        WavCase{"data_before_format", Riff(Chunk("data", "xxxx") + Format(1, 1, 22050, 16)), false,
                0},
        WavCase{"no_data_chunk", Riff(Format(1, 1, 22050, 16)), false, 0},
        WavCase{"no_samples", Riff(Format(1, 1, 22050, 16) + Chunk("data", "")), false, 0},
        WavCase{"odd_sample_size", Riff(Format(1, 1, 22050, 12) + Chunk("data", "xxxx")), false, 0},
        WavCase{"rate_below_what_devices_play",
                Riff(Format(1, 1, 8, 16) + Chunk("data", std::string(1600, 'x'))), false, 0},
        WavCase{"rate_above_what_devices_play",
                Riff(Format(1, 1, 400000, 16) + Chunk("data", std::string(1600, 'x'))), false, 0},
        WavCase{"truncated_format", Riff("fmt " + Le32(16) + "\x01\x00"), false, 0}),
    [](const ::testing::TestParamInfo<WavCase>& info) { return info.param.Name; });

// 3000 bytes at 2 per frame and 1000 frames a second last 1.5 s, the figure the messages below
// show.
std::string GoodWav()
{
    return Riff(Format(1, 1, 1000, 16) + Chunk("data", std::string(3000, 'x')));
}

TEST(CheckSound, SaysWhatIsWrongInWords)
{
    TempDir dir;
    dir.Write("right.wav", GoodWav());
    dir.Write("notes.txt", "just text");
    fs::create_directory(dir.Path() / "sounds");

    EXPECT_EQ(CheckSound(dir.Path(), "right.wav"), (Check{Verdict::Fine, "WAV sound of 1.5 s."}));
    // An absolute path is taken as it is, not joined to the folder.
    EXPECT_EQ(CheckSound(dir.Path(), (dir.Path() / "right.wav").string()).Level, Verdict::Fine);
    // No sound chosen is a remark, not a problem.
    EXPECT_EQ(CheckSound(dir.Path(), "").Level, Verdict::Note);
    EXPECT_EQ(CheckSound(dir.Path(), "gone.wav"),
              (Check{Verdict::Problem, "File does not exist."}));
    // The space belongs to the name, so right.wav is not found by it; the message points at the
    // space because it is hard to see in a field.
    EXPECT_EQ(CheckSound(dir.Path(), " right.wav"),
              (Check{Verdict::Problem,
                     "File does not exist. Note: the path starts or ends with a space."}));
    EXPECT_EQ(CheckSound(dir.Path(), "sounds"),
              (Check{Verdict::Problem, "This is a folder, not a file."}));
    const Check text = CheckSound(dir.Path(), "notes.txt");
    EXPECT_EQ(text.Level, Verdict::Problem);
    // Only the start of the reader's message is fixed here, so its details may change freely.
    EXPECT_NE(text.Text.find("Not a WAV sound"), std::string::npos) << text.Text;

    // A name that is not valid UTF-8 is the file Vocora plays all the same.
    dir.Write("r\xe9ponse.wav", GoodWav());
    EXPECT_EQ(CheckSound(dir.Path(), "r\xe9ponse.wav"),
              (Check{Verdict::Fine, "WAV sound of 1.5 s."}));
    // A path no system call takes is not a file that might be there.
    const std::string tooLong = std::string(5000, 'x') + ".wav";
    // The name has 5004 bytes, beyond the 4096 that Linux allows for a whole path.
    EXPECT_EQ(CheckSound(dir.Path(), tooLong),
              (Check{Verdict::Problem,
                     "The path is longer than the system allows, so no program can open it."}));

    // A rate no device plays would crash Vocora's sound thread; the form says why.
    dir.Write("slow.wav", Riff(Format(1, 1, 8, 16) + Chunk("data", std::string(1600, 'x'))));
    // The first sentence is CheckPlayable's, with 8, 1000 and 384000 filled in; the reader knows
    // nothing of the beep, which the check adds.
    EXPECT_EQ(CheckSound(dir.Path(), "slow.wav"),
              (Check{Verdict::Problem,
                     "A sample rate of 8 Hz, which no sound device plays (1000 to 384000 Hz). "
                     "Vocora beeps instead."}));
}

// The pipe has no writer, and opening it for reading in the usual way would wait for one. The
// check must therefore tell its kind without opening it, or this test would hang.
TEST(CheckStartupFile, EmptyIsFineAndAMissingFileIsNot)
{
    TempDir dir;
    dir.Write("readme.txt", "hello");
    ::mkfifo((dir.Path() / "pipe").c_str(), 0600);
    EXPECT_EQ(CheckStartupFile(dir.Path(), "").Level, Verdict::Fine);
    EXPECT_EQ(CheckStartupFile(dir.Path(), "readme.txt").Level, Verdict::Fine);
    // A folder is accepted here, whereas CheckSound calls a folder a problem.
    EXPECT_EQ(CheckStartupFile(dir.Path(), ".").Level, Verdict::Fine);
    EXPECT_EQ(CheckStartupFile(dir.Path(), "gone.txt"),
              (Check{Verdict::Problem, "File does not exist."}));
    EXPECT_EQ(CheckStartupFile(dir.Path(), "pipe"),
              (Check{Verdict::Problem, "This is not an ordinary file."}));
}

// The four programs differ in what gives them away: a .BAT ending in capitals, a #! line, a
// .desktop ending, and ELF bytes with the right to execute. The PDF shows that an ordinary
// document gets no such note.
TEST(CheckStartupFile, AProgramIsNamedAsOne)
{
    TempDir dir;
    dir.Write("notes.pdf", "%PDF");
    dir.Write("EVIL.BAT", "echo");
    dir.Write("run", "#!/bin/sh\n");
    dir.Write("words.desktop", "[Desktop Entry]\n");
    // Split in two because a hex escape takes every hex digit that follows: in one literal the E
    // of ELF would become part of the number.
    dir.Write("tool",
              "\x7f"
              "ELF");
    // With perm_options::add the file keeps its other permissions; the default would replace them
    // all and leave it unreadable to its owner.
    std::filesystem::permissions(dir.Path() / "tool", std::filesystem::perms::owner_exec,
                                 std::filesystem::perm_options::add);
    const Check program{Verdict::Note,
                        "This is a program: Vocora asks before it runs it at start."};
    EXPECT_EQ(CheckStartupFile(dir.Path(), "notes.pdf"),
              (Check{Verdict::Fine, "Opens when Vocora starts."}));
    for (const char* name : {"EVIL.BAT", "run", "words.desktop", "tool"})
        EXPECT_EQ(CheckStartupFile(dir.Path(), name), program) << name;
    // A path from the folder's parent is judged where it leads.
    std::filesystem::create_directory(dir.Path() / "sub");
    // The file lies outside the folder given, in its parent, and is still recognised as a program.
    EXPECT_EQ(CheckStartupFile(dir.Path() / "sub", "../EVIL.BAT"), program);
}

// The three lists also differ in their line ends: \n, \r\n, and no line end after the last row.
// That row counts all the same, so french.txt has 3.
TEST(CheckWordPair, RowCountsThatDifferAreNamedWithBothCounts)
{
    TempDir dir;
    dir.Write("english.txt", "one\ntwo\nthree\n");
    dir.Write("german.txt", "eins\r\nzwei\r\n");
    dir.Write("french.txt", "un\ndeux\ntrois");
    WordFileChecker a;
    WordFileChecker b;

    const WordPairChecks differ =
        CheckWordPair(a.Check(dir.Path(), "english.txt"), b.Check(dir.Path(), "german.txt"));
    EXPECT_EQ(differ.A, (Check{Verdict::Problem, "3 rows, but word file B has 2."}));
    // Only side B explains the rule, so the two messages do not say it twice.
    EXPECT_EQ(differ.B, (Check{Verdict::Problem,
                               "2 rows, but word file A has 3. Rows pair by line, so both files "
                               "need the same number."}));

    const WordPairChecks same =
        CheckWordPair(a.Check(dir.Path(), "english.txt"), b.Check(dir.Path(), "french.txt"));
    EXPECT_EQ(same.A, (Check{Verdict::Fine, "3 rows."}));
    EXPECT_EQ(same.B, (Check{Verdict::Fine, "3 rows."}));
}

// The wording follows the file's own count, not the other's, so each side is tried once with the
// single row.
TEST(CheckWordPair, OneRowIsSingular)
{
    TempDir dir;
    dir.Write("english.txt", "one\n");
    dir.Write("german.txt", "eins\nzwei\n");
    WordFileChecker a;
    WordFileChecker b;

    const WordPairChecks differ =
        CheckWordPair(a.Check(dir.Path(), "english.txt"), b.Check(dir.Path(), "german.txt"));
    EXPECT_EQ(differ.A, (Check{Verdict::Problem, "1 row, but word file B has 2."}));
    EXPECT_EQ(differ.B, (Check{Verdict::Problem,
                               "2 rows, but word file A has 1. Rows pair by line, so both files "
                               "need the same number."}));

    // The same two checkers now get each other's file, so an answer kept from the call before
    // would show up as a wrong count.
    const WordPairChecks reversed =
        CheckWordPair(a.Check(dir.Path(), "german.txt"), b.Check(dir.Path(), "english.txt"));
    EXPECT_EQ(reversed.B, (Check{Verdict::Problem,
                                 "1 row, but word file A has 2. Rows pair by line, so both files "
                                 "need the same number."}));
}

TEST(CheckWordPair, EachFileIsCheckedOnItsOwn)
{
    TempDir dir;
    dir.Write("english.txt", "one\n");
    dir.Write("empty.txt", "");
    WordFileChecker a;
    WordFileChecker b;

    // A missing file has no row count to compare with, so side A is judged alone and stays fine.
    const WordPairChecks missing =
        CheckWordPair(a.Check(dir.Path(), "english.txt"), b.Check(dir.Path(), "gone.txt"));
    EXPECT_EQ(missing.A, (Check{Verdict::Fine, "1 row."}));
    EXPECT_EQ(missing.B, (Check{Verdict::Problem, "File does not exist."}));

    const WordPairChecks empty =
        CheckWordPair(a.Check(dir.Path(), ""), b.Check(dir.Path(), "empty.txt"));
    EXPECT_EQ(empty.A, (Check{Verdict::Problem, "No file chosen."}));
    EXPECT_EQ(empty.B, (Check{Verdict::Problem, "The file holds no rows."}));
}

// Each step sets up a file whose true verdict differs from the one last given, so the answer shows
// whether it was read again.
TEST(SoundChecker, ReadsTheSoundAgainOnlyWhenItOrTheValueChanged)
{
    TempDir dir;
    const std::string path = dir.Write("right.wav", GoodWav());
    const std::string same = dir.Write("same.wav", GoodWav());
    SoundChecker checker;
    EXPECT_EQ(checker.Check(dir.Path(), "right.wav").Level, Verdict::Fine);
    // Other bytes of the same size and time: not read again, so still fine.
    const auto time = fs::last_write_time(path);
    dir.Write("right.wav", std::string(GoodWav().size(), 'x'));
    // Set after the write, which would otherwise leave a new time behind.
    fs::last_write_time(path, time);
    EXPECT_EQ(checker.Check(dir.Path(), "right.wav").Level, Verdict::Fine);
    // A new time, or another value, is checked again.
    fs::last_write_time(path, time + std::chrono::seconds(5));
    // The bytes have been wrong since the write above; only the new time brings it to light.
    EXPECT_EQ(checker.Check(dir.Path(), "right.wav").Level, Verdict::Problem);
    EXPECT_EQ(checker.Check(dir.Path(), "same.wav").Level, Verdict::Fine);
    fs::remove(same);
    // The value is the same as in the call before, so the check must notice that the file is gone
    // rather than repeat Fine.
    EXPECT_EQ(checker.Check(dir.Path(), "same.wav"),
              (Check{Verdict::Problem, "File does not exist."}));
}

// The second text is longer, 8 bytes after 4, so the change shows in the size even if both writes
// get the same time.
TEST(WordFileChecker, ReadsTheFileAgainWhenItChanged)
{
    TempDir dir;
    dir.Write("english.txt", "one\n");
    WordFileChecker checker;
    EXPECT_EQ(checker.Check(dir.Path(), "english.txt").Rows, 1);
    dir.Write("english.txt", "one\ntwo\n");
    EXPECT_EQ(checker.Check(dir.Path(), "english.txt").Rows, 2);
    fs::remove(dir.Path() / "english.txt");
    // Rows is empty for a missing file, neither 0 nor the 2 counted before.
    EXPECT_EQ(checker.Check(dir.Path(), "english.txt").Rows, std::nullopt);
}

}  // namespace
}  // namespace vocora::config
