#pragma once
#include <QString>

namespace kivra::db
{

// Copies the engine's character-set module from its installed root into `folder`/intl (the engine loads
// it only from below the root it runs with).
bool copyEngineIntl(const QString& root, const QString& folder);

} // namespace kivra::db
