#pragma once

namespace testdb
{

// Makes every write outside a unit of work fail the running test, naming the statement. Every test
// binary starts with it; a test that watches such writes itself puts it back when done.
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
