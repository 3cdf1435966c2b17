#pragma once
#include "platform/db/Connection.h"

#include <QStringList>

// Builds a new company or configuration database from the creation scripts compiled into the program.
namespace VeritabaniOlusturucu
{

enum class Tur { Sirket, Config };

// The scripts of one kind of database, in the order they run (resource paths).
QStringList scriptler(Tur tur);
// Creates the database and runs its scripts. A local file is built under a temporary name and moved
// into place when complete. Returns the error text, empty on success.
QString olustur(const kivra::db::ConnectionSettings& ayarlar, Tur tur);
// True for a local file whose build never finished: empty (a crash before its first page was written), or
// left by an earlier version that was cut short while building the file in place.
bool yarimKalmis(const kivra::db::ConnectionSettings& ayarlar);
// Moves such a file out of the way so it can be built again: an empty one is removed ("-" is returned),
// anything else is kept under a new name, which is returned. Empty when it could not be moved.
QString kenaraAl(const QString& path);

} // namespace VeritabaniOlusturucu
