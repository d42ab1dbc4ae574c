// What a recovery makes of the notes of one killed save, without touching
// a disk: the kinds of the files the notes name are given by each case.
#include "atomic_writer_common.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace vocora::saves {
namespace {

// One folder's note in shorthand. Count is text that the test turns into a number with std::stoul,
// so a case must give digits. Files is a flat list read in pairs: {"a.txt", StagedA, "b.txt",
// StagedB} stands for two files.
struct NoteOf {
    std::string Folder;
    std::string Count;
    // Target name, then staged name, of each file.
    std::vector<std::string> Files;
};

// One row of the table. Moves is compared only when Refused is empty; a row with both empty
// expects a plan that succeeds and renames nothing, which is not the same as a refusal.
struct PlanCase {
    const char* Name;
    std::vector<NoteOf> Notes;
    // What is at a path; a path not named is a plain file.
    std::map<std::string, FileKind> Kinds;
    // Compared as a whole list, so the order counts: the moves stand in the order of the notes and
    // of the files within each note.
    std::vector<Move> Moves;
    // The refusal's reason, when the notes are refused.
    std::string Refused;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// PlanCase. It makes a failing row print its name rather than the raw bytes of the struct.
void PrintTo(const PlanCase& c, std::ostream* out)
{
    *out << c.Name;
}

// A staged name carries its target's name: a dot, "a.txt", ".vocora-save-" and six more
// characters. That is what lets a plan tell that StagedB does not belong to a.txt.
const std::string StagedA = ".a.txt.vocora-save-AAAAAA";
const std::string StagedB = ".b.txt.vocora-save-BBBBBB";

class RecoveryPlanTest : public ::testing::TestWithParam<PlanCase> {};

// Builds the notes in memory, asks PlanFinish for the moves, then checks either the moves or the
// refusal. Paths such as /w need not exist, because what lies at them comes from the case's Kinds.
TEST_P(RecoveryPlanTest, FinishesOnlyWhatASaveCanHaveStaged)
{
    const PlanCase& c = GetParam();
    std::vector<NoteRead> notes;
    for (const NoteOf& of : c.Notes) {
        NoteRead note;
        // This path serves as the one a refusal is reported under, so the same file name in each
        // folder is enough.
        note.Path = of.Folder + "/.a.txt.saving";
        note.What = NoteRead::State::Read;
        note.Id = "id";
        note.Count = std::stoul(of.Count);
        // Takes names two at a time: four strings give i = 0 and i = 2. A last name without a
        // partner would be dropped silently. The stamp stays empty and the digest 0, as the cases
        // set neither.
        for (std::size_t i = 0; i + 1 < of.Files.size(); i += 2)
            note.Files.push_back(NotedFile{of.Files[i], of.Files[i + 1], {}, 0});
        notes.push_back(std::move(note));
    }
    // The pointers are taken only once notes has its final size, since a push_back that makes the
    // vector grow would leave earlier pointers dangling.
    std::vector<NoteRead*> save;
    for (NoteRead& note : notes) save.push_back(&note);
    // Answers from the case's table, so a row lists only the exceptions: with {"/w/a.txt",
    // Missing} the staged file beside it still counts as Plain.
    const KindProbe kindOf = [&c](const std::string& path) {
        const auto known = c.Kinds.find(path);
        return known == c.Kinds.end() ? FileKind::Plain : known->second;
    };

    const Result<std::vector<Move>, WriteError> plan = PlanFinish(save, kindOf);

    // The ASSERT returns from the test on a refused plan, so the plan is not dereferenced without
    // a value.
    if (c.Refused.empty()) {
        ASSERT_TRUE(plan) << plan.Error().Reason;
        EXPECT_EQ(*plan, c.Moves);
        return;
    }
    ASSERT_FALSE(plan);
    // A refusal names the first note of the save, and its What is the same for each refused row;
    // only Reason tells the rows apart.
    EXPECT_EQ(plan.Error().Path, notes.front().Path);
    EXPECT_EQ(plan.Error().What, "names files a save cannot have made, so nothing was renamed");
    // Looks for a part of the reason only, so a row can leave out the words around it.
    EXPECT_NE(plan.Error().Reason.find(c.Refused), std::string::npos) << plan.Error().Reason;
}

// Count is how many notes the save wrote. A count of 2 with one note present, or counts of 2 and 3
// side by side, give an empty plan and no error. The last row has such an incomplete save and is
// still refused, so the files must be checked even when the count already rules out renaming.
// GoogleTest takes the row's name into the test's name, so it may hold only letters, digits and
// underscores and must be unique.
INSTANTIATE_TEST_SUITE_P(
    Table, RecoveryPlanTest,
    ::testing::Values(PlanCase{"whole_save_renames_each_staged_file_onto_its_target",
                               {{"/w", "1", {"a.txt", StagedA, "b.txt", StagedB}}},
                               {},
                               {{"/w/" + StagedA, "/w/a.txt"}, {"/w/" + StagedB, "/w/b.txt"}},
                               ""},
                      PlanCase{"save_in_two_folders_renames_in_both",
                               {{"/w", "2", {"a.txt", StagedA}}, {"/v", "2", {"b.txt", StagedB}}},
                               {},
                               {{"/w/" + StagedA, "/w/a.txt"}, {"/v/" + StagedB, "/v/b.txt"}},
                               ""},
                      PlanCase{"staged_file_renamed_before_the_kill_is_left_out",
                               {{"/w", "1", {"a.txt", StagedA, "b.txt", StagedB}}},
                               {{"/w/" + StagedA, FileKind::Missing}},
                               {{"/w/" + StagedB, "/w/b.txt"}},
                               ""},
                      PlanCase{"missing_target_is_made",
                               {{"/w", "1", {"a.txt", StagedA}}},
                               {{"/w/a.txt", FileKind::Missing}},
                               {{"/w/" + StagedA, "/w/a.txt"}},
                               ""},
                      PlanCase{"save_with_a_note_missing_renames_nothing",
                               {{"/w", "2", {"a.txt", StagedA}}},
                               {},
                               {},
                               ""},
                      PlanCase{"notes_that_disagree_on_their_count_rename_nothing",
                               {{"/w", "2", {"a.txt", StagedA}}, {"/v", "3", {"b.txt", StagedB}}},
                               {},
                               {},
                               ""},
                      PlanCase{"name_with_a_folder_part_is_refused",
                               {{"/w", "1", {"../a.txt", StagedA}}},
                               {},
                               {},
                               "is not the name of a file in its folder"},
                      PlanCase{"staged_file_of_another_target_is_refused",
                               {{"/w", "1", {"a.txt", StagedB}}},
                               {},
                               {},
                               "is not a staged file of"},
                      PlanCase{"staged_file_that_is_no_regular_file_is_refused",
                               {{"/w", "1", {"a.txt", StagedA}}},
                               {{"/w/" + StagedA, FileKind::Other}},
                               {},
                               "\"" + StagedA + "\" is not a regular file"},
                      PlanCase{"target_that_is_no_regular_file_is_refused_even_in_a_broken_save",
                               {{"/w", "2", {"a.txt", StagedA}}},
                               {{"/w/a.txt", FileKind::Other}},
                               {},
                               "\"a.txt\" is not a regular file"}),
    [](const ::testing::TestParamInfo<PlanCase>& info) { return info.param.Name; });

}  // namespace
}  // namespace vocora::saves

namespace vocora::saves {
namespace {

// A note as a save writes it, of two files in /w.
std::string WrittenNote()
{
    // The targets are full paths here, while the note is read back with bare names such as
    // "a.txt"; the folder is passed to NoteBytes separately.
    const std::vector<StagedFile> staged{{"/w/a.txt", "/w/" + StagedA, -1},
                                         {"/w/b.txt", "/w/" + StagedB, -1}};
    FileStamp was;
    was.Exists = true;
    was.Size = 6;
    // A time below zero shows that the sign survives being written and read.
    was.ModifiedNanoseconds = -5;
    was.Device = 2049;
    was.Inode = 77;
    // The second target has an empty stamp, which stands for a file that did not exist before the
    // save.
    const std::vector<TargetNow> now{{was, 0x0123456789ABCDEFULL}, {FileStamp{}, 0}};
    return NoteBytes("id", 1, "/w", staged, now, NoteWriter{"host", "42", "boot 7"});
}

TEST(NoteBytesTest, AreReadBackAsWritten)
{
    // The ASSERTs on the state and on the number of files come before any Files[0], since indexing
    // an empty vector is undefined.
    const NoteRead note = WithFields(NoteRead{}, WrittenNote());
    ASSERT_EQ(note.What, NoteRead::State::Read) << note.Why;
    EXPECT_EQ(note.Id, "id");
    EXPECT_EQ(note.Count, 1u);
    // The extra parentheses keep the commas inside the braces from splitting the macro's
    // arguments.
    EXPECT_EQ(note.Writer, (NoteWriter{"host", "42", "boot 7"}));
    ASSERT_EQ(note.Files.size(), 2u);
    EXPECT_EQ(note.Files[0].Name, "a.txt");
    EXPECT_EQ(note.Files[0].Staged, StagedA);
    EXPECT_EQ(note.Files[0].Was.Size, 6u);
    EXPECT_EQ(note.Files[0].Was.ModifiedNanoseconds, -5);
    EXPECT_EQ(note.Files[0].Was.Inode, 77u);
    // The digest uses all 64 bits and starts with a zero digit, so cutting it to 32 bits or
    // misreading its padding would show.
    EXPECT_EQ(note.Files[0].Digest, 0x0123456789ABCDEFULL);
    EXPECT_FALSE(note.Files[1].Was.Exists);
}

TEST(NoteBytesTest, AnyByteChangedOrCutMakesNoNoteToFinish)
{
    // Whatever one byte becomes, or wherever the note is cut, nothing in it
    // is taken for a save to finish.
    const std::string note = WrittenNote();
    for (std::size_t at = 0; at < note.size(); ++at) {
        for (const char other : {'\0', 'x', '0', '/', ' '}) {
            // Putting the same byte back leaves the note whole, and a whole note does read, so
            // that pair is skipped.
            if (note[at] == other) continue;
            std::string changed = note;
            changed[at] = other;
            EXPECT_NE(WithFields(NoteRead{}, changed).What, NoteRead::State::Read)
                << "byte " << at << " as " << static_cast<int>(other);
        }
        // The cuts run from the empty note, at 0, to the note without its last byte. The full
        // length is not tried, as that is the valid note.
        EXPECT_NE(WithFields(NoteRead{}, note.substr(0, at)).What, NoteRead::State::Read)
            << "cut at " << at;
    }
}

}  // namespace
}  // namespace vocora::saves
