#pragma once
#include <functional>

namespace kivra::db
{

class DataSet;

// Lets a long list show its progress while DataSet::open() fetches it: `hook` is asked every `every`
// rows with the number fetched so far; false stops the fetch, and the rows fetched by then are the
// dataset's rows. An empty hook removes it. The hook goes with the dataset.
void setFetchProgress(DataSet* dataSet, std::function<bool(int rows)> hook, int every = 100);

} // namespace kivra::db
