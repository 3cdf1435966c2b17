#pragma once
#include "platform/db/Connection.h"

#include <QStringList>

// Builds a new company or configuration database from the creation scripts compiled into the program.
namespace VeritabaniOlusturucu
{

enum class Tur { Sirket, Config };

// The scripts of one kind of database, in the order they run (resource paths).
QStringList scriptler(Tur tur);
// Creates the database file and runs its scripts. Returns the error text, empty on success.
QString olustur(const kivra::db::ConnectionSettings& ayarlar, Tur tur);

} // namespace VeritabaniOlusturucu
