/*
 * Keeps the whole table in memory and treats the SQLite file as its backing copy. Open checks the
 * file and loads its rows into m_Values, or moves a broken file aside and starts over; from then
 * on lookups touch only memory. Setters and deletions change m_Values and leave the newest state
 * of each key in m_Queued, which CommitFrame writes as one transaction. Values set before Open are
 * lost, because Open begins by closing and clearing the store.
 */
#include "engine/storage/KeyValueStore.h"

#include <fmt/format.h>
#include <sqlite3.h>

#include <algorithm>
#include <limits>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/time/WallClock.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

using Value = std::variant<std::int32_t, float, std::string>;

// Another process holding the file must not get its save moved away; give it a moment instead.
constexpr int kBusyTimeoutMilliseconds = 250;

// The value column has no declared type, so SQLite applies no conversion and keeps integers,
// floats and text as they were bound.
constexpr const char* kCreateTable =
    "CREATE TABLE IF NOT EXISTS kv(key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value)"
    " WITHOUT ROWID";

// Relies on Kind listing the types in the order of the variant: a float has index 1 and becomes 2,
// Kind::Float. These numbers are stored in the file, so reordering either list would misread
// existing saves.
KeyValueStore::Kind KindOf(const Value& value) {
    return static_cast<KeyValueStore::Kind>(value.index() + 1);
}

std::string ValueText(const Value& value) {
    switch (value.index()) {
        case 0:
            return std::to_string(std::get<std::int32_t>(value));
        case 1:
            // Gives the shortest text that reads back as the same float: 0.1f becomes "0.1", not
            // the longer digits of its double value.
            return fmt::format("{}", std::get<float>(value));
        default:
            return std::get<std::string>(value);
    }
}

int BindValue(sqlite3_stmt* statement, int index, const Value& value) {
    switch (value.index()) {
        case 0:
            return sqlite3_bind_int(statement, index, std::get<std::int32_t>(value));
        case 1:
            return sqlite3_bind_double(statement, index, std::get<float>(value));
        default: {
            const std::string& text = std::get<std::string>(value);
            // SQLITE_STATIC makes SQLite keep the pointer instead of a copy, so the string must
            // stay alive and unchanged until the statement has run. WriteQueued meets this by
            // binding straight from m_Queued, which is cleared only after the commit.
            return sqlite3_bind_text64(statement, index, text.data(), text.size(), SQLITE_STATIC,
                                       SQLITE_UTF8);
        }
    }
}

std::string ColumnText(sqlite3_stmt* statement, int column) {
    // The text is fetched before its length because this call may convert the column to UTF-8, and
    // the byte count must describe the converted form. A NULL column gives an empty string.
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    return {text == nullptr ? "" : text, static_cast<std::size_t>(sqlite3_column_bytes(statement, column))};
}

// The stored value of a row, or nothing when the row does not hold what its kind says.
std::optional<Value> ReadValue(sqlite3_stmt* statement, std::int64_t kind) {
    // Read before the value is fetched: once a column has been converted, SQLite no longer defines
    // what its type call returns.
    const int type = sqlite3_column_type(statement, 2);
    switch (static_cast<KeyValueStore::Kind>(kind)) {
        case KeyValueStore::Kind::Int: {
            if (type != SQLITE_INTEGER) return std::nullopt;
            // Fetched as 64 bits and range-checked before narrowing, so a stored 3000000000 is
            // rejected instead of wrapping to -1294967296.
            const std::int64_t number = sqlite3_column_int64(statement, 2);
            if (number < std::numeric_limits<std::int32_t>::min() ||
                number > std::numeric_limits<std::int32_t>::max()) {
                return std::nullopt;
            }
            return Value(static_cast<std::int32_t>(number));
        }
        case KeyValueStore::Kind::Float:
            // SQLite stores a NaN as NULL.
            if (type == SQLITE_NULL) return Value(std::numeric_limits<float>::quiet_NaN());
            // An integer is accepted too, so a stored 3 reads as 3.0f.
            if (type != SQLITE_FLOAT && type != SQLITE_INTEGER) return std::nullopt;
            return Value(static_cast<float>(sqlite3_column_double(statement, 2)));
        case KeyValueStore::Kind::String:
            if (type != SQLITE_TEXT) return std::nullopt;
            return Value(ColumnText(statement, 2));
    }
    // Reached when the kind number matches no case, such as 7; the row then counts as unreadable.
    return std::nullopt;
}

// Fixed-width fields make the names sort by time: 2024-03-05 07:08:09 gives "20240305-070809".
std::string TimeStamp(const DateTime& time) {
    return fmt::format("{:04}{:02}{:02}-{:02}{:02}{:02}", time.Year(), time.Month(), time.Day(), time.Hour(),
                       time.Minute(), time.Second());
}

// Appends to the file name itself, where the / operator would add a path component: "save.db" and
// "-wal" give "save.db-wal".
fs::path WithSuffix(const fs::path& file, const std::string& suffix) {
    fs::path result = file;
    result += suffix;
    return result;
}

}  // namespace

void KeyValueStore::StatementDeleter::operator()(sqlite3_stmt* statement) const {
    sqlite3_finalize(statement);
}

KeyValueStore::KeyValueStore() = default;

KeyValueStore::~KeyValueStore() {
    Close();
}

// Tries OpenDatabase at most twice: once on the file as it is and, if the file itself is to blame
// and could be moved away, once more on the now free name.
bool KeyValueStore::Open(const fs::path& file) {
    Close();
    m_MovedAsideTo.reset();
    std::error_code error;
    // A folder that cannot be made shows up as a failure to open right below.
    if (file.has_parent_path()) fs::create_directories(file.parent_path(), error);

    const std::optional<OpenFailure> failure = OpenDatabase(file);
    if (!failure) return true;
    // A file that is merely in use must stay where it is, and when no file exists there is nothing
    // to move, so both cases end here.
    if (!failure->fileAtFault || !fs::exists(file, error)) {
        Log::Error("Cannot open the save {}: {}", file.string(), failure->reason);
        return false;
    }

    fs::path movedTo;
    if (!MoveAside(file, movedTo)) return false;
    // Recorded before the second try, so the old save can still be located when creating the fresh
    // one fails.
    m_MovedAsideTo = movedTo;
    Log::Error("The save {} could not be read ({}); moved it to {} and started a fresh one", file.string(),
               failure->reason, movedTo.string());
    if (const std::optional<OpenFailure> again = OpenDatabase(file)) {
        Log::Error("Cannot create a fresh save {}: {}", file.string(), again->reason);
        return false;
    }
    return true;
}

// Returns nothing on success. The order matters: connect, check, create the table, load the rows,
// switch the journal mode, then prepare the statements, which need the table to exist. Every
// failure goes through the lambda below, which leaves the store closed and empty so that Open can
// call this again.
std::optional<KeyValueStore::OpenFailure> KeyValueStore::OpenDatabase(const fs::path& file) {
    m_File = file;
    // NOMUTEX turns off SQLite's own locking of the connection, so two threads must not use one
    // store at the same time.
    const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX;
    const int opened = sqlite3_open_v2(file.c_str(), &m_Db, flags, nullptr);
    // The reason arrives as a string of its own because SQLite's message belongs to the connection
    // closed here; the error code is read before closing for the same reason. The mask reduces an
    // extended code to its primary one: 517 & 0xff is 5, SQLITE_BUSY.
    auto fail = [this](std::string reason) {
        const int code = m_Db == nullptr ? SQLITE_NOMEM : sqlite3_errcode(m_Db) & 0xff;
        CloseDatabase();
        m_Values.clear();
        m_UnreadableKeys.clear();
        m_Queued.clear();
        return std::optional<OpenFailure>(
            OpenFailure{std::move(reason), code != SQLITE_BUSY && code != SQLITE_LOCKED});
    };
    // SQLite may hand out a connection even when opening fails; fail closes it.
    if (opened != SQLITE_OK) return fail(sqlite3_errstr(opened));
    sqlite3_busy_timeout(m_Db, kBusyTimeoutMilliseconds);
    // Until the file has proved readable, closing must not fold its journal into it: a broken save
    // is moved aside together with its journal, as it was found.
    sqlite3_db_config(m_Db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);

    // Checked and read before anything is written, for the same reason.
    Statement check;
    // A sound database answers with the single row "ok". Otherwise the first problem reported
    // becomes the reason.
    if (!Prepare("PRAGMA integrity_check", check)) return fail(sqlite3_errmsg(m_Db));
    if (sqlite3_step(check.get()) != SQLITE_ROW) return fail(sqlite3_errmsg(m_Db));
    if (const std::string verdict = ColumnText(check.get(), 0); verdict != "ok") {
        return fail("integrity check: " + verdict);
    }
    // The statement stopped on a row, so its read is still open; finalizing it ends that read
    // before the table is created and the journal mode changes.
    check.reset();

    // Gives a new file its table, without which the SELECT in LoadRows would fail; an existing
    // table is left alone.
    if (sqlite3_exec(m_Db, kCreateTable, nullptr, nullptr, nullptr) != SQLITE_OK)
        return fail(sqlite3_errmsg(m_Db));
    if (std::optional<std::string> unreadable = LoadRows()) return fail(std::move(*unreadable));
    // In WAL mode, NORMAL syncs at checkpoints rather than at every commit. That keeps per-frame
    // commits cheap: a power cut may lose the latest ones, but the database stays consistent.
    for (const char* pragma : {"PRAGMA journal_mode=WAL", "PRAGMA synchronous=NORMAL"}) {
        if (sqlite3_exec(m_Db, pragma, nullptr, nullptr, nullptr) != SQLITE_OK)
            return fail(sqlite3_errmsg(m_Db));
    }

    // Stops at the first statement that fails to compile, so the error message below belongs to
    // that one.
    const bool prepared =
        Prepare("BEGIN", m_Begin) && Prepare("COMMIT", m_Commit) && Prepare("ROLLBACK", m_Rollback) &&
        Prepare("INSERT OR REPLACE INTO kv(key, kind, value) VALUES(?1, ?2, ?3)", m_Upsert) &&
        Prepare("DELETE FROM kv WHERE key = ?1", m_Delete) && Prepare("DELETE FROM kv", m_DeleteAll);
    if (!prepared) return fail(sqlite3_errmsg(m_Db));
    // The file has proved readable, so closing may fold the journal into it again.
    sqlite3_db_config(m_Db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    return std::nullopt;
}

// Returns nothing on success, or the reason why reading broke off. Bad rows are set aside until
// the loop is over: an older backup under the same name is then already loaded, and Set replaces
// it with the new text.
std::optional<std::string> KeyValueStore::LoadRows() {
    Statement select;
    if (!Prepare("SELECT key, kind, value FROM kv", select)) return sqlite3_errmsg(m_Db);
    std::vector<Entry> badRows;
    int step;
    while ((step = sqlite3_step(select.get())) == SQLITE_ROW) {
        std::string key = ColumnText(select.get(), 0);
        std::optional<Value> value;
        // SQLite does not enforce column types, so the kind may hold text; such a row leaves value
        // empty and is treated as bad.
        if (sqlite3_column_type(select.get(), 1) == SQLITE_INTEGER) {
            value = ReadValue(select.get(), sqlite3_column_int64(select.get(), 1));
        }
        if (!value) {
            badRows.push_back({std::move(key), Kind::String, ColumnText(select.get(), 2)});
            continue;
        }
        m_Values.emplace(std::move(key), std::move(*value));
    }
    // Any end other than SQLITE_DONE means rows are missing, and a partly loaded table must not
    // pass for the whole save.
    if (step != SQLITE_DONE) return sqlite3_errmsg(m_Db);
    // One bad row costs its own key, not the save: it reads as absent (its default), its text is
    // kept beside it, and the row itself stays until the game writes that key again.
    for (Entry& row : badRows) {
        Log::Error("Save key {} holds \"{}\", which does not match its kind; reading its default", row.key,
                   row.value);
        // A bad "score" row becomes a string under "score.bad", queued like any other write and so
        // stored by the next commit.
        Set(row.key + std::string(kBackupSuffix), std::move(row.value));
        m_UnreadableKeys.insert(std::move(row.key));
    }
    return std::nullopt;
}

// The statement takes ownership whatever the result; after a failure it is empty and the
// connection holds the message that callers report. PERSISTENT tells SQLite that the statement
// will be kept for a long time.
bool KeyValueStore::Prepare(const char* sql, Statement& statement) {
    sqlite3_stmt* raw = nullptr;
    const int result = sqlite3_prepare_v3(m_Db, sql, -1, SQLITE_PREPARE_PERSISTENT, &raw, nullptr);
    statement.reset(raw);
    return result == SQLITE_OK;
}

// Renames within the same folder. If the stamped name is taken, as after two failures in one
// second, "-2", "-3" and so on are tried. False also covers a journal that could not follow, since
// Open must not create a fresh file beside it.
bool KeyValueStore::MoveAside(const fs::path& file, fs::path& movedTo) const {
    const std::string stamp = ".corrupt-" + TimeStamp(WallClock::Main().Now());
    std::error_code error;
    movedTo = WithSuffix(file, stamp);
    for (int attempt = 2; fs::exists(movedTo, error); ++attempt) {
        movedTo = WithSuffix(file, stamp + "-" + std::to_string(attempt));
    }
    fs::rename(file, movedTo, error);
    if (error) {
        Log::Error("The save {} could not be read and cannot be moved aside: {}", file.string(),
                   error.message());
        return false;
    }
    // The journal files belong to the broken file; left in place they would be applied to the fresh one.
    for (const char* companion : {"-wal", "-shm", "-journal"}) {
        // SQLite finds a journal by the database name plus its suffix, so the journal takes the
        // new name too and still belongs to the moved save.
        const fs::path from = WithSuffix(file, companion);
        if (!fs::exists(from, error)) continue;
        fs::rename(from, WithSuffix(movedTo, companion), error);
        if (error) {
            Log::Error("Cannot move {} aside: {}", from.string(), error.message());
            return false;
        }
    }
    return true;
}

// Statements go first: with one still alive, sqlite3_close_v2 would put off the real close and
// keep the file open.
void KeyValueStore::CloseDatabase() {
    for (Statement* statement : {&m_Begin, &m_Commit, &m_Rollback, &m_Upsert, &m_Delete, &m_DeleteAll}) {
        statement->reset();
    }
    sqlite3_close_v2(m_Db);
    m_Db = nullptr;
}

// The maps and flags are cleared even when no database is open, which gives Open a blank start.
void KeyValueStore::Close() {
    if (m_Db != nullptr) {
        Flush();
        CloseDatabase();
    }
    m_Values.clear();
    m_UnreadableKeys.clear();
    m_Queued.clear();
    m_QueuedDeleteAll = false;
    m_CommitFailing = false;
}

void KeyValueStore::Abandon() {
    // With nothing queued, the Flush inside Close has nothing to write.
    m_Queued.clear();
    m_QueuedDeleteAll = false;
    Close();
}

// Updates memory and queue together. Several writes to one key within a frame leave a single
// queued value, the last, and a write also replaces a queued deletion of that key.
void KeyValueStore::Set(std::string_view key, Value value) {
    if (const auto unreadable = m_UnreadableKeys.find(key); unreadable != m_UnreadableKeys.end())
        m_UnreadableKeys.erase(unreadable);
    auto it = m_Values.find(key);
    if (it == m_Values.end()) {
        it = m_Values.emplace(std::string(key), value).first;
    } else {
        it->second = value;
    }
    m_Queued.insert_or_assign(it->first, std::move(value));
}

template <typename T>
T KeyValueStore::Get(std::string_view key, const T& defaultValue) const {
    const auto it = m_Values.find(key);
    if (it == m_Values.end()) return defaultValue;
    // Kinds are not converted: a key holding the integer 5 gives GetFloat its default.
    const T* value = std::get_if<T>(&it->second);
    return value == nullptr ? defaultValue : *value;
}

void KeyValueStore::SetInt(std::string_view key, std::int32_t value) {
    Set(key, value);
}
void KeyValueStore::SetFloat(std::string_view key, float value) {
    Set(key, value);
}
void KeyValueStore::SetString(std::string_view key, std::string value) {
    Set(key, std::move(value));
}

std::int32_t KeyValueStore::GetInt(std::string_view key, std::int32_t defaultValue) const {
    return Get(key, defaultValue);
}
float KeyValueStore::GetFloat(std::string_view key, float defaultValue) const {
    return Get(key, defaultValue);
}
std::string KeyValueStore::GetString(std::string_view key, const std::string& defaultValue) const {
    return Get(key, defaultValue);
}

std::optional<KeyValueStore::Entry> KeyValueStore::Lookup(std::string_view key) const {
    const auto it = m_Values.find(key);
    if (it == m_Values.end()) return std::nullopt;
    return Entry{it->first, KindOf(it->second), ValueText(it->second)};
}

bool KeyValueStore::HasKey(std::string_view key) const {
    return m_Values.find(key) != m_Values.end();
}

void KeyValueStore::DeleteKey(std::string_view key) {
    const auto it = m_Values.find(key);
    // What memory lacks, the file lacks too (or its deletion is already queued).
    if (it == m_Values.end()) return;
    // Queued before the erase, which destroys the key that it->first refers to.
    m_Queued.insert_or_assign(it->first, std::nullopt);
    m_Values.erase(it);
}

// Earlier queued changes no longer matter, so they are dropped for one flag; writes made
// afterwards queue up as usual and survive the wipe.
void KeyValueStore::DeleteAll() {
    m_Values.clear();
    m_UnreadableKeys.clear();
    m_Queued.clear();
    m_QueuedDeleteAll = true;
}

// For statements that return no rows. The reset makes the statement ready to run again but keeps
// its bindings, so WriteQueued binds anew for each key.
bool KeyValueStore::Run(sqlite3_stmt* statement) {
    const bool done = sqlite3_step(statement) == SQLITE_DONE;
    sqlite3_reset(statement);
    return done;
}

// Stops at the first failure and may leave the transaction open; CommitFrame rolls it back.
bool KeyValueStore::WriteQueued() {
    if (!Run(m_Begin.get())) return false;
    // Comes before the queued keys: after DeleteAll and then SetInt("a", 1), the table must end up
    // holding just "a".
    if (m_QueuedDeleteAll && !Run(m_DeleteAll.get())) return false;
    for (const auto& [key, value] : m_Queued) {
        sqlite3_stmt* statement = value ? m_Upsert.get() : m_Delete.get();
        const bool bound =
            sqlite3_bind_text64(statement, 1, key.data(), key.size(), SQLITE_STATIC, SQLITE_UTF8) ==
                SQLITE_OK &&
            (!value || (sqlite3_bind_int(statement, 2, static_cast<int>(KindOf(*value))) == SQLITE_OK &&
                        BindValue(statement, 3, *value) == SQLITE_OK));
        if (!bound || !Run(statement)) return false;
    }
    return Run(m_Commit.get());
}

void KeyValueStore::CommitFrame() {
    // A frame without changes opens no transaction.
    if (m_Db == nullptr || (m_Queued.empty() && !m_QueuedDeleteAll)) return;
    if (WriteQueued()) {
        m_Queued.clear();
        m_QueuedDeleteAll = false;
        if (m_CommitFailing) Log::Info("The save {} is written again", m_File.string());
        m_CommitFailing = false;
        return;
    }
    // Copied before the rollback, which would overwrite the connection's message.
    const std::string reason = sqlite3_errmsg(m_Db);
    // Autocommit is off only inside a transaction. If BEGIN failed, or SQLite has already rolled
    // back by itself, there is nothing left to undo.
    if (sqlite3_get_autocommit(m_Db) == 0) Run(m_Rollback.get());
    // Once per run of failures: a full disk would otherwise add a line every frame.
    if (!m_CommitFailing)
        Log::Error("Cannot write the save {}: {}; the changes stay queued", m_File.string(), reason);
    m_CommitFailing = true;
}

void KeyValueStore::Flush() {
    CommitFrame();
}

std::vector<KeyValueStore::Entry> KeyValueStore::Entries() const {
    std::vector<Entry> entries;
    entries.reserve(m_Values.size());
    for (const auto& [key, value] : m_Values) entries.push_back({key, KindOf(value), ValueText(value)});
    // The map has no order of its own; its keys are unique, so sorting gives the same list each
    // time.
    std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) { return a.key < b.key; });
    return entries;
}

}  // namespace engine
