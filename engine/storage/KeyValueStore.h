#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

// The persistent save: typed values under string keys in a SQLite file. Reads come from an
// in-memory copy; writes change the copy at once and reach the file in one transaction per
// frame, so a killed process loses at most its last frame and never leaves half a frame behind.
class KeyValueStore {
public:
    enum class Kind : int { Int = 1, Float = 2, String = 3 };

    // A stored value that could not be read is kept as text under its key plus this suffix.
    static constexpr std::string_view kBackupSuffix = ".bad";

    struct Entry {
        std::string key;
        Kind kind;
        std::string value;  // as text
    };

    KeyValueStore();
    // Commits what is still queued.
    ~KeyValueStore();
    KeyValueStore(const KeyValueStore&) = delete;
    KeyValueStore& operator=(const KeyValueStore&) = delete;

    // Opens or creates the file and loads it. A file that cannot be read is moved aside under a
    // time-stamped name and replaced by an empty store. False only if no store could be created.
    // A row that does not hold a value of its kind is logged and reads as absent; its text is kept
    // under the key plus kBackupSuffix.
    bool Open(const std::filesystem::path& file);
    // Where the last Open moved an unreadable file, if it did.
    const std::optional<std::filesystem::path>& MovedAsideTo() const { return m_MovedAsideTo; }
    bool IsOpen() const { return m_Db != nullptr; }
    // Commits, then closes.
    void Close();
    // Closes without committing, as if the process had been killed.
    void Abandon();

    void SetInt(std::string_view key, std::int32_t value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string value);
    // A key that is absent or holds another kind reads as the default.
    std::int32_t GetInt(std::string_view key, std::int32_t defaultValue = 0) const;
    float GetFloat(std::string_view key, float defaultValue = 0.0f) const;
    std::string GetString(std::string_view key, const std::string& defaultValue = "") const;
    bool HasKey(std::string_view key) const;
    // The key's row could not be read at Open and the key has not been written since.
    bool WasUnreadable(std::string_view key) const { return m_UnreadableKeys.contains(key); }
    // The key's kind and value as text, whatever its kind.
    std::optional<Entry> Lookup(std::string_view key) const;
    void DeleteKey(std::string_view key);
    void DeleteAll();

    // Writes everything queued since the last commit in one transaction; the engine calls it at
    // the end of each frame. After a failure the changes stay queued for the next call.
    void CommitFrame();
    // Commits at once.
    void Flush();

    // All entries, sorted by key.
    std::vector<Entry> Entries() const;

private:
    using Value = std::variant<std::int32_t, float, std::string>;

    struct KeyHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view key) const { return std::hash<std::string_view>{}(key); }
    };
    template <typename T>
    using KeyMap = std::unordered_map<std::string, T, KeyHash, std::equal_to<>>;

    struct StatementDeleter {
        void operator()(sqlite3_stmt* statement) const;
    };
    using Statement = std::unique_ptr<sqlite3_stmt, StatementDeleter>;

    struct OpenFailure {
        std::string reason;
        bool fileAtFault;  // false when the file is merely in use elsewhere
    };

    std::optional<OpenFailure> OpenDatabase(const std::filesystem::path& file);
    std::optional<std::string> LoadRows();
    bool Prepare(const char* sql, Statement& statement);
    bool MoveAside(const std::filesystem::path& file, std::filesystem::path& movedTo) const;
    bool WriteQueued();
    bool Run(sqlite3_stmt* statement);
    void CloseDatabase();

    void Set(std::string_view key, Value value);
    template <typename T>
    T Get(std::string_view key, const T& defaultValue) const;

    sqlite3* m_Db = nullptr;
    std::filesystem::path m_File;
    std::optional<std::filesystem::path> m_MovedAsideTo;
    Statement m_Begin;
    Statement m_Commit;
    Statement m_Rollback;
    Statement m_Upsert;
    Statement m_Delete;
    Statement m_DeleteAll;

    KeyMap<Value> m_Values;
    std::set<std::string, std::less<>> m_UnreadableKeys;
    // The latest state of every key changed since the last commit; nullopt means deleted.
    KeyMap<std::optional<Value>> m_Queued;
    bool m_QueuedDeleteAll = false;
    bool m_CommitFailing = false;
};

}  // namespace engine
