#pragma once
#include "tests/support/TestDb.h"

// A company database with one known row behind every lookup. Tables whose scripts belong to the
// organisation pickers, the rights and the software parameters are created here when the scripts
// do not hold them yet.
class AramaTest : public DbTest
{
protected:
    void SetUp() override;
};
