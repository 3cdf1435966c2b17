/*
 * Keeps named secrets either in the desktop's keychain through QtKeychain or in a hash in memory.
 * Each keychain call builds a job on the stack, sets its key and hands it to calistir, which waits
 * for the end, so callers get a plain synchronous answer.
 */
#include "GizliDepo.h"

#include <QEventLoop>
#include <qt6keychain/keychain.h>

namespace kivra::security
{

namespace
{

// Runs a keychain job to its end; the jobs report through the event loop.
bool calistir(QKeychain::Job& job)
{
    // The job lives on the caller's stack and its error is read after it finishes, so it must not
    // delete itself.
    job.setAutoDelete(false);
    QEventLoop loop;
    bool bitti = false;
    QObject::connect(&job, &QKeychain::Job::finished, &loop, [&] {
        bitti = true;
        loop.quit();
    });
    job.start();
    // A job that finished inside start() has already called quit(), which does nothing before
    // exec(); waiting then would never end.
    if (!bitti) loop.exec(QEventLoop::ExcludeUserInputEvents);
    return job.error() == QKeychain::NoError;
}

} // namespace

KeychainDepo::KeychainDepo(QString servis) : servis_(std::move(servis)) {}

std::optional<QString> KeychainDepo::oku(const QString& anahtar)
{
    QKeychain::ReadPasswordJob job(servis_);
    job.setKey(anahtar);
    job.setInsecureFallback(false);
    if (!calistir(job)) return std::nullopt;
    return job.textData();
}

bool KeychainDepo::yaz(const QString& anahtar, const QString& deger)
{
    QKeychain::WritePasswordJob job(servis_);
    job.setKey(anahtar);
    job.setInsecureFallback(false);
    job.setTextData(deger);
    return calistir(job);
}

bool KeychainDepo::sil(const QString& anahtar)
{
    QKeychain::DeletePasswordJob job(servis_);
    job.setKey(anahtar);
    job.setInsecureFallback(false);
    // An entry that was not there counts as deleted.
    return calistir(job) || job.error() == QKeychain::EntryNotFound;
}

std::optional<QString> BellekDepo::oku(const QString& anahtar)
{
    if (ulasilamaz || !kayitlar.contains(anahtar)) return std::nullopt;
    return kayitlar.value(anahtar);
}

bool BellekDepo::yaz(const QString& anahtar, const QString& deger)
{
    if (ulasilamaz) return false;
    kayitlar.insert(anahtar, deger);
    return true;
}

bool BellekDepo::sil(const QString& anahtar)
{
    if (ulasilamaz) return false;
    kayitlar.remove(anahtar);
    return true;
}

} // namespace kivra::security
