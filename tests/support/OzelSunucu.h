#pragma once
#include "platform/db/Connection.h"

#include <QString>
#include <memory>

// A private Firebird server for tests where several users matter: its own configuration folder, a free
// port on 127.0.0.1, its own security database and user with a password made for the run. Started on
// first use, stopped when the test binary ends (or dies).
class OzelSunucu
{
public:
    // The server of this test binary; nullptr (with the reason in `neden`) when the server package is
    // not installed or the server did not start.
    static OzelSunucu* ortak(QString* neden = nullptr);
    ~OzelSunucu();

    int port() const { return port_; }
    QString klasor() const { return klasor_; }
    // Settings that reach database file `ad` of the server's folder over TCP, as the fixture's user.
    kivra::db::ConnectionSettings ayarlar(const QString& ad) const;
    // A fresh company database for one test, in the server's folder; returns its local path.
    QString sirketKopyasi(const QString& ad, QString* hata);

private:
    OzelSunucu() = default;
    QString baslat();
    QString klasor_;
    QString parola_;
    int port_ = 0;
    int pid_ = 0;
};

// Puts the tests' shared server into `hedef`; a test skips where no server is installed and fails where
// one is installed but does not start.
#define OZEL_SUNUCU_AL(hedef)                                                                                \
    do {                                                                                                     \
        QString neden_;                                                                                      \
        hedef = OzelSunucu::ortak(&neden_);                                                                  \
        if (!hedef) {                                                                                        \
            if (neden_.contains(QLatin1String("kurulu değil"))) GTEST_SKIP() << neden_.toStdString();        \
            FAIL() << neden_.toStdString();                                                                  \
        }                                                                                                    \
    } while (0)
