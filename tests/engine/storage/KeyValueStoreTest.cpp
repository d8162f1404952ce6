/*
 * Exercises the key-value store on real SQLite files in a scratch folder: values and deletions,
 * commits by frame, and recovery from damaged files. What counts is mostly what a second opening
 * of the file sees, so the cases write, end the store by closing, destroying or abandoning it, or
 * by ending its process, and then open the file again. Damage and refused writes are produced from
 * outside the store, by raw SQL or by overwriting bytes. Cases that check names of moved files pin
 * the shared wall clock, which the fixture restores afterwards.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <functional>
#include <limits>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/time/WallClock.h"
#include "tests/engine/platform/ScratchDirectory.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// Runs SQL on the file through a connection of its own, as another process would.
void ExecRaw(const fs::path& file, const std::string& sql) {
    sqlite3* db = nullptr;
    // A failed ASSERT returns from this function only; the calling test carries on with the
    // failure recorded.
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    char* error = nullptr;
    const int result = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error);
    // EXPECT rather than ASSERT, so that the message and the connection are still released after a
    // failure.
    EXPECT_EQ(result, SQLITE_OK) << (error ? error : "") << " in " << sql;
    // SQLite allocated the message, so SQLite has to free it; null is fine here.
    sqlite3_free(error);
    sqlite3_close(db);
}

// Binary mode keeps the bytes as they are, since callers compare whole files. A file that cannot
// be opened gives an empty string.
std::string ReadBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

class KeyValueStoreTest : public ::testing::Test {
protected:
    // The log is shared by the whole process, so lines from earlier tests would otherwise satisfy
    // the Contains checks.
    void SetUp() override { Log::ClearMemory(); }
    // Some cases pin the main clock to name the moved-aside files.
    void TearDown() override { WallClock::Main() = m_SavedClock; }

    // The state a killed process must leave: frame 1 committed, frame 2 only in memory.
    static void WriteTwoFrames(KeyValueStore& store) {
        store.SetInt("gold", 100);
        store.SetString("name", "first");
        store.SetInt("doomed", 1);
        store.CommitFrame();
        // The second frame changes a value, adds one and deletes two, so each sort of queued
        // change is there to be lost.
        store.SetInt("gold", 250);
        store.SetInt("gems", 3);
        store.DeleteKey("doomed");
        store.DeleteKey("name");
    }

    void ExpectFirstFrameOnly() {
        // A separate store has nothing of the writer's memory and sees only what reached the file.
        KeyValueStore store;
        ASSERT_TRUE(store.Open(m_File));
        EXPECT_EQ(store.GetInt("gold"), 100);
        EXPECT_EQ(store.GetString("name"), "first");
        EXPECT_TRUE(store.HasKey("doomed"));
        EXPECT_FALSE(store.HasKey("gems"));
    }

    std::vector<fs::path> MovedAside() const {
        std::vector<fs::path> moved;
        for (const auto& item : fs::directory_iterator(m_File.parent_path())) {
            // The prefix also matches a journal moved along with its file, so there can be two
            // results for one incident.
            if (item.path().filename().string().starts_with("save.db.corrupt-")) moved.push_back(item.path());
        }
        // A name sorts before the longer names that begin with it, so the database comes ahead of
        // its "-wal" file and of a copy ending in "-2".
        std::sort(moved.begin(), moved.end());
        return moved;
    }

    // Order matters: m_File is built from m_Scratch. The "saves" folder does not exist at first,
    // so opening the store has to create it.
    test::ScratchDirectory m_Scratch;
    const fs::path m_File = m_Scratch / "saves/save.db";
    const WallClock m_SavedClock = WallClock::Main();
};

TEST_F(KeyValueStoreTest, TypedValuesSurviveReopening) {
    // Used as key and as value. It comes back unchanged only if the store passes it to SQLite as
    // data and not as part of a statement.
    const std::string hostile = "it's'); DROP TABLE kv; --";
    // The length is explicit because a string built from the literal alone would end at the NUL
    // and hold just "a".
    const std::string withNul("a\0b", 3);
    {
        KeyValueStore store;
        ASSERT_TRUE(store.Open(m_File));
        store.SetInt("min", std::numeric_limits<std::int32_t>::min());
        store.SetInt("max", std::numeric_limits<std::int32_t>::max());
        store.SetFloat("tenth", 0.1f);
        store.SetFloat("tiny", std::numeric_limits<float>::denorm_min());
        // SQLite turns a NaN bound as a double into NULL, so this value needs handling of its own
        // to survive.
        store.SetFloat("nan", std::numeric_limits<float>::quiet_NaN());
        store.SetFloat("fall", -std::numeric_limits<float>::infinity());
        store.SetString("name", "装备库");
        store.SetString("empty", "");
        store.SetString(hostile, hostile);
        store.SetString("nul", withNul);
        // Readable at once, before any commit.
        EXPECT_EQ(store.GetString("name"), "装备库");
        EXPECT_EQ(store.GetFloat("tenth"), 0.1f);
        store.CommitFrame();
    }
    KeyValueStore store;
    ASSERT_TRUE(store.Open(m_File));
    EXPECT_EQ(store.GetInt("min"), std::numeric_limits<std::int32_t>::min());
    EXPECT_EQ(store.GetInt("max"), std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(store.GetFloat("tenth"), 0.1f);
    EXPECT_EQ(store.GetFloat("tiny"), std::numeric_limits<float>::denorm_min());
    // NaN is unequal to itself, so EXPECT_EQ could not check this.
    EXPECT_TRUE(std::isnan(store.GetFloat("nan")));
    EXPECT_EQ(store.GetFloat("fall"), -std::numeric_limits<float>::infinity());
    EXPECT_EQ(store.GetString("name"), "装备库");
    EXPECT_TRUE(store.HasKey("empty"));
    // The default differs from the stored value, which shows that an empty string is not taken for
    // an absent key.
    EXPECT_EQ(store.GetString("empty", "default"), "");
    EXPECT_EQ(store.GetString(hostile), hostile);
    EXPECT_EQ(store.GetString("nul"), withNul);
    // Four floats, two ints and four strings: nothing was lost, merged or added.
    EXPECT_EQ(store.Entries().size(), 10u);
}

TEST_F(KeyValueStoreTest, ReadingAnotherKindGivesTheDefault) {
    KeyValueStore store;
    ASSERT_TRUE(store.Open(m_File));
    store.SetInt("level", 5);
    store.SetFloat("speed", 1.5f);
    store.SetString("title", "12");

    // Nothing is converted between kinds. The int 5 is not read as 5.0, and the string "12" is not
    // read as a number.
    EXPECT_EQ(store.GetFloat("level", -1.0f), -1.0f);
    EXPECT_EQ(store.GetString("level", "none"), "none");
    EXPECT_EQ(store.GetInt("speed", -1), -1);
    EXPECT_EQ(store.GetInt("title", -1), -1);
    EXPECT_EQ(store.GetInt("absent", 42), 42);
    EXPECT_EQ(store.GetInt("absent"), 0);
    EXPECT_FALSE(store.HasKey("absent"));

    // A later write of another kind replaces the kind, also in the file.
    store.SetString("level", "five");
    // Close() commits what is queued, so no CommitFrame() is needed before it.
    store.Close();
    ASSERT_TRUE(store.Open(m_File));
    EXPECT_EQ(store.GetInt("level", -1), -1);
    EXPECT_EQ(store.GetString("level"), "five");
}

TEST_F(KeyValueStoreTest, DeletionsReachTheFile) {
    KeyValueStore store;
    ASSERT_TRUE(store.Open(m_File));
    for (const char* key : {"a", "b", "c"}) store.SetInt(key, 1);
    store.CommitFrame();
    store.DeleteKey("b");
    // Deleting an unknown key must not disturb the rest of the frame, in which the deletion of "b"
    // is waiting.
    store.DeleteKey("never-there");
    store.Close();

    ASSERT_TRUE(store.Open(m_File));
    EXPECT_TRUE(store.HasKey("a"));
    EXPECT_FALSE(store.HasKey("b"));
    EXPECT_TRUE(store.HasKey("c"));

    // Keys set after DeleteAll in the same frame survive it.
    store.DeleteAll();
    store.SetInt("fresh", 9);
    EXPECT_FALSE(store.HasKey("a"));
    store.Close();
    ASSERT_TRUE(store.Open(m_File));
    // Both "a" and "c" were in the file before, so a count of one shows that the deletion was
    // written and not just applied in memory.
    ASSERT_EQ(store.Entries().size(), 1u);
    EXPECT_EQ(store.GetInt("fresh"), 9);
}

TEST_F(KeyValueStoreTest, CloseAndDestructionCommitQueuedWrites) {
    {
        KeyValueStore store;
        ASSERT_TRUE(store.Open(m_File));
        store.SetInt("by-destructor", 1);
    }
    KeyValueStore store;
    ASSERT_TRUE(store.Open(m_File));
    EXPECT_EQ(store.GetInt("by-destructor"), 1);
    store.SetInt("by-close", 2);
    store.Close();
    // A closed store also forgets its values in memory, so reads between Close() and Open() find
    // nothing.
    EXPECT_FALSE(store.HasKey("by-destructor"));
    ASSERT_TRUE(store.Open(m_File));
    EXPECT_EQ(store.GetInt("by-close"), 2);
}

TEST_F(KeyValueStoreTest, KilledProcessLosesOnlyItsUncommittedFrame) {
    // A real child process is used because ending it skips the store's destructor, which would
    // commit the second frame.
    const pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        KeyValueStore store;
        // The child has to leave through _exit; returning would run the remaining tests a second
        // time in the copy. The code 3 reaches the parent as a failed status below.
        if (!store.Open(m_File)) _exit(3);
        WriteTwoFrames(store);
        // No destructor, no flush: the process just ends.
        _exit(0);
    }
    int status = 0;
    // Waiting comes first, so the file is opened only after the child has ended and finished its
    // commit.
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    ExpectFirstFrameOnly();
}

TEST_F(KeyValueStoreTest, AbandonDropsTheUncommittedFrame) {
    KeyValueStore store;
    ASSERT_TRUE(store.Open(m_File));
    WriteTwoFrames(store);
    // Ends the store without a commit. The outcome must equal that of the killed process, so the
    // same check serves both.
    store.Abandon();
    EXPECT_FALSE(store.IsOpen());
    ExpectFirstFrameOnly();
}

TEST_F(KeyValueStoreTest, FailedCommitKeepsTheFrameQueuedAndWritesNothing) {
    KeyValueStore store;
    ASSERT_TRUE(store.Open(m_File));
    store.SetInt("gold", 5);
    store.CommitFrame();
    // The trigger refuses the key "poison" alone, so one write of the frame fails while the other
    // would succeed. ABORT undoes just the failing statement and leaves the transaction open, so
    // the store itself has to roll back the change to "gold".
    ExecRaw(m_File,
            "CREATE TRIGGER refuse BEFORE INSERT ON kv WHEN NEW.key = 'poison' "
            "BEGIN SELECT RAISE(ABORT, 'refused by test'); END;");

    store.SetInt("gold", 6);
    store.SetInt("poison", 1);
    store.CommitFrame();
    EXPECT_TRUE(Log::Contains("refused by test"));
    // Memory keeps the newer value although the file still holds 5.
    EXPECT_EQ(store.GetInt("gold"), 6);
    {
        // The failed frame left nothing half-written.
        KeyValueStore reader;
        ASSERT_TRUE(reader.Open(m_File));
        EXPECT_EQ(reader.GetInt("gold"), 5);
        EXPECT_FALSE(reader.HasKey("poison"));
        reader.Abandon();
    }

    ExecRaw(m_File, "DROP TRIGGER refuse;");
    // Nothing is set again, so this commit has to retry the frame that failed. Abandoning right
    // after it rules out that closing the store did the writing.
    store.CommitFrame();
    store.Abandon();
    KeyValueStore reopened;
    ASSERT_TRUE(reopened.Open(m_File));
    EXPECT_EQ(reopened.GetInt("gold"), 6);
    EXPECT_EQ(reopened.GetInt("poison"), 1);
}

TEST_F(KeyValueStoreTest, EntriesAreSortedWithValuesAsText) {
    KeyValueStore store;
    ASSERT_TRUE(store.Open(m_File));
    store.SetString("c", "三");
    store.SetFloat("b", 0.1f);
    store.SetInt("a", -7);
    store.SetFloat("d", 2.0f);

    const std::vector<KeyValueStore::Entry> entries = store.Entries();
    ASSERT_EQ(entries.size(), 4u);
    // In key order, though the keys were set as c, b, a, d. Floats appear in short form: 0.1f as
    // "0.1" and 2.0f as "2".
    const std::pair<KeyValueStore::Kind, std::string> expected[] = {
        {KeyValueStore::Kind::Int, "-7"},
        {KeyValueStore::Kind::Float, "0.1"},
        {KeyValueStore::Kind::String, "三"},
        {KeyValueStore::Kind::Float, "2"},
    };
    for (std::size_t i = 0; i < entries.size(); ++i) {
        // The keys are single letters without gaps, so index 2 must hold "c".
        EXPECT_EQ(entries[i].key, std::string(1, static_cast<char>('a' + i)));
        EXPECT_EQ(entries[i].kind, expected[i].first) << entries[i].key;
        EXPECT_EQ(entries[i].value, expected[i].second) << entries[i].key;
    }
}

TEST_F(KeyValueStoreTest, UnreadableFilesAreMovedAsideAndReplaced) {
    struct Case {
        const char* name;
        // Receives the path of the database, in a folder that exists but is empty, and leaves a
        // broken file there.
        std::function<void(const fs::path&)> spoil;
        // Whether a "-wal" file lies beside the broken database and has to be moved with it.
        bool withJournal = false;
    };
    const Case cases[] = {
        {"garbage bytes",
         [](const fs::path& file) {
             std::ofstream out(file, std::ios::binary);
             for (int i = 0; i < 3000; ++i) out << "not a database ";
         }},
        {"table of another shape", [](const fs::path& file) { ExecRaw(file, "CREATE TABLE kv(key TEXT);"); }},
        {"damaged pages beside a live journal",
         [](const fs::path& file) {
             {
                 KeyValueStore store;
                 ASSERT_TRUE(store.Open(file));
                 // Enough rows to fill many pages, so that the middle of the file holds table
                 // content.
                 for (int i = 0; i < 2000; ++i)
                     store.SetString("key" + std::to_string(i), std::string(40, 'v'));
             }
             // Leave a journal with a committed frame behind, as a killed process does; replayed onto
             // the fresh file it would break that one too.
             const fs::path journal = file.string() + "-wal";
             const fs::path kept = file.string() + "-kept";
             KeyValueStore store;
             ASSERT_TRUE(store.Open(file));
             store.SetInt("key0", 1);
             store.CommitFrame();
             // SQLite removes the journal when the last connection closes properly, so it is
             // copied while the store is open and put back after Abandon().
             fs::copy_file(journal, kept);
             store.Abandon();
             fs::rename(kept, journal);
             // Overwrite the middle of the file; the header stays intact.
             std::fstream io(file, std::ios::in | std::ios::out | std::ios::binary);
             io.seekp(static_cast<std::streamoff>(fs::file_size(file) / 2));
             // With pages of 4096 bytes, SQLite's default, 8192 bytes cover at least one whole
             // page wherever they start.
             for (int i = 0; i < 8192; ++i) io.put(static_cast<char>(i * 37));
         },
         true},
    };
    // The name of a moved file carries the time to the second, so the clock must stand still for
    // it to be predictable: 19:45:01 becomes 194501.
    WallClock::Main().SetManual(true);
    WallClock::Main().Set(DateTime::FromCivil(2026, 12, 22, 19, 45, 1));

    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Removes the previous case's moved files too; they have the same name, as the clock does
        // not advance.
        fs::remove_all(m_File.parent_path());
        fs::create_directories(m_File.parent_path());
        c.spoil(m_File);
        // Taken before Open(), which moves this file away and puts a new one in its place.
        const std::string spoiled = ReadBytes(m_File);
        Log::ClearMemory();

        KeyValueStore store;
        ASSERT_TRUE(store.Open(m_File));
        // Opening succeeds with an empty store: the player loses the data but can go on.
        EXPECT_TRUE(store.Entries().empty());

        const fs::path moved = m_File.parent_path() / "save.db.corrupt-20261222-194501";
        const std::vector<fs::path> movedAside = MovedAside();
        ASSERT_FALSE(movedAside.empty());
        EXPECT_EQ(movedAside.front(), moved);
        EXPECT_EQ(fs::exists(moved.string() + "-wal"), c.withJournal);
        // Compared as a bool, since EXPECT_EQ would print both files in full on failure.
        EXPECT_TRUE(ReadBytes(moved) == spoiled) << "the moved file differs from the broken one";
        EXPECT_TRUE(Log::Contains(moved.string()));
        ASSERT_TRUE(store.MovedAsideTo().has_value());
        EXPECT_EQ(*store.MovedAsideTo(), moved);

        // The fresh store works.
        store.SetInt("gold", 1);
        store.Close();
        ASSERT_TRUE(store.Open(m_File));
        EXPECT_EQ(store.GetInt("gold"), 1);
    }
}

TEST_F(KeyValueStoreTest, RowsThatDoNotHoldTheirKindCostOnlyTheirOwnKey) {
    struct Case {
        const char* row;
        // What the rejected value looks like as text, which the store is to keep under another
        // key.
        const char* keptText;
    };
    // Kind 1 is an int and 3 a string, as the intact rows below show. In order: text in an int
    // row, 2^32, which does not fit 32 bits, an unknown kind, a number in a string row, and a kind
    // that is itself text.
    const Case cases[] = {
        {"('gold', 1, 'lots')", "lots"}, {"('gold', 1, 4294967296)", "4294967296"},
        {"('gold', 7, 1)", "1"},         {"('gold', 3, 5000)", "5000"},
        {"('gold', 'int', 5)", "5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        fs::remove_all(m_File.parent_path());
        fs::create_directories(m_File.parent_path());
        // The table has the shape the store accepts; another shape would get the whole file moved
        // aside, and the single row would never be judged.
        ExecRaw(m_File,
                "CREATE TABLE kv(key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value) WITHOUT ROWID;"
                "INSERT INTO kv VALUES('gems', 1, 12), ('name', 3, 'kept');"
                "INSERT INTO kv VALUES" +
                    std::string(c.row) + ";");
        Log::ClearMemory();
        {
            KeyValueStore store;
            ASSERT_TRUE(store.Open(m_File));
            EXPECT_FALSE(store.MovedAsideTo().has_value());
            EXPECT_TRUE(MovedAside().empty());
            EXPECT_EQ(store.GetInt("gems"), 12);
            EXPECT_EQ(store.GetString("name"), "kept");
            // The bad row counts as absent, so the game gets its default, while the two intact
            // rows stay readable.
            EXPECT_FALSE(store.HasKey("gold"));
            EXPECT_EQ(store.GetInt("gold", -1), -1);
            // The value is kept as a string under the key with ".bad" added, whatever type it had:
            // 4294967296 comes back as "4294967296".
            EXPECT_EQ(store.GetString("gold.bad"), c.keptText);
            EXPECT_TRUE(Log::Contains("Save key gold holds"));
        }
        // The backup reached the file; the bad row waits there until the game writes its key.
        KeyValueStore reopened;
        ASSERT_TRUE(reopened.Open(m_File));
        EXPECT_EQ(reopened.GetString("gold.bad"), c.keptText);
        // Writing the key replaces the bad row, so the next opening reads a plain 7.
        reopened.SetInt("gold", 7);
        reopened.Close();
        ASSERT_TRUE(reopened.Open(m_File));
        EXPECT_EQ(reopened.GetInt("gold"), 7);
    }
}

TEST_F(KeyValueStoreTest, RepeatedFailuresInTheSameSecondKeepEveryCopy) {
    // With the clock standing still, both incidents fall into the same second and ask for the same
    // file name.
    WallClock::Main().SetManual(true);
    WallClock::Main().Set(DateTime::FromCivil(2026, 1, 2, 3, 4, 5));
    fs::create_directories(m_File.parent_path());
    for (const char* content : {"first broken", "second broken"}) {
        // Overwrites the whole file, in the second round the fresh database that the first round's
        // store left there.
        std::ofstream(m_File, std::ios::binary) << content << std::string(1000, '#');
        KeyValueStore store;
        ASSERT_TRUE(store.Open(m_File));
    }

    const fs::path first = m_File.parent_path() / "save.db.corrupt-20260102-030405";
    // The name is taken already, so the second copy gets "-2" appended instead of replacing the
    // first.
    const fs::path second = m_File.parent_path() / "save.db.corrupt-20260102-030405-2";
    ASSERT_EQ(MovedAside(), (std::vector<fs::path>{first, second}));
    EXPECT_TRUE(ReadBytes(first).starts_with("first broken"));
    EXPECT_TRUE(ReadBytes(second).starts_with("second broken"));
}

TEST_F(KeyValueStoreTest, OpenFailsWhenNoStoreCanBeCreated) {
    // The store's folder would have to be where this regular file is, so neither folder nor
    // database can be created. Open() then reports false and stays closed instead of throwing.
    std::ofstream(m_Scratch / "blocker") << "a file where a folder should be";
    KeyValueStore store;
    EXPECT_FALSE(store.Open(m_Scratch / "blocker/save.db"));
    EXPECT_FALSE(store.IsOpen());
    EXPECT_TRUE(Log::Contains("blocker/save.db"));
}

}  // namespace
}  // namespace engine
