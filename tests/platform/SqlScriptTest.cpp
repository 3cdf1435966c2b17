/*
 * Runs small scripts through splitSqlScript and compares the returned list, statement by
 * statement, with the expected text. A statement comes back without its terminator, while a
 * semicolon inside a literal stays.
 */
#include "platform/db/SqlScript.h"

#include <gtest/gtest.h>

using kivra::db::splitSqlScript;

TEST(SqlScript, SplitsOnTerminatorsAndHonoursSetTerm)
{
    const QString script =
        QStringLiteral("-- comment ; not a statement\n"
                       "CREATE TABLE A (X VARCHAR(5) DEFAULT ';');\n"
                       "/* block; comment */\n"
                       "SET TERM ^ ;\n"
                       "CREATE TRIGGER T FOR A BEFORE INSERT AS BEGIN NEW.X = 'a;b'; END^\n"
                       "SET TERM ; ^\n"
                       "INSERT INTO A VALUES ('it''s;');\n"
                       "COMMIT WORK;\n"
                       "SET SQL DIALECT 3;\n");
    const QStringList s = splitSqlScript(script);
    // Four entries remain, because the two SET TERM lines, SET SQL DIALECT and the comments yield
    // none.
    ASSERT_EQ(s.size(), 4);
    EXPECT_EQ(s[0], QStringLiteral("CREATE TABLE A (X VARCHAR(5) DEFAULT ';')"));
    // The terminator is ^ at this point, so the semicolon after 'a;b' stays in the body.
    EXPECT_EQ(s[1], QStringLiteral("CREATE TRIGGER T FOR A BEFORE INSERT AS BEGIN NEW.X = 'a;b'; END"));
    EXPECT_EQ(s[2], QStringLiteral("INSERT INTO A VALUES ('it''s;')"));
    EXPECT_EQ(s[3], QStringLiteral("COMMIT"));
}

TEST(SqlScript, LastStatementWithoutTerminatorIsKept)
{
    EXPECT_EQ(splitSqlScript(QStringLiteral("SELECT 1 FROM RDB$DATABASE")),
              QStringList{QStringLiteral("SELECT 1 FROM RDB$DATABASE")});
}
