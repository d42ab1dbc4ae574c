#include "own_folder.h"

#include <QCoreApplication>
#include <QString>

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "atomic_writer.h"
#include "config_values.h"
#include "file_read.h"
#include "qt_path.h"
#include "own_folder_system.h"
#include "system_reason.h"

namespace vocora::own {

namespace fs = std::filesystem;

MessageText Why(const fs::path& path, const char* what, std::string reason)
{
    std::vector<MessageValue> values{MessageValue::FileName(FilePath(path)),
                                     MessageValue::Term(what, "OwnFolder")};
    if (reason.empty()) return {"%1: %2", std::move(values)};
    values.push_back(MessageValue::Told(std::move(reason)));
    return {"%1: %2: %3", std::move(values)};
}

using config::Canonical;
using config::ConfigValueFor;
using config::ResolveValue;

namespace {

// A relative value that stays inside its folder, in its plain form.
std::optional<fs::path> InsidePart(const std::string& value)
{
    const fs::path path = FilePath(value).Native();
    if (path.is_absolute() || path.has_root_name()) return std::nullopt;
    const fs::path normal = path.lexically_normal();
    if (normal.empty() || normal == "." || *normal.begin() == "..") return std::nullopt;
    return normal;
}

bool SameBytes(const fs::path& a, const fs::path& b)
{
    // Files of different sizes differ; a sound of many megabytes is not read
    // just to learn that.
    std::error_code error;
    const std::uintmax_t size = fs::file_size(a, error);
    if (!error && size != fs::file_size(b, error) && !error) return false;
    const Result<std::string> first = ReadWholeFile(FilePath(a));
    const Result<std::string> second = ReadWholeFile(FilePath(b));
    return first && second && *first == *second;
}

// Whether `file` lies inside `folder`; both canonical, so a link that leads
// out of the folder leads out here too.
bool LiesInside(const fs::path& folder, const fs::path& file)
{
    const fs::path relative = file.lexically_relative(folder);
    return !relative.empty() && *relative.begin() != ".." && relative != ".";
}

// "german.txt", then "german 2.txt", "german 3.txt", ...
fs::path NumberedName(const fs::path& path, int number)
{
    if (number < 2) return path;
    const std::string name =
        FilePath(path.stem()).Utf8() + " " + std::to_string(number) + FilePath(path.extension()).Utf8();
    return path.parent_path() / FilePath(name).Native();
}

bool TakenInPlan(const OwnCopy& plan, const fs::path& to)
{
    return std::any_of(plan.Files.begin(), plan.Files.end(),
                       [&to](const CopiedFile& file) { return file.To == to; });
}

// Where the copy of `from` goes: `preferred`, or the first numbered name
// after it that is free; a file there with the same bytes is used as it is.
// A name the system cannot look at (too long, or in a folder it may not
// search) ends the search too, as every name after it would fail alike: the
// copy is planned there and fails with the system's reason.
CopiedFile PlaceCopy(const OwnCopy& plan, const fs::path& from, const fs::path& preferred)
{
    std::error_code error;
    for (int number = 1;; ++number) {
        const fs::path candidate = NumberedName(preferred, number);
        if (TakenInPlan(plan, candidate)) continue;
        if (!fs::exists(candidate, error) || error) return {from, candidate, false};
        if (fs::is_regular_file(candidate, error) && SameBytes(from, candidate))
            return {from, candidate, true};
    }
}

// Plans the copy of the file that one value names and makes the value
// name the copy.
void PlanValue(OwnCopy& plan, const fs::path& source, const fs::path& sourceFolder,
               std::string& value)
{
    const fs::path from = ResolveValue(source, value);
    // Only the folder's own files go along: a value naming a file elsewhere
    // (a private key, another user's file) names it where it is, which from
    // the own folder takes its absolute path; so does a value leading out of
    // the folder to no file.
    std::error_code error;
    const bool regular = fs::is_regular_file(from, error);
    if (!LiesInside(sourceFolder,
                    regular ? Canonical(from) : Canonical(from.parent_path()) / from.filename())) {
        if (!FilePath(value).IsAbsolute())
            value = FilePath(fs::absolute(from).lexically_normal()).Utf8();
        return;
    }
    if (!regular) return;
    const fs::path canonical = Canonical(from);

    fs::path to = CopyOf(plan, canonical);
    const std::optional<fs::path> inside = InsidePart(value);
    const fs::path preferred =
        plan.Folder / (inside ? *inside : canonical.lexically_relative(sourceFolder));
    if (to.empty()) {
        plan.Files.push_back(PlaceCopy(plan, canonical, preferred));
        to = plan.Files.back().To;
    }
    // A value that already names the copy keeps its bytes.
    if (!(inside && to == preferred)) value = to.lexically_relative(plan.Folder).generic_string();
}

// Copies one planned file, which must not be there yet, making its folder.
Result<void> CopyOne(const CopiedFile& file)
{
    const Result<CopySource> source = LookAtSource(file.From);
    if (!source) return Fail(source.Error());
    const Result<std::string> bytes = ReadWholeFile(FilePath(file.From));
    if (!bytes) return Fail(Why(file.From, QT_TRANSLATE_NOOP("OwnFolder", "cannot be read")));
    std::error_code error;
    fs::create_directories(file.To.parent_path(), error);
    if (error)
        return Fail(Why(file.To.parent_path(), QT_TRANSLATE_NOOP("OwnFolder", "cannot be made"),
                        SystemReason(error)));
    return WriteCopy(*source, file.To, *bytes);
}

}  // namespace

bool SameFolder(const fs::path& a, const fs::path& b)
{
    std::error_code error;
    return fs::equivalent(a, b, error) && !error;
}

OwnCopy PlanOwnCopy(const fs::path& source, const Settings& values, const fs::path& own)
{
    OwnCopy plan;
    plan.Folder = own;
    plan.Values = values;
    std::error_code error;
    plan.ConfigThere = fs::exists(own / SettingsFileName, error) || error;
    const fs::path sourceFolder = Canonical(source);
    for (const config::Field field : config::AllFields) {
        std::string& value = config::FieldValue(plan.Values, field);
        if (!value.empty()) PlanValue(plan, source, sourceFolder, value);
    }
    return plan;
}

fs::path CopyOf(const OwnCopy& plan, const fs::path& from)
{
    const fs::path canonical = Canonical(from);
    for (const CopiedFile& file : plan.Files) {
        if (file.From == canonical) return file.To;
    }
    return {};
}

config::Composed ConfigForCopy(const OwnCopy& plan, const std::optional<std::string>& sourceConfig)
{
    if (sourceConfig && config::LoadValues(*sourceConfig) == plan.Values) return *sourceConfig;
    return config::ComposeConfig(
        sourceConfig ? std::optional<std::string_view>(*sourceConfig) : std::nullopt, plan.Values);
}

Result<void> WriteNewFile(const fs::path& path, std::string_view bytes)
{
    if (const Result<void, WriteError> written = AtomicWriter().WriteNewFile(FilePath(path), bytes);
        !written)
        return Fail(written.Error().Text());
    return Done();
}

Result<void> MakeOwnCopy(const OwnCopy& plan, std::string_view configBytes)
{
    std::error_code error;
    fs::create_directories(plan.Folder, error);
    if (error)
        return Fail(Why(plan.Folder, QT_TRANSLATE_NOOP("OwnFolder", "cannot be made"),
                        SystemReason(error)));
    std::vector<fs::path> made;
    // A failure takes back every copy made, so no half copy is left.
    auto undo = [&made](Result<void> failed) {
        std::error_code ignored;
        for (const fs::path& file : made) fs::remove(file, ignored);
        return failed;
    };
    for (const CopiedFile& file : plan.Files) {
        if (file.AlreadyThere) continue;
        if (Result<void> copied = CopyOne(file); !copied) return undo(std::move(copied));
        made.push_back(file.To);
    }
    if (!plan.ConfigThere) {
        if (Result<void> written = WriteNewFile(plan.Folder / SettingsFileName, configBytes);
            !written)
            return undo(std::move(written));
    }
    return Done();
}

FolderToCopy ReadFolderToCopy(const fs::path& folder, const std::optional<OpenWordFiles>& open)
{
    FolderToCopy copy;
    if (Result<std::string> read = ReadWholeFile(FilePath(folder / SettingsFileName)))
        copy.Config = *std::move(read);
    if (copy.Config) copy.Values = config::LoadValues(*copy.Config);
    if (open &&
        (!open->FromConfig || copy.Values.WordFileA.empty() || copy.Values.WordFileB.empty())) {
        copy.Values.WordFileA = ConfigValueFor(folder, open->A);
        copy.Values.WordFileB = ConfigValueFor(folder, open->B);
    }
    return copy;
}

}  // namespace vocora::own
