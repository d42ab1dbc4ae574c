// The offer both companion programs make when their folder cannot take a
// save: the demo installed with the programs (offered as soon as it is
// opened) or any folder the user cannot write to (offered at the save). The
// offer is planned first (what to say, what to copy, the new config.cfg),
// then the user is asked in plain words, then yes copies the folder's files
// into the own folder and gives the plan, so the program can go on editing
// there with the edits kept; no leaves everything as it was.
#pragma once

#include <QString>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "message_box.h"
#include "own_folder.h"

namespace vocora::own {

// Where the folders are, and whether one can be written to. A program's
// main gives its windows OfThisProgram(), tests give their own; the default
// knows of no own folder and no demo, so a test never reaches the user's.
struct Places {
    std::optional<std::filesystem::path> Own;
    std::filesystem::path Demo;
    std::function<bool(const std::filesystem::path&)> Writable = CanWriteIn;

    // From the environment and the install that holds `programFolder`.
    static Places Here(const std::filesystem::path& programFolder);
    // Here() for the folder of the running program.
    static Places OfThisProgram();
};

enum class Moment { Opening, Saving };

// Whether a save in `folder` needs the own folder: it is the installed demo
// or cannot be written. The own folder itself never does.
bool NeedsOwnFolder(const Places& places, const std::filesystem::path& folder);
bool IsInstalledDemo(const Places& places, const std::filesystem::path& folder);
// Whether a save of these files, opened in `folder`, needs the own folder:
// the folder is the installed demo, or, outside the own folder, the folder
// of one of them cannot be written.
bool SaveNeedsOwnFolder(const Places& places, const std::filesystem::path& folder,
                        const std::vector<std::filesystem::path>& files);

// What the offer says and what yes makes, decided before anything is asked:
// it looks at the folders and writes nothing, so every case is a table row.
struct OwnFolderOffer {
    Moment When = Moment::Opening;
    // Told instead of asking when there is nothing to offer: no home folder
    // to make the own folder in, or a source folder that went away. Empty
    // when there is an offer.
    QString Refusal;
    // The question, naming why the folder cannot be kept and what yes makes.
    QString Question;
    OwnCopy Copy;
    // config.cfg for the own folder, or the value that keeps it from being
    // written.
    config::Composed Config = std::string();
};

// Plans the offer to make the own folder from `source` with the files that
// `values` name; config.cfg there gets `sourceConfig` (the bytes of the
// source's config.cfg, none without one) with the values of the copies.
OwnFolderOffer PlanOwnFolderOffer(const Places& places, const std::filesystem::path& source,
                                  const Settings& values,
                                  const std::optional<std::string>& sourceConfig, Moment moment);

// Tells the refusal, or asks the question and on yes makes the copy.
// Nothing when there was no offer, the user said no or the copy failed;
// each is told, at a save with that nothing was saved.
std::optional<OwnCopy> TakeOwnFolderOffer(const WindowMessages& ask, OwnFolderOffer offer);

// Both: plans the offer, then asks, then copies.
std::optional<OwnCopy> OfferOwnFolder(const WindowMessages& ask, const Places& places,
                                      const std::filesystem::path& source, const Settings& values,
                                      const std::optional<std::string>& sourceConfig,
                                      Moment moment);

}  // namespace vocora::own
