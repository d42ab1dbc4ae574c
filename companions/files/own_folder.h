// The user's own Vocora folder, and how the files of a folder the user cannot
// write to (the demo installed with the programs, or any read-only folder)
// are copied there so that editing can go on. The menu launcher starts
// Vocora in the own folder as soon as it holds a config.cfg, so a copy
// writes config.cfg last, and only once the files it names are whole.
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

namespace vocora::own {

// $XDG_DATA_HOME/vocora when XDG_DATA_HOME is an absolute path, otherwise
// $HOME/.local/share/vocora: the launcher's reading, which follows the XDG
// base directory rules. Nothing when neither gives a place.
std::optional<std::filesystem::path> OwnFolderPath(std::string_view xdgDataHome,
                                                   std::string_view home);
// The same from this process's environment.
std::optional<std::filesystem::path> OwnFolderPath();

// The demo folder of the install that holds the companion programs in
// `programFolder`.
std::filesystem::path InstalledDemoFolder(const std::filesystem::path& programFolder);

// Both name one existing folder, through links or not.
bool SameFolder(const std::filesystem::path& a, const std::filesystem::path& b);

// New files can be made in the folder, so a file there can be replaced by
// writing a new one beside it and renaming it.
bool CanWriteIn(const std::filesystem::path& folder);

struct CopiedFile {
    std::filesystem::path From;
    std::filesystem::path To;
    // A file with the same bytes is there already and is used as it is.
    bool AlreadyThere = false;
};

struct OwnCopy {
    std::filesystem::path Folder;
    // Each file the values name, once, with where its copy goes.
    std::vector<CopiedFile> Files;
    // The values for the own folder's config.cfg, naming the copies.
    Settings Values;
    // The own folder has a config.cfg; the copy keeps it.
    bool ConfigThere = false;
};

// The two word files a word editor has open, and whether config.cfg of its
// folder named them.
struct OpenWordFiles {
    std::filesystem::path A;
    std::filesystem::path B;
    bool FromConfig = false;
};

// What a copy of a folder starts from: its config.cfg, none when there is
// none that can be read, and the values the copy is to take.
struct FolderToCopy {
    std::optional<std::string> Config;
    Settings Values;
};

// config.cfg of `folder` and its values, where the open word files take
// the word files' place when they were picked by hand, or when config.cfg
// no longer names two (it went, or was emptied): they go along.
FolderToCopy ReadFolderToCopy(const std::filesystem::path& folder,
                              const std::optional<OpenWordFiles>& open);

// Plans the copy of the files that `values` (read relative to `source`)
// name into `own`. A file inside `source` keeps its place relative to the
// folder; any other goes to the top of `own`, and its value is changed to
// name the copy. A file of the same name that is there already with other
// bytes is never replaced: the copy gets a free name ("german 2.txt").
// Values that name no file stay as they are.
OwnCopy PlanOwnCopy(const std::filesystem::path& source, const Settings& values,
                    const std::filesystem::path& own);

// The copy that gets the source file `from`; empty when the plan has none.
std::filesystem::path CopyOf(const OwnCopy& plan, const std::filesystem::path& from);

// config.cfg of the own folder: the source's bytes as they are when the copy
// leaves its values unchanged, else the source's (or a new file's) with the
// values of the copies.
config::Composed ConfigForCopy(const OwnCopy& plan, const std::optional<std::string>& sourceConfig);

// Makes the folder, copies the planned files (never over a file that
// exists) and then, unless the folder has one, writes config.cfg with
// `configBytes`. On failure it removes what it made and says why, in words
// for the user.
Result<void> MakeOwnCopy(const OwnCopy& plan, std::string_view configBytes);

// Writes a file that must not exist yet: the bytes go to a new file beside
// it and are synced before it takes the name, which fails when a file of
// that name has come meanwhile. The problem says why not, in words for the
// user.
Result<void> WriteNewFile(const std::filesystem::path& path, std::string_view bytes);

}  // namespace vocora::own
