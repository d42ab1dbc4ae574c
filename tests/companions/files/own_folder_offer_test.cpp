#include "own_folder_offer.h"

#include <gtest/gtest.h>
#include <QStringList>

#include <fstream>
#include <sstream>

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
    World()
    {
        for (const fs::path& folder : {Demo(), ReadOnly()}) {
            PutDemo(folder, "house\n", "Haus\n");
        }
        fs::create_directories(Dir.Path() / "writable");
        Where.Own = Dir.Path() / "home" / "vocora";
        Where.Demo = Demo();
        Where.Writable = [this](const fs::path& folder) { return !SameFolder(folder, ReadOnly()); };
        Messages.Yes = true;
    }
    fs::path Demo() const { return Dir.Path() / "usr" / "share" / "vocora" / "demo"; }
    fs::path ReadOnly() const { return Dir.Path() / "read-only"; }

    testing::TempDir Dir;
    Places Where;
    // Records the questions and messages, answering Yes unless told otherwise.
    testing::ScriptedMessages Messages;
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
    EXPECT_TRUE(SaveNeedsOwnFolder(world.Where, world.Demo(), {}));
    EXPECT_FALSE(SaveNeedsOwnFolder(world.Where, writable, {writable / "a.txt"}));
    // The files' own folders count, not the folder they were opened from.
    EXPECT_TRUE(SaveNeedsOwnFolder(world.Where, writable, {writable / "a.txt", locked}));
    EXPECT_FALSE(SaveNeedsOwnFolder(world.Where, world.ReadOnly(), {}));
    world.Where.Own = writable;
    EXPECT_FALSE(SaveNeedsOwnFolder(world.Where, writable, {locked}));
}

TEST(OfferOwnFolderTest, YesCopiesTheFolderIntoTheOwnOne)
{
    World world;
    const std::optional<OwnCopy> copy =
        OfferOwnFolder(world.Ask, world.Where, world.Demo(), config::LoadValues(DemoConfig),
                       DemoConfig, Moment::Opening);
    ASSERT_TRUE(copy);
    ASSERT_EQ(world.Messages.Asked.size(), 1);
    EXPECT_TRUE(world.Messages.Asked[0].contains(QLatin1String("demo")));
    EXPECT_TRUE(
        world.Messages.Asked[0].contains(QString::fromStdString(world.Where.Own->string())));
    EXPECT_TRUE(world.Messages.Told.isEmpty());
    for (const char* name : {"config.cfg", "english.txt", "german.txt", "right.wav", "wrong.wav"})
        EXPECT_EQ(Contents(*world.Where.Own / name), Contents(world.Demo() / name)) << name;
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
    EXPECT_EQ(Contents(*world.Where.Own), "in the way");
}

TEST(OfferOwnFolderTest, AFolderThatWentAwayIsToldAndNothingIsMade)
{
    World world;
    // Renamed away while open, as pulling out its drive would leave it.
    const fs::path gone = world.ReadOnly();
    fs::rename(gone, world.Dir.Path() / "elsewhere");
    EXPECT_FALSE(
        OfferOwnFolder(world.Ask, world.Where, gone, Settings{}, std::nullopt, Moment::Saving));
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
    EXPECT_TRUE(world.Messages.Asked.isEmpty());
    ASSERT_EQ(world.Messages.Told.size(), 1);
    EXPECT_TRUE(world.Messages.Told[0].contains(QLatin1String("no home folder")));
}

}  // namespace
}  // namespace vocora::own
