// The prepared statements a connection keeps, against a real file.
#include "fixture.h"

#include <sqlite3.h>

namespace daotest {
namespace {

class Statements : public DaoTest {};

// A program that writes values into its SQL text prepares a new statement for each value: only those used
// last are kept, so a thousand values take no more memory than a hundred did, and what was given up is
// prepared again when it comes back, a recordset over it still writing its rows.
TEST_F(Statements, OnlyTheOnesUsedLastAreKept) {
    rt::Database db = ws().openDatabase(
        makeDb(QStringLiteral("values.db"), QStringLiteral("CREATE TABLE t (id INTEGER PRIMARY KEY, v TEXT); "
                                                           "INSERT INTO t VALUES (1, 'one'), (2, 'two');")));
    const auto select = [&db](int id) {
        return db.openSql(QStringLiteral("SELECT id, v FROM t WHERE id = %1").arg(id));
    };
    const auto selectEach = [&](int from, int to) {
        for (int id = from; id < to; ++id) select(id);
    };
    rt::Recordset first = select(1); // the file's pages read, and a recordset to write through later
    const sqlite3_int64 start = sqlite3_memory_used();
    selectEach(2, 102);
    const sqlite3_int64 hundred = sqlite3_memory_used() - start;
    selectEach(102, 1102);
    const sqlite3_int64 thousandMore = sqlite3_memory_used() - start - hundred;
    EXPECT_GT(hundred, 0);
    EXPECT_LT(thousandMore, hundred / 4) << hundred << " bytes for a hundred values";

    rt::Recordset again = select(2);
    EXPECT_EQ(rowsOf(again), "2|two");
    first.edit();
    first.setField("v", QStringLiteral("first"));
    first.update();
    EXPECT_EQ(db.openSql(QStringLiteral("SELECT v FROM t WHERE id = 1")).field(0).toString(), "first");
}

} // namespace
} // namespace daotest
