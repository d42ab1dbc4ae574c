// How a save of the settings editor becomes config.cfg: the plan of a save,
// which merges what the form shows with the file as another program may
// have left it. The form reads the file,
// takes the plan's steps with the user and writes what the plan composed.
#pragma once

#include <QString>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "atomic_writer.h"
#include "config_file.h"
#include "settings.h"

namespace vocora::config {

// One step before a save writes config.cfg, in the order they are taken: a
// question the user must answer yes, or a refusal that ends the save.
struct SaveStep {
    enum class Kind { Ask, Refuse };
    Kind What = Kind::Ask;
    QString Text;

    bool operator==(const SaveStep&) const = default;
};

// What a save starts from: the form's values and config.cfg as it is now.
struct SaveInput {
    // As the form shows them.
    Settings Values;
    // As the form last read or saved them, and the file's stamp then.
    Settings Saved;
    FileStamp SavedStamp;
    // The file now, and its bytes; no bytes when it is not there or cannot
    // be read.
    FileStamp OnDisk;
    std::optional<std::string> Bytes;
    // The digest of the bytes last read or saved, for a change the stamp
    // does not show; none when there were none.
    std::optional<std::uint64_t> SavedDigest;
    // What a value is to the system the file is for.
    ValueForm Form = SystemValueForm;
};

struct SavePlan {
    std::vector<SaveStep> Steps;
    // What is saved: the form's values, and the file's where another program
    // changed it and the form changed nothing.
    Settings Values;
    // config.cfg as written once every step passed, or the value that keeps
    // it from being written.
    Composed File = std::string();
    // The file on disk when the plan was made, and the digest of its bytes
    // then; the write stops if it changed.
    FileStamp Expected;
    std::optional<std::uint64_t> ExpectedDigest;
};

// Pure: decides from its input alone, so every case can be tested as a table.
SavePlan PlanSave(const SaveInput& input);

}  // namespace vocora::config
