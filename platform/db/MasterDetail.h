#pragma once

namespace kivra::db
{

class DataSet;

// The master a dataset follows (DataSet::setMaster), or nullptr.
DataSet* masterDataSet(const DataSet* detail);

} // namespace kivra::db
