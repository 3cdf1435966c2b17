#pragma once
#include <QHash>
#include <QVariant>

namespace kivra::db
{
class DataSet;
}

namespace dokuman
{

// Shows the window registered under `ad` modally after writing its entry fields. False when this
// program has no such window.
bool pencereAc(const QString& ad, const QHash<QByteArray, QVariant>& alanlar);

// The content editor of a workflow format (0 to 7) in an editor mode on a record. False for any other
// format.
bool editoruAc(int format, int editorModu, int kayitId);

// The current row of an inbox of pending documents or revision requests: only the person of the
// pending step opens it, in the editor of its format and the given editor mode; with
// `videoDosyasiGerekir` a video opens only while its file is there. The list is read again after the
// editor closes.
void bekleyenSatiriAc(kivra::db::DataSet* liste, int editorModu, bool videoDosyasiGerekir);

} // namespace dokuman
