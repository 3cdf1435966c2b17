#pragma once
#include <QDir>
#include <QStandardPaths>
#include <QString>

namespace kivra::widgets
{

// Where a file dialog opens: the folder asked for when it exists, else the user's documents folder (the
// home folder when there is none), never the program's working folder.
inline QString dialogFolder(const QString& preferred = {})
{
    if (!preferred.isEmpty() && QDir(preferred).exists()) return preferred;
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return documents.isEmpty() || !QDir(documents).exists() ? QDir::homePath() : documents;
}

} // namespace kivra::widgets
