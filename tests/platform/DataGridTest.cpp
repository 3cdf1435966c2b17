/*
 * Runs filterMatches over a table of filters, values and expected results that covers matching
 * from the start, the % wildcard, Turkish case folding, the and/or operators and null for an empty
 * value.
 */
#include "platform/widgets/DataGrid.h"

#include <gtest/gtest.h>

using kivra::widgets::filterMatches;

TEST(DataGridFilter, MatchesFromTheStartWithWildcardsAndOperators)
{
    struct Case {
        const char* filter;
        const char* value;
        bool match;
    };
    const Case cases[] = {
        {"", "anything", true},     {"ab", "abc", true},
        {"bc", "abc", false},                                  // from the start of the value
        {"%bc", "abc", true},                                  // "%" matches anything
        {"a%c", "abxxc", true},     {"ist", "İSTANBUL", true}, // Turkish letters fold as Turkish
        {"ığ", "IĞDIR", true},      {"x or ab", "abc", true},
        {"a and %c", "abc", true},  {"a and %d", "abc", false},
        {"null", "", true},         {"null", "a", false},
        {"null or a", "abc", true}, {"a.c", "abc", false}, // no other pattern characters
    };
    // EXPECT_EQ lets the remaining rows run after a failure, and the printed filter and value tell
    // which row failed.
    for (const Case& c : cases)
        EXPECT_EQ(filterMatches(QString::fromUtf8(c.filter), QString::fromUtf8(c.value)), c.match)
            << c.filter << " / " << c.value;
}
