#pragma once

namespace testdb
{

// Makes every write outside a unit of work fail the running test, naming the statement. The binaries
// the build lists start with it.
void birimDisiYazmaHatadir();

// For tests of the data layer itself, whose subject is a single write: while it lives, a write outside
// a unit is allowed.
class BirimDisiYazmaSerbest
{
public:
    BirimDisiYazmaSerbest();
    ~BirimDisiYazmaSerbest();
    BirimDisiYazmaSerbest(const BirimDisiYazmaSerbest&) = delete;
    BirimDisiYazmaSerbest& operator=(const BirimDisiYazmaSerbest&) = delete;
};

} // namespace testdb
