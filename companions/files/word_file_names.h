// The names of the two word files: the ones a new pair is offered, which
// of the chosen names are taken, making two new empty files, and how
// config.cfg is made to name two word files, for the editors that create or
// rename them.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "atomic_writer.h"
#include "config_file.h"
#include "result.h"
#include "settings.h"

namespace vocora::files {

// The names New Word Files offers, and Save As for words not yet in files.
inline constexpr std::string_view DefaultWordFileA = "list-a.txt";
inline constexpr std::string_view DefaultWordFileB = "list-b.txt";

// Those of the two paths that a file or a folder is at already, in their
// order.
std::vector<std::filesystem::path> TakenNames(const std::filesystem::path& a,
                                              const std::filesystem::path& b);

// Makes two new, empty word files, neither of which may exist yet; when the
// second cannot be made, the first is taken back.
Result<void> WriteNewWordFiles(const std::filesystem::path& a, const std::filesystem::path& b);

// Whether config.cfg's values, read in `folder`, name these two word files.
bool NamesWordFiles(const std::filesystem::path& folder, const Settings& values,
                    const std::filesystem::path& a, const std::filesystem::path& b);

// The bytes of config.cfg naming the two word files, with every other
// value, line, label and line end as it was; a new file with the standard
// labels when there is none.
config::Composed NameWordFiles(std::optional<std::string_view> existing,
                               const std::filesystem::path& folder, const std::filesystem::path& a,
                               const std::filesystem::path& b);

// config.cfg of a folder, read to be made to name two word files.
struct ConfigNaming {
    std::filesystem::path Folder;
    std::filesystem::path A;
    std::filesystem::path B;
    // The file as it was read: its stamp, and its bytes unless there is none.
    FileStamp Stamp;
    std::optional<std::string> Bytes;
    // What it names now.
    Settings Values;
    // The values that would name the two files.
    std::string ValueA;
    std::string ValueB;
};

// Reads config.cfg of `folder` for NameWordFilesIn. Nothing when it is there
// but cannot be read: such a file is not replaced by one made up here.
std::optional<ConfigNaming> ReadForNaming(const std::filesystem::path& folder,
                                          const std::filesystem::path& a,
                                          const std::filesystem::path& b);

// Why config.cfg was not made to name the files.
struct NamingFailure {
    enum class Kind {
        // The files cannot be named (a folder, or no file); Message says why.
        Refused,
        // The file could not be written, or another program changed it
        // since it was read; Message is the writer's.
        NotWritten,
    };
    Kind What = Kind::Refused;
    MessageText Message;
};

// Writes config.cfg naming the two files, with everything else it held as
// it was read, through `writer`; a file changed since it was read is left
// as it now is.
Result<void, NamingFailure> NameWordFilesIn(const ConfigNaming& config, AtomicWriter& writer);

}  // namespace vocora::files
