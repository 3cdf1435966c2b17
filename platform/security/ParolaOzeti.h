#pragma once
#include <QString>

namespace kivra::security
{

// Salted, slow password hashes (libsodium's Argon2id string format, salt and cost inside the text).
// Returns an empty string when hashing failed (out of memory).
QString parolaOzeti(const QString& parola);
// True when the typed password matches the stored hash; a value that is no hash never matches.
bool parolaDogrula(const QString& parola, const QString& ozet);

// The same, computed on a worker thread while the calling (window) thread keeps painting and serving
// timers; user input waits until the answer is there.
QString parolaOzetiArkaPlanda(const QString& parola);
bool parolaDogrulaArkaPlanda(const QString& parola, const QString& ozet);

} // namespace kivra::security
