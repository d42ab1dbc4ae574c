/*
 * Finds names already taken, makes a pair of empty word files and composes a config.cfg that names
 * a given pair. Changing config.cfg on disk takes two calls: ReadForNaming takes a snapshot, and
 * NameWordFilesIn composes the new bytes from it through NameWordFiles and hands them to the
 * writer with the snapshot's stamp. The ConfigNaming that the caller carries is the only state
 * between them.
 */
#include "word_file_names.h"

#include <QCoreApplication>
#include <QString>

#include "config_values.h"
#include "file_read.h"
#include "own_folder.h"
#include "qt_path.h"

namespace vocora::files {

namespace fs = std::filesystem;
using config::Canonical;
using config::ConfigValueFor;
using config::ResolveValue;
using own::WriteNewFile;

std::vector<fs::path> TakenNames(const fs::path& a, const fs::path& b)
{
    std::vector<fs::path> taken;
    for (const fs::path* path : {&a, &b}) {
        std::error_code error;
        // A path that cannot be examined counts as free here, since the error is dropped; making
        // the file has to report that problem.
        if (fs::exists(*path, error)) taken.push_back(*path);
    }
    return taken;
}

Result<void> WriteNewWordFiles(const fs::path& a, const fs::path& b)
{
    // Empty files: the editor writes them in UTF-8 with the system's line
    // ends, the form a new word file gets.
    if (Result<void> first = WriteNewFile(a, {}); !first) return first;
    Result<void> second = WriteNewFile(b, {});
    if (!second) {
        // The caller gets the reason the second file failed, even if taking back the first fails
        // too.
        std::error_code ignored;
        fs::remove(a, ignored);
    }
    return second;
}

bool NamesWordFiles(const fs::path& folder, const Settings& values, const fs::path& a,
                    const fs::path& b)
{
    // An unset value names no file, so it is ruled out before it could be resolved against the
    // folder. The order counts as well: values naming b and then a do not match a and b.
    if (values.WordFileA.empty() || values.WordFileB.empty()) return false;
    return Canonical(ResolveValue(folder, values.WordFileA)) == Canonical(a) &&
           Canonical(ResolveValue(folder, values.WordFileB)) == Canonical(b);
}

config::Composed NameWordFiles(std::optional<std::string_view> existing, const fs::path& folder,
                               const fs::path& a, const fs::path& b)
{
    for (const auto& [file, field] :
         {std::pair{&a, config::Field::WordFileA}, std::pair{&b, config::Field::WordFileB}}) {
        std::error_code error;
        // An empty path is caught before the disk is asked. A path that does not exist yet passes,
        // so a file still to be created can be named.
        if (file->empty() || fs::is_directory(*file, error)) {
            return Fail(config::Refusal{
                field, file->empty()
                           ? MessageText{QT_TRANSLATE_NOOP("OwnFolder", "No word file is named."),
                                         {},
                                         "OwnFolder"}
                           : MessageText{
                                 QT_TRANSLATE_NOOP("OwnFolder", "%1 is a folder, not a word file."),
                                 {MessageValue::FileName(FilePath(*file))},
                                 "OwnFolder"}});
        }
    }
    Settings values = existing ? config::LoadValues(*existing) : Settings{};
    values.WordFileA = ConfigValueFor(folder, a);
    values.WordFileB = ConfigValueFor(folder, b);
    return config::ComposeConfig(existing, values);
}

std::optional<ConfigNaming> ReadForNaming(const fs::path& folder, const fs::path& a,
                                          const fs::path& b)
{
    const fs::path path = folder / SettingsFileName;
    ConfigNaming config;
    config.Folder = folder;
    config.A = a;
    config.B = b;
    // The stamp is taken before the bytes are read. A change between the two steps then leaves an
    // older stamp with newer bytes, which the writer can notice; the other order would hide it.
    config.Stamp = StampOf(FilePath(path));
    std::error_code error;
    // An error while looking counts as the file being there, so the read decides. Only a file
    // known to be missing leaves Bytes unset, which later leads to a new config.cfg.
    if (fs::exists(path, error) || error) {
        Result<std::string> read = ReadWholeFile(FilePath(path));
        if (!read) return std::nullopt;
        config.Bytes = *std::move(read);
        config.Values = config::LoadValues(*config.Bytes);
    }
    config.ValueA = ConfigValueFor(folder, a);
    config.ValueB = ConfigValueFor(folder, b);
    return config;
}

Result<void, NamingFailure> NameWordFilesIn(const ConfigNaming& config, AtomicWriter& writer)
{
    // Composes from the snapshot and does not read the disk again, so the bytes belong to the
    // stamp passed on below.
    config::Composed composed =
        NameWordFiles(config.Bytes ? std::optional<std::string_view>(*config.Bytes) : std::nullopt,
                      config.Folder, config.A, config.B);
    if (!composed)
        return Fail(
            NamingFailure{NamingFailure::Kind::Refused, std::move(composed).Error().Message});
    const FileToWrite file{FilePath(config.Folder / SettingsFileName), std::move(*composed),
                           config.Stamp};
    if (const Result<void, WriteError> written = writer.WriteFiles(std::span(&file, 1)); !written)
        return Fail(NamingFailure{NamingFailure::Kind::NotWritten,
                                  MessageText::Told(written.Error().Text())});
    return {};
}

}  // namespace vocora::files
