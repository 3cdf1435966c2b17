/*
 * Hashes and checks passwords with libsodium, either directly or on a worker thread while a local
 * event loop keeps the calling thread responsive. The background versions run the same two
 * functions through arkaPlanda and return once the worker is done.
 */
#include "ParolaOzeti.h"

#include <QEventLoop>
#include <QMetaObject>
#include <sodium.h>
#include <thread>

namespace kivra::security
{

namespace
{

bool hazir()
{
    // The static makes sodium_init run once even when threads arrive together; a result of 1 means
    // it was already initialised and counts as ready.
    static const bool ok = sodium_init() >= 0;
    return ok;
}

} // namespace

QString parolaOzeti(const QString& parola)
{
    if (!hazir()) return {};
    const QByteArray plain = parola.toUtf8();
    char out[crypto_pwhash_STRBYTES];
    if (crypto_pwhash_str(out, plain.constData(), quint64(plain.size()), crypto_pwhash_OPSLIMIT_INTERACTIVE,
                          crypto_pwhash_MEMLIMIT_INTERACTIVE) != 0)
        return {};
    return QString::fromLatin1(out);
}

bool parolaDogrula(const QString& parola, const QString& ozet)
{
    if (!hazir() || ozet.isEmpty()) return false;
    const QByteArray stored = ozet.toLatin1();
    if (stored.size() >= crypto_pwhash_STRBYTES) return false;
    const QByteArray plain = parola.toUtf8();
    return crypto_pwhash_str_verify(stored.constData(), plain.constData(), quint64(plain.size())) == 0;
}

namespace
{

template <class T, class F> T arkaPlanda(F work)
{
    T result{};
    QEventLoop loop;
    std::thread worker([&] {
        result = work();
        // Queued, so that a worker finishing before exec() starts still ends the loop; a direct
        // quit() would be lost then.
        QMetaObject::invokeMethod(&loop, &QEventLoop::quit, Qt::QueuedConnection);
    });
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    worker.join();
    return result;
}

} // namespace

QString parolaOzetiArkaPlanda(const QString& parola)
{
    return arkaPlanda<QString>([parola] { return parolaOzeti(parola); });
}

bool parolaDogrulaArkaPlanda(const QString& parola, const QString& ozet)
{
    return arkaPlanda<bool>([parola, ozet] { return parolaDogrula(parola, ozet); });
}

} // namespace kivra::security
