/*
 * Decides whether a folder can be kept for saving and, if not, leads the user through making their
 * own folder. Places supplies the paths and the write test. OfferOwnFolder first rules out the
 * cases with nothing to offer, then plans the copy, asks, settles the bytes of config.cfg and has
 * the copy made. Each way out before the end tells the user or follows their no, and returns
 * nothing; a returned plan means the copy was made.
 */
#include "own_folder_offer.h"

#include <QCoreApplication>
#include <QDir>

namespace vocora::own {

namespace fs = std::filesystem;

namespace {

QString Shown(const fs::path& path)
{
    return QDir::toNativeSeparators(QString::fromStdString(path.string()));
}

}  // namespace

Places Places::Here(const fs::path& programFolder)
{
    // Writable keeps its default, CanWriteIn; only the two paths are looked up.
    Places places;
    places.Own = OwnFolderPath();
    places.Demo = InstalledDemoFolder(programFolder);
    return places;
}

Places Places::OfThisProgram()
{
    // Qt knows this path only once the application object exists, so main must create that first.
    return Here(QCoreApplication::applicationDirPath().toStdString());
}

bool IsInstalledDemo(const Places& places, const fs::path& folder)
{
    return SameFolder(folder, places.Demo);
}

bool NeedsOwnFolder(const Places& places, const fs::path& folder)
{
    // The own folder is ruled out first: even when it cannot be written, the answer is no, as an
    // offer to copy it into itself would not help.
    if (places.Own && SameFolder(folder, *places.Own)) return false;
    // The demo counts even where it happens to be writable, and the write test is then not run.
    return IsInstalledDemo(places, folder) || !places.Writable(folder);
}

std::optional<OwnCopy> OfferOwnFolder(const WindowMessages& ask, const Places& places,
                                      const fs::path& source, const Settings& values,
                                      const std::optional<std::string>& sourceConfig, Moment moment)
{
    // Added to the messages below. At opening it is empty, because no save was under way.
    const QString nothingSaved =
        moment == Moment::Saving ? QCoreApplication::translate("OwnFolder", " Nothing was saved.")
                                 : QString();
    const bool demo = IsInstalledDemo(places, source);
    // Must come before the plan, which dereferences places.Own.
    if (!places.Own) {
        ask.Tell((demo ? QCoreApplication::translate(
                             "OwnFolder",
                             "These are the demo's words, installed with Vocora; they cannot be "
                             "changed.")
                       : QCoreApplication::translate("OwnFolder", "%1 cannot be written to.")
                             .arg(Shown(source))) +
                 QCoreApplication::translate(
                     "OwnFolder", " There is no home folder to make your own Vocora folder in.") +
                 nothingSaved);
        return std::nullopt;
    }
    // A folder that went away while open (renamed, or its drive pulled out)
    // has nothing to copy; an own folder made from it would name nothing.
    std::error_code error;
    // With the error code given, a folder that cannot be examined does not throw but is treated as
    // gone.
    if (!fs::is_directory(source, error)) {
        ask.Tell(QCoreApplication::translate(
                     "OwnFolder",
                     "%1 is not there any more, so its files cannot be copied into your own "
                     "Vocora folder.")
                     .arg(Shown(source)) +
                 nothingSaved);
        return std::nullopt;
    }
    const fs::path& own = *places.Own;
    const OwnCopy plan = PlanOwnCopy(source, values, own);

    QString question =
        demo ? QCoreApplication::translate(
                   "OwnFolder",
                   "These are the demo's words, installed with Vocora; they cannot "
                   "be changed here.")
             : QCoreApplication::translate(
                   "OwnFolder", "%1 cannot be written to, so the changes cannot be saved here.")
                   .arg(Shown(source));
    question += QStringLiteral("\n\n");
    // With a config.cfg already in the own folder, the question promises that nothing there is
    // replaced; otherwise it also announces the new config.cfg and the changed start folder.
    if (plan.ConfigThere) {
        question += QCoreApplication::translate(
                        "OwnFolder",
                        "Copy the word files and sounds into your own Vocora folder, %1, and go on "
                        "there? Nothing of yours there is replaced.")
                        .arg(Shown(own));
    } else {
        question += QCoreApplication::translate(
                        "OwnFolder",
                        "Make your own Vocora folder, %1, with a copy of the word files, the "
                        "sounds and config.cfg, and go on there? Vocora will start there from the "
                        "menu from then on.")
                        .arg(Shown(own));
    }
    if (!ask.Confirm(question)) {
        // After a no at opening there is nothing to add; at a save the user must learn that the
        // edits are still unsaved.
        if (moment == Moment::Saving)
            ask.Tell(QCoreApplication::translate("OwnFolder", "Nothing was saved."));
        return std::nullopt;
    }

    // An unchanged config.cfg is copied byte for byte.
    config::Composed config;
    // The plan's values are compared with those the source holds, not with its text. If they are
    // equal, composing is skipped; if one differs, or there was no config.cfg, the bytes are
    // composed from the plan's values.
    if (sourceConfig && config::LoadValues(*sourceConfig) == plan.Values)
        config.Bytes = *sourceConfig;
    else
        config = config::ComposeConfig(
            sourceConfig ? std::optional<std::string_view>(*sourceConfig) : std::nullopt,
            plan.Values);
    // Checked before MakeOwnCopy, so values that cannot be written stop the offer before any
    // copying starts.
    if (!config.Bytes) {
        ask.Tell(QCoreApplication::translate("OwnFolder", "Your own Vocora folder was not made: %1")
                     .arg(QString::fromStdString(config.Problem)) +
                 nothingSaved);
        return std::nullopt;
    }
    // MakeOwnCopy returns a reason when it fails and nothing when it succeeds, so entering this
    // branch means failure.
    if (const auto why = MakeOwnCopy(plan, *config.Bytes)) {
        ask.Tell(QCoreApplication::translate("OwnFolder",
                                             "Your own Vocora folder could not be made: %1.")
                     .arg(QString::fromStdString(*why)) +
                 nothingSaved);
        return std::nullopt;
    }
    return plan;
}

}  // namespace vocora::own
