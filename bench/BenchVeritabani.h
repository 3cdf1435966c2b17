#pragma once
#include "platform/db/FbStatement.h"
#include "shell/Dmo.h"
#include "shell/rules/VeritabaniOlusturucu.h"

#include <QElapsedTimer>
#include <cstdio>

// A new company database in `klasor`, opened by `dmo` as the program opens its own; false (and why, on
// stderr) when it cannot be built or opened.
inline bool benchVeritabani(TDmo& dmo, const QString& klasor)
{
    kivra::db::ConnectionSettings ayar;
    ayar.path = klasor + QStringLiteral("/SIRKET.FDB");
    const QString hata = VeritabaniOlusturucu::olustur(ayar, VeritabaniOlusturucu::Tur::Sirket);
    if (!hata.isEmpty()) {
        std::fprintf(stderr, "database could not be built: %s\n", qPrintable(hata));
        return false;
    }
    dmo.pDataAyarlari = ayar;
    return dmo.pDataBaglan();
}

// Milliseconds to fetch `enFazla` rows (all when 0) of a query; the rows go to *satir.
inline double sorguSuresi(const QString& sorgu, int enFazla, int* satir)
{
    kivra::db::FbStatement q(QStringLiteral("pData"), sorgu, kivra::db::Access::ReadOnly);
    int n = 0;
    QElapsedTimer t;
    t.start();
    q.fetchAll(
        {}, [&](QVector<QVariant>&&) { ++n; }, [&] { return enFazla == 0 || n < enFazla; });
    *satir = n;
    return t.nsecsElapsed() / 1e6;
}
