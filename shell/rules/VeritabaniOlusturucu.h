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
// True for a database whose build never finished. A local file: empty (a crash before its first page was
// written), or left by an earlier version that was cut short while building the file in place. A
// database on a server (built in place, a server cannot rename files): without the mark a build sets as
// its last step, and still with synchronous writes off as every build starts.
bool yarimKalmis(const kivra::db::ConnectionSettings& ayarlar);
// The Turkish reason why a server could not create database `path`, from the server's own text.
QString sunucuHatasi(const QString& path, const QString& sunucuMetni);
// Moves such a file out of the way so it can be built again: an empty one is removed ("-" is returned),
// anything else is kept under a new name, which is returned. Empty when it could not be moved. A half-built
// database on a server is deleted ("-" is returned).
QString kenaraAl(const kivra::db::ConnectionSettings& ayarlar);

} // namespace VeritabaniOlusturucu
