// The texts of the writer's results that an editor shows, the same on every
// system, in the user's language: the note where locks are unavailable and
// the notes of a save that start-up recovery finished or left alone. A
// failed write's own text is WriteError's (atomic_writer.h).
#pragma once

#include <QString>

#include <optional>
#include <string>

#include "atomic_writer.h"

namespace vocora {

// "Nothing was saved.", one sentence for every editor that says so, in the
// user's language.
QString NothingSavedText();

// What an editor tells once where locks are unavailable, in the user's language.
std::string LocksUnavailableText();

// What to tell the user about a recovery, or nothing when there is nothing
// they need to know (removing unused staged files needs no word). Nothing
// to tell is no failure, so this is a text that may be absent.
std::optional<std::string> RecoveryText(const Recovery& recovery);

}  // namespace vocora
