/*
 * The constructor reads the settings on the calling thread and, when reading ahead applies, hands
 * a heap-held Reading to one thread. Take joins that thread before it looks at Rows or Failure;
 * the join is the only synchronisation between them. Take also empties Reading_, so a second call
 * gives none.
 */
#include "files_ahead.h"

#include <exception>
#include <system_error>
#include <thread>

#include "settings.h"
#include "word_list.h"

namespace vocora {

struct WordFilesAhead::Reading {
    std::string A, B;
    std::array<Result<RowStore>, 2> Rows = {RowStore(), RowStore()};
    std::exception_ptr Failure;
    // Last, so that it is joined before the rest goes.
    std::jthread Thread;
};

WordFilesAhead::WordFilesAhead()
{
    Settings settings;
    if (!ReadSettings(settings, 5) || !settings.StartupFile.empty()) return;
    if (!ReadAtOnce(FilePath(settings.WordFileA), FilePath(settings.WordFileB))) return;
    auto reading = std::make_unique<Reading>();
    reading->A = settings.WordFileA;
    reading->B = settings.WordFileB;
    // The thread keeps this bare pointer, which stays valid when the unique_ptr moves into
    // Reading_: the Reading itself does not move.
    Reading* const read = reading.get();
    try {
        reading->Thread = std::jthread([read] {
            try {
                read->Rows = ReadWordFiles(FilePath(read->A), FilePath(read->B));
            } catch (...) {
                read->Failure = std::current_exception();
            }
        });
    } catch (const std::system_error&) {
        return;  // no thread to be had: the window reads the files itself
    }
    Reading_ = std::move(reading);
}

WordFilesAhead::~WordFilesAhead() = default;

std::optional<std::array<Result<RowStore>, 2>> WordFilesAhead::Take(const std::string& a,
                                                                     const std::string& b)
{
    if (!Reading_) return std::nullopt;
    const std::unique_ptr<Reading> reading = std::move(Reading_);
    reading->Thread.join();
    // Compared as text, after the join: "a.txt" and "./a.txt" do not match, and the rows are
    // dropped.
    if (reading->A != a || reading->B != b) return std::nullopt;
    if (reading->Failure) std::rethrow_exception(reading->Failure);
    return std::move(reading->Rows);
}

}  // namespace vocora
