/*
 * Decides whether editing has to move to the user's own folder, words the question or refusal, and
 * carries out the copy once the user agrees. Planning and acting are separate: PlanOwnFolderOffer
 * gathers the refusal, plan, question and config.cfg bytes into one OwnFolderOffer without asking
 * or writing, and TakeOwnFolderOffer then talks to the user and makes the copy. A refusal ends the
 * offer before any question. The caller gets the plan back only when the copy was made, and can
 * find in it where each file went.
 */
#include "own_folder_offer.h"

#include <QCoreApplication>
#include <QDir>

#include <algorithm>

#include "qt_path.h"
#include "qt_text.h"
#include "shown_message.h"
#include "shown_text.h"
#include "write_texts.h"

namespace vocora::own {

namespace fs = std::filesystem;

namespace {

QString Shown(const fs::path& path)
{
    return QuotedPath(FilePath(path));
}

// Said after a failure at a save, so the user knows the edits are only on screen.
QString NothingSaved(Moment moment)
{
    // The text starts with a space because it is appended to a finished sentence.
    return moment == Moment::Saving
               ? QCoreApplication::translate("OwnFolder", " Nothing was saved.")
               : QString();
}

// Why no own folder can be offered: there is none to copy to, or nothing
// to copy from. Empty when one can.
QString RefusalOf(const Places& places, const fs::path& source, bool demo,
                  const QString& nothingSaved)
{
    // Checked first, since without an own folder there is no target to plan for;
    // PlanOwnFolderOffer relies on this refusal before it dereferences places.Own.
    if (!places.Own) {
        return (demo ? QCoreApplication::translate(
                           "OwnFolder",
                           "These are the demo's words, installed with Vocora; they cannot be "
                           "changed.")
                     : QCoreApplication::translate("OwnFolder", "%1 cannot be written to.")
                           .arg(Shown(source))) +
               QCoreApplication::translate(
                   "OwnFolder", " There is no home folder to make your own Vocora folder in.") +
               nothingSaved;
    }
    // A folder that went away while open (renamed, or its drive pulled out)
    // has nothing to copy; an own folder made from it would name nothing.
    std::error_code error;
    // A folder that cannot be looked at also gives false here, so it is refused in the same way as
    // one that is gone.
    if (!fs::is_directory(source, error)) {
        return QCoreApplication::translate(
                   "OwnFolder",
                   "%1 is not there any more, so its files cannot be copied into your own "
                   "Vocora folder.")
                   .arg(Shown(source)) +
               nothingSaved;
    }
    return {};
}

// Why the folder cannot be kept, and what the copy would make.
QString OfferText(bool demo, const fs::path& source, const OwnCopy& plan)
{
    QString question =
        demo ? QCoreApplication::translate(
                   "OwnFolder",
                   "These are the demo's words, installed with Vocora; they cannot "
                   "be changed here.")
             : QCoreApplication::translate(
                   "OwnFolder", "%1 cannot be written to, so the changes cannot be saved here.")
                   .arg(Shown(source));
    question += QStringLiteral("\n\n");
    // MakeOwnCopy leaves an existing config.cfg alone, so this question does not promise a new
    // one.
    if (plan.ConfigThere) {
        question += QCoreApplication::translate(
                        "OwnFolder",
                        "Copy the word files and sounds into your own Vocora folder, %1, and go on "
                        "there? Nothing of yours there is replaced.")
                        .arg(Shown(plan.Folder));
    } else {
        question += QCoreApplication::translate(
                        "OwnFolder",
                        "Make your own Vocora folder, %1, with a copy of the word files, the "
                        "sounds and config.cfg, and go on there? Vocora will start there from the "
                        "menu from then on.")
                        .arg(Shown(plan.Folder));
    }
    return question;
}

// Makes the own folder as planned; the user is told when it could not be.
bool MakeCopy(const WindowMessages& ask, const OwnFolderOffer& offer)
{
    const QString nothingSaved = NothingSaved(offer.When);
    // Without composed config.cfg bytes the copy stops before MakeOwnCopy, so not even the folder
    // is made.
    if (!offer.Config) {
        ask.Tell(QCoreApplication::translate("OwnFolder", "Your own Vocora folder was not made: %1")
                     .arg(ShownMessage(offer.Config.Error().Message)) +
                 nothingSaved);
        return false;
    }
    if (const Result<void> made = MakeOwnCopy(offer.Copy, *offer.Config); !made) {
        ask.Tell(QCoreApplication::translate("OwnFolder",
                                             "Your own Vocora folder could not be made: %1.")
                     .arg(ShownMessage(made.Error().Message)) +
                 nothingSaved);
        return false;
    }
    return true;
}

}  // namespace

Places Places::Here(const fs::path& programFolder)
{
    Places places;
    places.Own = OwnFolderPath();
    places.Demo = InstalledDemoFolder(programFolder);
    return places;
}

Places Places::OfThisProgram()
{
    // applicationDirPath needs the application object to exist, so this must not run before it is
    // created.
    return Here(PathOf(QCoreApplication::applicationDirPath()).Native());
}

// SameFolder is false when either folder does not exist, so where no demo is installed no folder
// counts as it.
bool IsInstalledDemo(const Places& places, const fs::path& folder)
{
    return SameFolder(folder, places.Demo);
}

bool NeedsOwnFolder(const Places& places, const fs::path& folder)
{
    // The own folder is ruled out before the write test: even when it cannot be written to,
    // copying it into itself would not help.
    if (places.Own && SameFolder(folder, *places.Own)) return false;
    // The demo counts even when this user could write to it, so its installed words stay as they
    // are.
    return IsInstalledDemo(places, folder) || !places.Writable(folder);
}

// Judges a save by the files it is to write, which may lie outside the folder. In the own folder
// the answer is no without a look at them, and with an empty list it is no unless the folder is
// the demo.
bool SaveNeedsOwnFolder(const Places& places, const fs::path& folder,
                        const std::vector<fs::path>& files)
{
    if (IsInstalledDemo(places, folder)) return true;
    if (places.Own && SameFolder(folder, *places.Own)) return false;
    return std::any_of(files.begin(), files.end(), [&places](const fs::path& file) {
        const fs::path place = file.parent_path();
        // A bare name such as "german.txt" has an empty parent path, so the current folder is
        // tested in its place.
        return !places.Writable(place.empty() ? fs::path(".") : place);
    });
}

OwnFolderOffer PlanOwnFolderOffer(const Places& places, const fs::path& source,
                                  const Settings& values,
                                  const std::optional<std::string>& sourceConfig, Moment moment)
{
    OwnFolderOffer offer;
    offer.When = moment;
    const bool demo = IsInstalledDemo(places, source);
    offer.Refusal = RefusalOf(places, source, demo, NothingSaved(moment));
    // A refused offer keeps its copy, question and config.cfg unset; TakeOwnFolderOffer looks at
    // the refusal first for that reason.
    if (!offer.Refusal.isEmpty()) return offer;
    offer.Copy = PlanOwnCopy(source, values, *places.Own);
    offer.Question = OfferText(demo, source, offer.Copy);
    // Comes after the plan because config.cfg must hold the plan's values, which name the copies
    // and not the source files.
    offer.Config = ConfigForCopy(offer.Copy, sourceConfig);
    return offer;
}

// Gives nothing when the offer was refused, declined or failed, and the user has then been told of
// a refusal or failure. The offer is taken by value so that its plan can be moved out at the end.
std::optional<OwnCopy> TakeOwnFolderOffer(const WindowMessages& ask, OwnFolderOffer offer)
{
    if (!offer.Refusal.isEmpty()) {
        ask.Tell(offer.Refusal);
        return std::nullopt;
    }
    if (!ask.Confirm(offer.Question)) {
        // Declining while only opening or editing loses nothing, so just a save gets this message.
        if (offer.When == Moment::Saving)
            ask.Tell(NothingSavedText());
        return std::nullopt;
    }
    if (!MakeCopy(ask, offer)) return std::nullopt;
    return std::move(offer.Copy);
}

// Plans and asks in one go, for callers that have no use for the offer in between.
std::optional<OwnCopy> OfferOwnFolder(const WindowMessages& ask, const Places& places,
                                      const fs::path& source, const Settings& values,
                                      const std::optional<std::string>& sourceConfig, Moment moment)
{
    return TakeOwnFolderOffer(ask,
                              PlanOwnFolderOffer(places, source, values, sourceConfig, moment));
}

}  // namespace vocora::own
