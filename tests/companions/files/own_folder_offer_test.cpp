/*
 * Checks the offer to copy a config and the files it names into the user's own folder when they
 * come from the demo or from a folder that cannot be written to. The tests go from the yes-or-no
 * rules, through PlanOwnFolderOffer, which only works out the question or refusal, to
 * TakeOwnFolderOffer and OfferOwnFolder, which ask, copy and report. They all start from a World:
 * real folders below a scratch folder, with scripted answers and recorded messages in place of
 * windows.
 */
#include "own_folder_offer.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QStringList>

#include <algorithm>
#include <cstddef>
#include <fstream>
#include <functional>
#include <sstream>
#include <vector>

#include "demo_folder.h"
#include "desktop_fakes.h"
#include "temp_dir.h"

namespace vocora::own {
namespace {

namespace fs = std::filesystem;

using testing::Contents;
using testing::Put;

// An installed demo, a read-only word folder, and a home with no Vocora
// folder yet; "read-only" is what Places says, since root writes anywhere.
struct World {
    // Fills the demo and the read-only folder with the same files, so a test can use either as the
    // source; the own folder is only named, not made.
    World()
    {
        for (const fs::path& folder : {Demo(), ReadOnly()}) {
            PutDemo(folder, "house\n", "Haus\n");
        }
        fs::create_directories(Dir.Path() / "writable");
        Where.Own = Dir.Path() / "home" / "vocora";
        Where.Demo = Demo();
        // The demo counts as writable here, so it has to be recognized by Where.Demo and not by a
        // failed write check. The lambda keeps the address of this World, so a copied or moved
        // World would still ask the old one.
        Where.Writable = [this](const fs::path& folder) { return !SameFolder(folder, ReadOnly()); };
        Messages.Yes = true;
    }
    fs::path Demo() const { return Dir.Path() / "usr" / "share" / "vocora" / "demo"; }
    fs::path ReadOnly() const { return Dir.Path() / "read-only"; }

    testing::TempDir Dir;
    Places Where;
    // Records the questions and messages, answering Yes unless told otherwise.
    testing::ScriptedMessages Messages;
    // Has to come after Messages, since members are initialized in the order they are declared and
    // this one is built on it.
    WindowMessages Ask{Messages, nullptr, {}};
};

TEST(NeedsOwnFolderTest, OnlyTheDemoAndUnwritableFoldersOtherThanTheOwn)
{
    World world;
    EXPECT_TRUE(NeedsOwnFolder(world.Where, world.Demo()));
    EXPECT_TRUE(NeedsOwnFolder(world.Where, world.ReadOnly()));
    EXPECT_FALSE(NeedsOwnFolder(world.Where, world.Dir.Path() / "writable"));
    // An own folder that cannot be written has nowhere better to go.
    world.Where.Own = world.ReadOnly();
    EXPECT_FALSE(NeedsOwnFolder(world.Where, world.ReadOnly()));
}

TEST(SaveNeedsOwnFolderTest, TheDemoOrAFileWhoseFolderCannotBeWrittenOutsideTheOwn)
{
    World world;
    const fs::path writable = world.Dir.Path() / "writable";
    const fs::path locked = world.ReadOnly() / "german.txt";
    // No files are given and the demo counts as writable, so being the demo is enough.
    EXPECT_TRUE(SaveNeedsOwnFolder(world.Where, world.Demo(), {}));
    EXPECT_FALSE(SaveNeedsOwnFolder(world.Where, writable, {writable / "a.txt"}));
    // The files' own folders count, not the folder they were opened from.
    EXPECT_TRUE(SaveNeedsOwnFolder(world.Where, writable, {writable / "a.txt", locked}));
    // The opened folder is read-only, but no file is to be written there, so nothing calls for a
    // copy.
    EXPECT_FALSE(SaveNeedsOwnFolder(world.Where, world.ReadOnly(), {}));
    world.Where.Own = writable;
    // Once the own folder is the one opened, a locked file elsewhere no longer leads to an offer.
    EXPECT_FALSE(SaveNeedsOwnFolder(world.Where, writable, {locked}));
}

// One row of the offer's plan: the world as the row leaves it, the folder
// offered from, and parts of what the plan says.
struct PlanCase {
    const char* Name;
    std::function<void(World&)> Change;
    std::function<fs::path(const World&)> Source;
    Moment When;
    // Parts of the refusal; none when the plan offers a copy.
    std::vector<const char*> Refused;
    // Parts of the question.
    std::vector<const char*> Asked;
    // Files the copy takes along, those of them with an equal file there
    // already, and whether it keeps a config.cfg there.
    std::size_t Copies;
    // Counted within Copies, not on top of it: 4 and 1 mean four files, of which one is already
    // there.
    std::size_t Reused;
    bool ConfigThere;
};

void PrintTo(const PlanCase& row, std::ostream* out)
{
    *out << row.Name;
}

class PlanOwnFolderOfferTest : public ::testing::TestWithParam<PlanCase> {};

TEST_P(PlanOwnFolderOfferTest, SaysWhatItWouldDoAndWritesNothing)
{
    const PlanCase& row = GetParam();
    World world;
    row.Change(world);
    const fs::path source = row.Source(world);
    const std::optional<fs::path> own = world.Where.Own;
    // Some rows put files into the own folder beforehand, so the check at the end compares before
    // and after instead of expecting no folder.
    const bool ownThere = own && fs::exists(*own);

    const OwnFolderOffer offer = PlanOwnFolderOffer(
        world.Where, source, config::LoadValues(DemoConfig), DemoConfig, row.When);

    EXPECT_EQ(offer.When, row.When);
    for (const char* part : row.Refused)
        EXPECT_TRUE(offer.Refusal.contains(QString::fromUtf8(part))) << offer.Refusal.toStdString();
    // The closing sentence belongs to a refused save only: on opening there was nothing to save,
    // and a plan with an offer has an empty refusal, which cannot end with it.
    EXPECT_EQ(offer.Refusal.endsWith(QLatin1String("Nothing was saved.")),
              !row.Refused.empty() && row.When == Moment::Saving)
        << offer.Refusal.toStdString();
    if (!row.Refused.empty()) {
        EXPECT_TRUE(offer.Question.isEmpty());
    } else {
        EXPECT_TRUE(offer.Refusal.isEmpty()) << offer.Refusal.toStdString();
        for (const char* part : row.Asked)
            EXPECT_TRUE(offer.Question.contains(QString::fromUtf8(part)))
                << offer.Question.toStdString();
        // Every row that is not refused leaves Own set, so own has a value here.
        EXPECT_TRUE(offer.Question.contains(
            QDir::toNativeSeparators(QString::fromStdString(own->string()))));
        // Four in each offered row: two word files and two sounds. The config.cfg is tracked apart
        // in ConfigThere and Config, and the empty startup file names nothing to copy.
        EXPECT_EQ(offer.Copy.Files.size(), row.Copies);
        EXPECT_EQ(std::count_if(offer.Copy.Files.begin(), offer.Copy.Files.end(),
                                [](const CopiedFile& file) { return file.AlreadyThere; }),
                  static_cast<std::ptrdiff_t>(row.Reused));
        EXPECT_EQ(offer.Copy.ConfigThere, row.ConfigThere);
        // The copies keep their names, so the source's config.cfg goes as it is.
        ASSERT_TRUE(offer.Config) << offer.Config.Error().Message.English();
        EXPECT_EQ(*offer.Config, DemoConfig);
    }
    // Planning writes nothing.
    if (own) {
        EXPECT_EQ(fs::exists(*own), ownThere);
    }
}

// These take the World as an argument because each row gets a new scratch folder, whose path is
// not known when the table is built.
const auto DemoSource = [](const World& world) { return world.Demo(); };
const auto ReadOnlySource = [](const World& world) { return world.ReadOnly(); };
const auto NoChange = [](World&) {};

INSTANTIATE_TEST_SUITE_P(
    Table, PlanOwnFolderOfferTest,
    ::testing::Values(PlanCase{"demo_makes_a_new_own_folder",
                               NoChange,
                               DemoSource,
                               Moment::Opening,
                               {},
                               {"demo's words", "Make your own Vocora folder", "config.cfg"},
                               4,
                               0,
                               false},
                      PlanCase{"read_only_folder_names_itself",
                               NoChange,
                               ReadOnlySource,
                               Moment::Saving,
                               {},
                               {"cannot be written to", "Make your own Vocora folder"},
                               4,
                               0,
                               false},
                      PlanCase{"an_own_config_is_kept",
                               [](World& world) { Put(*world.Where.Own / "config.cfg", "mine\n"); },
                               DemoSource,
                               Moment::Saving,
                               {},
                               {"Nothing of yours there is replaced"},
                               4,
                               0,
                               true},
                      PlanCase{"an_equal_file_there_is_used_not_copied",
                               [](World& world) { Put(*world.Where.Own / "german.txt", "Haus\n"); },
                               DemoSource,
                               Moment::Opening,
                               {},
                               {"Make your own Vocora folder"},
                               4,
                               1,
                               false},
                      PlanCase{"no_home_for_the_demo_at_a_save",
                               [](World& world) { world.Where.Own.reset(); },
                               DemoSource,
                               Moment::Saving,
                               {"demo's words", "no home folder"},
                               {},
                               0,
                               0,
                               false},
                      PlanCase{"no_home_for_a_read_only_folder_on_opening",
                               [](World& world) { world.Where.Own.reset(); },
                               ReadOnlySource,
                               Moment::Opening,
                               {"cannot be written to", "no home folder"},
                               {},
                               0,
                               0,
                               false},
                      PlanCase{"a_folder_that_went_away",
                               [](World& world) {
                                   // The source still names the old path afterwards, so the plan
                                   // meets a folder that is gone.
                                   fs::rename(world.ReadOnly(), world.Dir.Path() / "elsewhere");
                               },
                               ReadOnlySource,
                               Moment::Saving,
                               {"is not there any more"},
                               {},
                               0,
                               0,
                               false}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST(PlanOwnFolderOfferTest, AValueThatCannotBeWrittenKeepsTheCopyFromBeingMade)
{
    World world;
    Settings values = config::LoadValues(DemoConfig);
    // A carriage return at the end is something the config's reader cannot give back, so no
    // config.cfg text can be made from these values.
    values.StartupFile = "notes\r";
    const OwnFolderOffer offer =
        PlanOwnFolderOffer(world.Where, world.Demo(), values, DemoConfig, Moment::Saving);
    // The plan itself is still returned; the failure sits in Config, with the field that caused
    // it, until the offer is taken.
    ASSERT_FALSE(offer.Config);
    EXPECT_EQ(offer.Config.Error().Which, config::Field::StartupFile);

    // Messages.Yes is still true, so it is the failed Config that stops the copy and not the
    // answer.
    EXPECT_FALSE(TakeOwnFolderOffer(world.Ask, offer));
    ASSERT_EQ(world.Messages.Told.size(), 1);
    EXPECT_TRUE(
        world.Messages.Told[0].startsWith(QLatin1String("Your own Vocora folder was not made")));
    // Not even an empty folder may be left, so the failed Config has to be noticed before the
    // first write.
    EXPECT_FALSE(fs::exists(*world.Where.Own));
}

TEST(OfferOwnFolderTest, YesCopiesTheFolderIntoTheOwnOne)
{
    World world;
    // Plans, asks and copies in one call; with the scripted Yes it gives back the copy that was
    // made.
    const std::optional<OwnCopy> copy =
        OfferOwnFolder(world.Ask, world.Where, world.Demo(), config::LoadValues(DemoConfig),
                       DemoConfig, Moment::Opening);
    ASSERT_TRUE(copy);
    ASSERT_EQ(world.Messages.Asked.size(), 1);
    EXPECT_TRUE(world.Messages.Asked[0].contains(QLatin1String("demo")));
    EXPECT_TRUE(
        world.Messages.Asked[0].contains(QString::fromStdString(world.Where.Own->string())));
    EXPECT_TRUE(world.Messages.Told.isEmpty());
    // The config.cfg is compared too: its relative names still fit in the new folder because the
    // files keep their names.
    for (const char* name : {"config.cfg", "english.txt", "german.txt", "right.wav", "wrong.wav"})
        EXPECT_EQ(Contents(*world.Where.Own / name), Contents(world.Demo() / name)) << name;
    // CopyOf maps a source path to its copy, so a caller can go on with the user's file in place
    // of the demo's.
    EXPECT_EQ(CopyOf(*copy, world.Demo() / "german.txt"), *world.Where.Own / "german.txt");
}

struct DeclineCase {
    const char* Name;
    Moment When;
    bool ToldNothingSaved;
};

void PrintTo(const DeclineCase& row, std::ostream* out)
{
    *out << row.Name;
}

class DeclineTest : public ::testing::TestWithParam<DeclineCase> {};

// A No has the same effect on disk at both moments. Only the message differs: at a save the user
// has to learn that the changes are not on disk, while on opening there was nothing to save.
TEST_P(DeclineTest, NoWritesNothingAndSaysSoAtASave)
{
    World world;
    world.Messages.Yes = false;
    EXPECT_FALSE(OfferOwnFolder(world.Ask, world.Where, world.ReadOnly(),
                                config::LoadValues(DemoConfig), DemoConfig, GetParam().When));
    EXPECT_TRUE(
        world.Messages.Asked[0].contains(QString::fromStdString(world.ReadOnly().string())));
    EXPECT_FALSE(fs::exists(*world.Where.Own));
    EXPECT_EQ(world.Messages.Told, GetParam().ToldNothingSaved
                                       ? QStringList{QStringLiteral("Nothing was saved.")}
                                       : QStringList{});
}

INSTANTIATE_TEST_SUITE_P(Moments, DeclineTest,
                         ::testing::Values(DeclineCase{"at_a_save", Moment::Saving, true},
                                           DeclineCase{"on_opening", Moment::Opening, false}),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST(OfferOwnFolderTest, AnOwnConfigIsKeptAndTheQuestionSaysSo)
{
    World world;
    Put(*world.Where.Own / "config.cfg", "mine\n");
    // Keeping the user's config.cfg does not make the offer fail: the copy counts as made, and the
    // other files are still put beside it.
    ASSERT_TRUE(OfferOwnFolder(world.Ask, world.Where, world.Demo(), config::LoadValues(DemoConfig),
                               DemoConfig, Moment::Saving));
    EXPECT_TRUE(
        world.Messages.Asked[0].contains(QLatin1String("Nothing of yours there is replaced")));
    EXPECT_EQ(Contents(*world.Where.Own / "config.cfg"), "mine\n");
    EXPECT_EQ(Contents(*world.Where.Own / "german.txt"), "Haus\n");
}

TEST(OfferOwnFolderTest, ACopyThatFailsSaysWhyAndThatNothingWasSaved)
{
    World world;
    // A file where the folder should be.
    Put(*world.Where.Own, "in the way");
    EXPECT_FALSE(OfferOwnFolder(world.Ask, world.Where, world.Demo(),
                                config::LoadValues(DemoConfig), DemoConfig, Moment::Saving));
    ASSERT_EQ(world.Messages.Told.size(), 1);
    EXPECT_TRUE(world.Messages.Told[0].startsWith(
        QLatin1String("Your own Vocora folder could not be made")));
    EXPECT_TRUE(world.Messages.Told[0].endsWith(QLatin1String("Nothing was saved.")))
        << world.Messages.Told[0].toStdString();
    // The file in the way is the user's and must come through the failed attempt unchanged.
    EXPECT_EQ(Contents(*world.Where.Own), "in the way");
}

TEST(OfferOwnFolderTest, AFolderThatWentAwayIsToldAndNothingIsMade)
{
    World world;
    // Renamed away while open, as pulling out its drive would leave it.
    const fs::path gone = world.ReadOnly();
    fs::rename(gone, world.Dir.Path() / "elsewhere");
    // With the folder gone there are no values and no config text to pass, and the missing folder
    // has to be noticed before either matters.
    EXPECT_FALSE(
        OfferOwnFolder(world.Ask, world.Where, gone, Settings{}, std::nullopt, Moment::Saving));
    // No question, although the answer would have been Yes: there is nothing left to copy.
    EXPECT_TRUE(world.Messages.Asked.isEmpty());
    ASSERT_EQ(world.Messages.Told.size(), 1);
    EXPECT_TRUE(world.Messages.Told[0].contains(QLatin1String("is not there any more")));
    EXPECT_TRUE(world.Messages.Told[0].endsWith(QLatin1String("Nothing was saved.")));
    EXPECT_FALSE(fs::exists(*world.Where.Own));
}

TEST(OfferOwnFolderTest, WithoutAHomeThereIsNothingToOffer)
{
    World world;
    world.Where.Own.reset();
    EXPECT_FALSE(OfferOwnFolder(world.Ask, world.Where, world.Demo(),
                                config::LoadValues(DemoConfig), DemoConfig, Moment::Saving));
    // The demo calls for an own folder, but with no place for one a question would be pointless,
    // so the user is only told.
    EXPECT_TRUE(world.Messages.Asked.isEmpty());
    ASSERT_EQ(world.Messages.Told.size(), 1);
    EXPECT_TRUE(world.Messages.Told[0].contains(QLatin1String("no home folder")));
}

}  // namespace
}  // namespace vocora::own
