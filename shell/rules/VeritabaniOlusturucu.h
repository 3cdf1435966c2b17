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
// True for a local file that a crashed first start left behind (empty), to be built again.
bool yarimKalmis(const QString& path);

} // namespace VeritabaniOlusturucu
