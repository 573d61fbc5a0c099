#include "connection.h"

#include "dialect.h"
#include "runtime/dao/dao_errors.h"
#include "sql_error.h"

#include <QFile>
#include <QFileInfo>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <sqlite3.h>
#include <sys/stat.h>

namespace rt::detail {

namespace {

// How long an open waits for another opener's lock, and how long a statement waits later on.
constexpr int openWaitMs = 500;
constexpr int busyWaitMs = 2000;
constexpr int busyStepMs = 10;

std::atomic<int> busyCalls{0};

struct ResetOnExit {
    sqlite3_stmt* stmt;
    ~ResetOnExit() {
        sqlite3_reset(stmt);
        sqlite3_clear_bindings(stmt);
    }
};

QString text(const char* s) {
    return s ? QString::fromUtf8(s) : QString();
}

// The schemas a statement reads and writes, as SQLite's authorizer tells them while it is prepared.
struct Touched {
    QStringList written, read;
};

int collectTouched(void* touched, int action, const char*, const char*, const char* schema, const char*) {
    auto* t = static_cast<Touched*>(touched);
    QStringList* list = action == SQLITE_READ ? &t->read
                        : action == SQLITE_INSERT || action == SQLITE_UPDATE || action == SQLITE_DELETE
                            ? &t->written
                            : nullptr;
    if (list && schema && std::strcmp(schema, "temp") != 0 && !list->contains(QString::fromUtf8(schema)))
        *list << QString::fromUtf8(schema);
    return SQLITE_OK;
}

// Whether another opener holds the file so that it cannot even be read now.
bool heldByAnother(const QString& file) {
    sqlite3* probe = nullptr;
    int rc = sqlite3_open_v2(QFile::encodeName(file).constData(), &probe, SQLITE_OPEN_READONLY, nullptr);
    if (rc == SQLITE_OK)
        rc = sqlite3_exec(probe, "SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr);
    sqlite3_close_v2(probe);
    return (rc & 0xff) == SQLITE_BUSY || (rc & 0xff) == SQLITE_LOCKED;
}

// A file that cannot be opened: a missing one is 3024; any other reason is told in the system's words
// (no permission, a loop of links, a path too long for the file system).
void checkOpenable(const QString& path) {
    const QByteArray name = QFile::encodeName(path);
    struct stat st;
    const int why = ::stat(name.constData(), &st) == 0 ? 0 : errno;
    if (why != 0 && why != ENOENT && why != ENOTDIR) {
        const int number = why == EACCES || why == EPERM ? dao_error::FileInUse
                           : why == EIO                  ? dao_error::DiskError
                                                         : dao_error::EngineError;
        throw RuntimeError(
            number, QStringLiteral("The file '%1' cannot be opened: %2.").arg(path, qt_error_string(why)));
    }
    if (!QFileInfo(path).isFile())
        throw RuntimeError(dao_error::FileNotFound, QStringLiteral("Could not find file '%1'.").arg(path));
    // SQLite refuses a path whose journal's name would not fit its limit, and tells it as a missing file.
    const int most = sqlite3_vfs_find(nullptr)->mxPathname - int(qstrlen("-journal"));
    if (QFile::encodeName(QFileInfo(path).absoluteFilePath()).size() > most)
        throw RuntimeError(
            dao_error::EngineError,
            QStringLiteral("The file '%1' cannot be opened: its path is longer than the database "
                           "engine takes (%2 bytes).")
                .arg(path)
                .arg(most));
}

void checkHeader(const QString& path, const QString& name) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw RuntimeError(dao_error::FileInUse,
                           QStringLiteral("The file '%1' cannot be read: %2.").arg(name, file.errorString()));
    static const QByteArray magic("SQLite format 3\0", 16);
    if (file.read(16) != magic)
        throw RuntimeError(dao_error::NotADatabase,
                           QStringLiteral("'%1' is not a database, or it is corrupt.").arg(name));
}

} // namespace

Connection::Connection(const QString& path, bool exclusive, bool readOnly)
    : path_(path), readOnly_(readOnly) {
    checkOpenable(path);
    const QFileInfo info(path);
    checkHeader(info.absoluteFilePath(), path);
    if (!readOnly && markedReadOnly(path))
        throw RuntimeError(dao_error::FileInUse, QStringLiteral("The file '%1' is read-only.").arg(path));
    const int flags = (readOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE) | SQLITE_OPEN_URI;
    const int rc =
        sqlite3_open_v2(QFile::encodeName(info.absoluteFilePath()).constData(), &db_, flags, nullptr);
    if (rc != SQLITE_OK) {
        const QString message = text(sqlite3_errmsg(db_));
        sqlite3_close_v2(db_);
        db_ = nullptr;
        throw sqliteError(rc, message, path);
    }
    sqlite3_extended_result_codes(db_, 1);
    try {
        waitMs_ = openWaitMs;
        sqlite3_busy_handler(db_, &Connection::onBusy, this);
        if (exclusive) {
            // The lock is taken now and held until close.
            exec(QStringLiteral("PRAGMA locking_mode=EXCLUSIVE"));
            if (!readOnly) exec(QStringLiteral("BEGIN EXCLUSIVE; COMMIT"));
        }
        exec(QStringLiteral("SELECT count(*) FROM sqlite_master"));
        // One rollback journal per file, so that a commit over attached files is atomic.
        if (!readOnly) sqlite3_exec(db_, "PRAGMA journal_mode=DELETE", nullptr, nullptr, nullptr);
        waitMs_ = busyWaitMs;
        loadLinks();
    } catch (const RuntimeError& e) {
        close();
        if (e.number == dao_error::DatabaseLocked)
            throw RuntimeError(
                dao_error::FileInUse,
                QStringLiteral("The file '%1' is already opened exclusively by another user.").arg(path));
        throw;
    }
    sqlite3_update_hook(db_, &Connection::onUpdate, this);
}

// A file marked read-only is not opened for writing, whoever runs the program (root included).
bool Connection::markedReadOnly(const QString& file) {
    return !(QFileInfo(file).permissions() & (QFile::WriteOwner | QFile::WriteGroup | QFile::WriteOther));
}

int Connection::onBusy(void* self, int calls) {
    ++busyCalls;
    if (calls * busyStepMs >= static_cast<Connection*>(self)->waitMs_) return 0;
    sqlite3_sleep(busyStepMs);
    return 1;
}

int Connection::busyWaits() {
    return busyCalls;
}

Connection::~Connection() {
    close();
}

void Connection::close() {
    if (!db_) return;
    clearStatements();
    sqlite3_close_v2(db_);
    db_ = nullptr;
    queries_.clear();
    depth_ = 0;
    ended_.reset();
}

void Connection::releaseMemory() {
    if (db_) sqlite3_db_release_memory(db_);
}

sqlite3* Connection::handle() const {
    if (!db_)
        throw RuntimeError(dao_error::ObjectClosed,
                           QStringLiteral("The database '%1' has been closed.").arg(path_));
    return db_;
}

void Connection::fail(int code, sqlite3_stmt* statement) {
    const QString message = text(sqlite3_errmsg(db_));
    RuntimeError error = sqliteError(code, message, failedFile(code, statement));
    if (error.number == dao_error::TableNotFound) {
        const QString table = message.mid(message.indexOf(u':') + 1).trimmed().toLower();
        if (const auto it = missing_.find(table); it != missing_.end())
            error =
                RuntimeError(dao_error::FileNotFound, QStringLiteral("Could not find file '%1'.").arg(*it));
    }
    // Some failures (a full disk) make SQLite end the whole transaction: what the levels above went on
    // to write would be stored outside of it.
    if (depth_ > 0 && !ended_ && sqlite3_get_autocommit(db_)) ended_ = error;
    throw error;
}

QStringList Connection::schemas() const {
    return QStringList{QStringLiteral("main")} + QStringList(order_.cbegin(), order_.cend());
}

QStringList Connection::writtenSchemas() const {
    QStringList written;
    for (const QString& schema : schemas())
        if (sqlite3_txn_state(db_, schema.toUtf8().constData()) == SQLITE_TXN_WRITE) written << schema;
    return written;
}

// The file a failure on the disk or a lock concerns: the one the failing statement writes, else the one
// it reads, else the one the transaction writes; of several, the one that is read-only or held by another
// opener, as the failure says. The main file when it cannot be told.
QString Connection::failedFile(int code, sqlite3_stmt* statement) {
    const int primary = code & 0xff;
    if (primary != SQLITE_BUSY && primary != SQLITE_LOCKED && primary != SQLITE_IOERR &&
        primary != SQLITE_FULL && primary != SQLITE_READONLY && primary != SQLITE_CORRUPT &&
        primary != SQLITE_NOTADB)
        return path_;
    QStringList touching;
    if (statement) {
        // Prepared again with the authorizer watching; the cached statements are prepared anew when next
        // run, which only a failure costs.
        Touched touched;
        sqlite3_set_authorizer(db_, collectTouched, &touched);
        sqlite3_stmt* again = nullptr;
        sqlite3_prepare_v2(db_, sqlite3_sql(statement), -1, &again, nullptr);
        sqlite3_finalize(again);
        sqlite3_set_authorizer(db_, nullptr, nullptr);
        touching = touched.written.isEmpty() ? touched.read : touched.written;
    }
    if (touching.isEmpty()) touching = committing_.isEmpty() ? writtenSchemas() : committing_;
    if (touching.isEmpty()) touching = schemas();
    const auto fileOf = [&](const QString& schema) {
        return schema == QLatin1String("main") ? path_ : attached_.key(schema);
    };
    if (touching.size() > 1) {
        QStringList named;
        for (const QString& schema : touching)
            if (primary == SQLITE_READONLY ? sqlite3_db_readonly(db_, schema.toUtf8().constData()) == 1
                : primary == SQLITE_BUSY || primary == SQLITE_LOCKED ? heldByAnother(fileOf(schema))
                                                                     : false)
                named << schema;
        touching = named;
    }
    return touching.size() == 1 ? fileOf(touching.front()) : path_;
}

void Connection::exec(const QString& sql) {
    if (ended_) throw *ended_;
    const int rc = sqlite3_exec(handle(), sql.toUtf8().constData(), nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) fail(rc);
}

Statement::~Statement() {
    sqlite3_finalize(stmt);
}

Statement& Connection::programStatement(const QString& sql, int hidden) {
    handle();
    if (Statement* cached = statements_.object(sql)) return *cached;
    const QString translated = translateSql(sql);
    // The linked files are attached only when a statement names a table this file lacks: a program that
    // never uses a link never opens the linked file, which another program may hold exclusively.
    if (linksPending_) {
        try {
            return prepare(translated, hidden);
        } catch (const RuntimeError& e) {
            if (e.number != dao_error::TableNotFound) throw;
        }
        ensureLinks();
    }
    return prepare(translated, hidden);
}

Statement& Connection::ownStatement(const QString& sql) {
    handle();
    return prepare(sql, 0);
}

Statement& Connection::prepare(const QString& sql, int hidden) {
    if (Statement* cached = statements_.object(sql)) return *cached;
    const QByteArray utf8 = sql.toUtf8();
    sqlite3_stmt* stmt = nullptr;
    const char* tail = nullptr;
    const int rc = sqlite3_prepare_v3(handle(), utf8.constData(), int(utf8.size()), SQLITE_PREPARE_PERSISTENT,
                                      &stmt, &tail);
    if (rc != SQLITE_OK) fail(rc);
    if (!stmt) throw RuntimeError(dao_error::EngineError, QStringLiteral("The SQL text is empty."));
    if (QByteArray(tail).trimmed().size() > 0) {
        sqlite3_finalize(stmt);
        throw RuntimeError(dao_error::EngineError,
                           QStringLiteral("Characters found after end of SQL statement."));
    }
    auto* statement = new Statement{stmt, hidden, nullptr, false, std::nullopt};
    describe(*statement);
    statements_.insert(sql, statement);
    return *statement;
}

void Connection::describe(Statement& statement) {
    auto fields = std::make_shared<Columns>();
    sqlite3_stmt* s = statement.stmt;
    for (int i = statement.hidden; i < sqlite3_column_count(s); ++i) {
        Column c{text(sqlite3_column_name(s, i)), columnKind(sqlite3_column_decltype(s, i)), {}, {}, {}};
        if (const char* table = sqlite3_column_table_name(s, i)) {
            c.schema = text(sqlite3_column_database_name(s, i));
            c.table = text(table);
            c.origin = text(sqlite3_column_origin_name(s, i));
        }
        fields->push_back(std::move(c));
    }
    statement.fields = std::move(fields);
    statement.targetDerived = false;
    statement.target.reset();
}

void Connection::clearStatements() {
    statements_.clear();
}

Rows Connection::select(Statement& statement, const std::vector<Value>& parameters) {
    if (ended_) throw *ended_;
    sqlite3_stmt* s = statement.stmt;
    ResetOnExit reset{s};
    for (size_t i = 0; i < parameters.size(); ++i) bindValue(s, int(i) + 1, parameters[i]);
    Rows rows;
    int rc = sqlite3_step(s);
    // SQLite prepares again after a schema change; the columns may have changed with it.
    if (sqlite3_column_count(s) - statement.hidden != int(statement.fields->size())) describe(statement);
    rows.fields = statement.fields;
    const Columns& fields = *rows.fields;
    const int width = int(fields.size());
    for (; rc == SQLITE_ROW; rc = sqlite3_step(s)) {
        if (statement.hidden) rows.rowids.push_back(sqlite3_column_int64(s, 0));
        for (int i = 0; i < width; ++i)
            rows.cells.push_back(readValue(s, i + statement.hidden, fields[size_t(i)].kind));
        rows.deleted.push_back(0);
    }
    if (rc != SQLITE_DONE) fail(rc, s);
    return rows;
}

void Connection::run(Statement& statement, const std::vector<Value>& parameters) {
    if (ended_) throw *ended_;
    sqlite3_stmt* s = statement.stmt;
    ResetOnExit reset{s};
    for (size_t i = 0; i < parameters.size(); ++i) bindValue(s, int(i) + 1, parameters[i]);
    int rc;
    while ((rc = sqlite3_step(s)) == SQLITE_ROW) {
    }
    if (rc != SQLITE_DONE) fail(rc, s);
}

std::optional<Target> Connection::targetFor(const Columns& fields, const QString& table, const QString& key) {
    Target target{table, quoteName(key), -1, {}};
    for (size_t i = 0; i < fields.size(); ++i) {
        const Column& f = fields[i];
        if (target.keyField < 0 && !f.origin.isEmpty() && f.origin.compare(key, Qt::CaseInsensitive) == 0)
            target.keyField = int(i);
        target.columns.push_back(f.origin.isEmpty() ? QString() : quoteName(f.origin));
    }
    if (target.keyField < 0) return std::nullopt;
    return target;
}

const Target* Connection::derivedTarget(Statement& statement) {
    if (!statement.targetDerived) {
        statement.targetDerived = true;
        const Column* source = nullptr;
        bool oneTable = true;
        for (const Column& f : *statement.fields) {
            if (f.table.isEmpty()) continue;
            if (!source)
                source = &f;
            else if (f.table != source->table || f.schema != source->schema)
                oneTable = false;
        }
        if (source && oneTable) {
            Statement& keys =
                ownStatement(QStringLiteral("SELECT name, type FROM pragma_table_info(?1, ?2) WHERE pk > 0"));
            const Rows pk = select(keys, {Value(source->table), Value(source->schema)});
            if (pk.count() == 1 && pk.cells[1].toString().compare(u"INTEGER", Qt::CaseInsensitive) == 0) {
                Columns own;
                for (const Column& f : *statement.fields) {
                    Column c = f;
                    if (f.table != source->table) c.origin.clear();
                    own.push_back(std::move(c));
                }
                statement.target = targetFor(own, quoteName(source->schema) + u'.' + quoteName(source->table),
                                             pk.cells[0].toString());
            }
        }
    }
    return statement.target ? &*statement.target : nullptr;
}

std::shared_ptr<const QueryText> Connection::query(const QString& name) {
    const QString key = name.toLower();
    if (const auto it = queries_.constFind(key); it != queries_.constEnd()) return *it;
    const auto notFound = [&] {
        return RuntimeError(dao_error::NotInCollection,
                            QStringLiteral("Item '%1' not found in this collection.").arg(name));
    };
    if (!mainTableExists(QStringLiteral("_queries"))) throw notFound();
    Statement& s = ownStatement(
        QStringLiteral("SELECT name, sql, update_table, update_key FROM _queries WHERE name = ?1"));
    const Rows rows = select(s, {Value(name)});
    if (rows.count() == 0) throw notFound();
    const auto textOf = [&](int i) {
        return rows.cells[size_t(i)].isNull() ? QString() : rows.cells[size_t(i)].toString();
    };
    auto q = std::make_shared<const QueryText>(
        QueryText{textOf(0), translateSql(textOf(1)), textOf(2), textOf(3)});
    queries_.insert(key, q);
    return q;
}

void Connection::onUpdate(void* self, int, const char*, const char* table, long long) {
    // A change to the saved queries makes the texts read so far stale.
    if (std::strcmp(table, "_queries") == 0) static_cast<Connection*>(self)->queries_.clear();
}

bool Connection::mainTableExists(const QString& name) {
    Statement& s = ownStatement(QStringLiteral(
        "SELECT 1 FROM main.sqlite_master WHERE type IN ('table', 'view') AND name = ?1 COLLATE NOCASE"));
    return select(s, {Value(name)}).count() > 0;
}

void Connection::begin() {
    ensureLinks();
    exec(QStringLiteral("SAVEPOINT lk_transaction"));
    ++depth_;
}

void Connection::commit() {
    if (ended_) {
        const RuntimeError error = *ended_;
        leaveLevel();
        throw error;
    }
    // The files the commit writes, known before it: a refusal may end the transaction before it is told.
    committing_ = writtenSchemas();
    try {
        exec(QStringLiteral("RELEASE lk_transaction"));
        committing_.clear();
    } catch (...) {
        committing_.clear();
        // What cannot be stored is undone, so no half-ended transaction stays open for the next piece of
        // work to join; SQLite may have rolled it back already. The refusal goes on to the caller.
        if (!sqlite3_get_autocommit(db_))
            sqlite3_exec(db_, "ROLLBACK TO lk_transaction; RELEASE lk_transaction", nullptr, nullptr,
                         nullptr);
        leaveLevel();
        throw;
    }
    leaveLevel();
}

void Connection::rollback() {
    // A write that failed (a full disk, say) can make SQLite roll the whole transaction back itself: no
    // savepoint is left to go back to, and the failed write's error is the one to tell.
    if (!ended_ && db_ && !sqlite3_get_autocommit(db_)) {
        try {
            exec(QStringLiteral("ROLLBACK TO lk_transaction; RELEASE lk_transaction"));
        } catch (const RuntimeError& e) {
            // What could not be undone is not kept either: the whole transaction goes, and its other
            // levels fail as when SQLite ends it.
            sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
            if (!ended_) ended_ = e;
            leaveLevel();
            throw;
        }
    }
    leaveLevel();
}

void Connection::leaveLevel() {
    if (--depth_ == 0) ended_.reset();
}

} // namespace rt::detail
