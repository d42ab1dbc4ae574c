// Fuzzes the importers of words.exe: separated values, flash cards and
// vocabulary files. Any bytes, read as each kind, must give complete pairs
// of one-line words or an error with no pairs, and vocabulary files of any
// nesting, entities or attributes must be read in bounded time and memory
// (libFuzzer's -timeout and -rss_limit_mb enforce those).
#include <QByteArray>
#include <cstddef>
#include <cstdint>
#include <string>

#include "check.h"
#include "import.h"

namespace {

using vocora::fuzz::Require;
using vocora::words::ImportedFile;
using vocora::words::ImportKind;

bool OneLine(const std::string& word)
{
    return word.find('\n') == std::string::npos && word.find('\r') == std::string::npos;
}

void CheckResult(const vocora::Result<ImportedFile>& result, ImportKind kind)
{
    if (!result) {
        Require(kind == ImportKind::Kvtml, "only vocabulary files can fail to read");
        Require(result.Error().What == vocora::Problem::Kind::Failed,
                "nothing stops the reading but the file");
        Require(!result.Error().Message.Empty(), "a file that cannot be read is told why");
        return;
    }
    for (const vocora::words::WordPair& pair : result->Pairs) {
        Require(OneLine(pair.A) && OneLine(pair.B), "every word is one line");
        Require(kind == ImportKind::Kvtml ? !pair.A.empty() && !pair.B.empty()
                                          : !pair.A.empty() || !pair.B.empty(),
                "no pair is empty");
    }
    Require(result->Skipped >= 0, "a count of skipped records is not negative");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    for (const ImportKind kind : {ImportKind::Delimited, ImportKind::FlashCards, ImportKind::Kvtml})
        CheckResult(vocora::words::ParseImport(kind, bytes), kind);
    // Two other languages of a vocabulary file, as the preview offers them.
    CheckResult(vocora::words::ParseImport(ImportKind::Kvtml, bytes, 1, 0), ImportKind::Kvtml);
    return 0;
}
