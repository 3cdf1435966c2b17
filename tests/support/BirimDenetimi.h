#pragma once

namespace testdb
{

// Makes every write outside a unit of work fail the running test, naming the statement. Every test
// binary starts with it; a test that watches such writes itself puts it back when done.
void birimDisiYazmaHatadir();

} // namespace testdb
