/*
 * Turns each settings value into a verdict and a sentence for the user. A value is resolved
 * against the folder, CanOpen rules out what cannot be opened as an ordinary file, and then the
 * content is judged: a word file by its rows, a sound by its WAV header, a start-up file by its
 * kind. The checker classes keep their last result with the file's size and time and give it again
 * while these match. CheckWordPair works on two finished word checks and may replace both.
 */
#include "checks.h"

#include <sys/stat.h>

#include <QCoreApplication>
#include <QLocale>

#include <cerrno>
#include <cstdio>
#include <memory>
#include <system_error>

#include "file_read.h"
#include "qt_path.h"
#include "qt_text.h"
#include "shell_file_kind.h"
#include "shown_message.h"
#include "system_reason.h"
#include "wav_file.h"
#include "word_list.h"

namespace vocora::config {

namespace {

namespace fs = std::filesystem;

// The empty test must come first, since front() and back() of an empty string are undefined.
bool HasOuterSpace(const std::string& value)
{
    auto space = [](char c) { return c == ' ' || c == '\t'; };
    return !value.empty() && (space(value.front()) || space(value.back()));
}

// Adds a note when a space or tab at either end may be the cause, as it is hard to see in a text
// field.
std::string Explained(const Problem& why, const std::string& value)
{
    std::string problem = ToUtf8(ShownMessage(why.Message));
    if (HasOuterSpace(value))
        problem += ToUtf8(
            QCoreApplication::translate("Checks", " Note: the path starts or ends with a space."));
    return problem;
}

std::string RowsText(int rows)
{
    return rows == 1 ? ToUtf8(QCoreApplication::translate("Checks", "1 row."))
                     : ToUtf8(QCoreApplication::translate("Checks", "%n rows.", nullptr, rows));
}

enum class Side { A, B };

// The rows of one file beside the other's; singular English has its own
// text, as the source catalogue is empty.
std::string MismatchText(int rows, int otherRows, Side side)
{
    // translate() fills %n with this file's rows and leaves %1 for arg(): 3 rows against 5 on side
    // A give "3 rows, but word file B has 5."
    QString text;
    if (side == Side::A) {
        text = rows == 1 ? QCoreApplication::translate("Checks", "1 row, but word file B has %1.")
                         : QCoreApplication::translate("Checks", "%n rows, but word file B has %1.",
                                                       nullptr, rows);
    } else {
        text = rows == 1 ? QCoreApplication::translate(
                               "Checks",
                               "1 row, but word file A has %1. Rows pair by line, so both files "
                               "need the same number.")
                         : QCoreApplication::translate(
                               "Checks",
                               "%n rows, but word file A has %1. Rows pair by line, so both files "
                               "need the same number.",
                               nullptr, rows);
    }
    return ToUtf8(text.arg(otherRows));
}

std::string SecondsText(double seconds)
{
    return ToUtf8(QCoreApplication::translate("Checks", "WAV sound of %1 s.")
                      .arg(QLocale().toString(seconds, 'f', 1)));
}

}  // namespace

// Asks for the status first, to name the reason as closely as it can, and opens the file last,
// since a file whose status can be had may still refuse to be read.
Result<void> CanOpen(const fs::path& path)
{
    std::error_code error;
    const fs::file_status status = fs::status(path, error);
    if (error.value() == ENAMETOOLONG)
        return Fail(ToUtf8(QCoreApplication::translate(
            "Checks", "The path is longer than the system allows, so no program can open it.")));
    // Comes before the general error test, because status() can set the error code for a missing
    // file too.
    if (status.type() == fs::file_type::not_found)
        return Fail(ToUtf8(QCoreApplication::translate("Checks", "File does not exist.")));
    if (error)
        return Fail(ToUtf8(QCoreApplication::translate("Checks", "File cannot be read: %1.")
                               .arg(QString::fromStdString(SystemReason(error)))));
    if (status.type() == fs::file_type::directory)
        return Fail(ToUtf8(QCoreApplication::translate("Checks", "This is a folder, not a file.")));
    // Pipes and devices stop here, before the open: opening a named pipe for reading can wait for
    // a writer and would hold up the caller.
    if (status.type() != fs::file_type::regular)
        return Fail(ToUtf8(QCoreApplication::translate("Checks", "This is not an ordinary file.")));
    // Only a trial: the pointer closes the file on return, and does not call fclose when the open
    // gave null.
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(FilePath(path).Open("rb"),
                                                         &std::fclose);
    if (!file) return Fail(ToUtf8(QCoreApplication::translate("Checks", "File cannot be read.")));
    return Done();
}

Result<double> WavSeconds(const fs::path& path)
{
    // Opened by its bytes, as Vocora opens it: a name that is not valid text
    // would not survive a round through a QString.
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(FilePath(path).Open("rb"),
                                                         &std::fclose);
    if (!file) return Fail(ToUtf8(QCoreApplication::translate("Checks", "File cannot be read.")));
    struct stat info {};
    // The size is taken from the open file, not from the path, so it belongs to the bytes read
    // below even if the path is given another file meanwhile.
    if (::fstat(::fileno(file.get()), &info) != 0)
        return Fail(ToUtf8(QCoreApplication::translate("Checks", "File cannot be read.")));
    // Vocora's own parser, so the check agrees with what its sound cues play;
    // only the headers are read, however long the sound.
    const ByteSource source = [&file](qint64 offset, char* out, qint64 count) -> qint64 {
        // Seeks on each call, so the parser may ask for any offset in any order. -1 reports a
        // failed seek; at the end of the file the count is simply smaller.
        if (::fseeko(file.get(), offset, SEEK_SET) != 0) return -1;
        return static_cast<qint64>(std::fread(out, 1, static_cast<std::size_t>(count), file.get()));
    };
    const Result<WavHeader> header = ReadWavHeader(source, static_cast<qint64>(info.st_size));
    if (!header) return Fail(header.Error());
    if (header->DataLength == 0)
        return Fail(
            ToUtf8(QCoreApplication::translate("Checks", "The WAV sound holds no samples.")));
    const WavFormat& format = header->Format;
    // A frame is one sample for each channel: 176400 bytes at 2 bytes and 2 channels are 44100
    // frames, and at 44100 frames a second that is 1 second. The doubles keep parts of a second.
    const double frames =
        static_cast<double>(header->DataLength) / (header->BytesPerSample * format.Channels);
    return frames / format.SampleRate;
}

// Remembers one file only, so going back to an earlier path reads that file again. An empty value
// returns before the remembered result is looked at or changed.
WordFileCheck WordFileChecker::Check(const fs::path& folder, const std::string& value)
{
    if (value.empty())
        return {
            {Verdict::Problem, ToUtf8(QCoreApplication::translate("Checks", "No file chosen."))},
            std::nullopt};
    const fs::path path = ResolveValue(folder, value);
    std::error_code error;
    const auto size = fs::file_size(path, error);
    // The time is asked for only when the size was found. On a folder the size can fail while the
    // time succeeds, and that second call would clear the error.
    const auto time = error ? fs::file_time_type() : fs::last_write_time(path, error);
    if (!error && Last_ && Last_->Path == path && Last_->Size == size && Last_->Time == time)
        return Last_->Result;

    WordFileCheck result;
    // CanOpen goes first for its exact reasons; a failure of ReadWordFile below has only one
    // general text.
    if (Result<void> open = CanOpen(path); !open) {
        result.Result = {Verdict::Problem, Explained(open.Error(), value)};
    } else if (Result<RowStore> rows = ReadWordFile(FilePath(path))) {
        // Set to 0 for an empty file as well; CheckWordPair leaves such a file out of its
        // comparison.
        result.Rows = rows->Count();
        result.Result =
            rows->Empty()
                ? vocora::config::Check{Verdict::Problem, ToUtf8(QCoreApplication::translate(
                                                              "Checks", "The file holds no rows."))}
                : vocora::config::Check{Verdict::Fine, RowsText(rows->Count())};
    } else {
        result.Result = {Verdict::Problem,
                         ToUtf8(QCoreApplication::translate("Checks", "File cannot be read."))};
    }
    // Without a size and a time there is nothing to compare with later, so the old result is
    // dropped and the next call looks afresh.
    if (!error)
        Last_ = Seen{path, size, time, result};
    else
        Last_.reset();
    return result;
}

WordPairChecks CheckWordPair(const WordFileCheck& a, const WordFileCheck& b)
{
    WordPairChecks checks{a.Result, b.Result};
    // Both files must have been read and hold rows, or the file's own problem would be hidden by a
    // mismatch. 10 and 12 rows make both checks a problem; 10 and 0 leave A fine and B with its
    // own text.
    if (a.Rows && b.Rows && *a.Rows != *b.Rows && *a.Rows > 0 && *b.Rows > 0) {
        checks.A = {Verdict::Problem, MismatchText(*a.Rows, *b.Rows, Side::A)};
        checks.B = {Verdict::Problem, MismatchText(*b.Rows, *a.Rows, Side::B)};
    }
    return checks;
}

Check CheckSound(const fs::path& folder, const std::string& value)
{
    if (value.empty())
        return {Verdict::Note, ToUtf8(QCoreApplication::translate(
                                   "Checks", "No sound chosen: Vocora beeps instead."))};
    const fs::path path = ResolveValue(folder, value);
    if (Result<void> open = CanOpen(path); !open)
        return {Verdict::Problem, Explained(open.Error(), value)};
    const Result<double> seconds = WavSeconds(path);
    // The reason comes first and the beep after it, in one text, so a translation can order the
    // two parts.
    if (!seconds)
        return {Verdict::Problem,
                ToUtf8(QCoreApplication::translate("Checks", "%1 Vocora beeps instead.")
                           .arg(ShownMessage(seconds.Error().Message)))};
    return {Verdict::Fine, SecondsText(*seconds)};
}

Check SoundChecker::Check(const fs::path& folder, const std::string& value)
{
    std::error_code error;
    const fs::path path = ResolveValue(folder, value);
    const auto size = fs::file_size(path, error);
    const auto time = error ? fs::file_time_type() : fs::last_write_time(path, error);
    if (!error && Last_ && Last_->Value == value && Last_->Size == size && Last_->Time == time)
        return Last_->Result;
    // The type needs its full name here, because inside this class Check means the method.
    vocora::config::Check result = CheckSound(folder, value);
    if (!error)
        Last_ = Seen{value, size, time, result};
    else
        Last_.reset();
    return result;
}

Check CheckStartupFile(const fs::path& folder, const std::string& value)
{
    if (value.empty())
        return {Verdict::Fine, ToUtf8(QCoreApplication::translate(
                                   "Checks", "None: nothing opens when Vocora starts."))};
    std::error_code error;
    // Tested before CanOpen, which reports a folder as a problem, while here a folder is fine. If
    // the test itself fails it gives false, and CanOpen then names the reason.
    if (fs::is_directory(ResolveValue(folder, value), error))
        return {Verdict::Fine, ToUtf8(QCoreApplication::translate(
                                   "Checks", "The folder opens when Vocora starts."))};
    if (Result<void> open = CanOpen(ResolveValue(folder, value)); !open)
        return {Verdict::Problem, Explained(open.Error(), value)};
    // Judged as Vocora judges it before it hands the file to the desktop.
    if (KindOfFileToOpen(QtPath(FilePath(ResolveValue(folder, value)))) == FileToOpen::Program)
        return {Verdict::Note,
                ToUtf8(QCoreApplication::translate(
                    "Checks", "This is a program: Vocora asks before it runs it at start."))};
    return {Verdict::Fine,
            ToUtf8(QCoreApplication::translate("Checks", "Opens when Vocora starts."))};
}

}  // namespace vocora::config
