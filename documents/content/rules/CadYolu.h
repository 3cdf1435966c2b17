#pragma once
#include <QString>

// Where a technical drawing's file is: the path the document row holds (DOKUMANYOLU, 121 characters).
namespace icerik
{

constexpr int kCadYoluUzunlugu = 121;

// A chosen path is stored whole or not at all: false (with the reason) when it does not fit the column.
bool cadYoluSigar(const QString& yol, QString* hata);

// The file a stored path names: a full path as it is; a relative one inside the document folder, never
// outside it. Empty (with the reason) when the path leads out of the folder or there is no folder.
QString cadDosyasi(const QString& saklanan, const QString& dokumanKlasoru, QString* hata);

} // namespace icerik
