/*
 * Builds the three linked datasets of a movement slip from a Tanim: header, lines and check
 * results, each following the current row of the one above it. Another function reads the quality
 * results that can be chosen. The datasets are returned closed, and the object passed as sahip
 * owns them.
 */
#include "HareketFisi.h"

#include "platform/db/DataSet.h"
#include "platform/db/FbStatement.h"
#include "platform/db/TransactionScope.h"
#include "shell/Dmo.h"

using kivra::db::DataSet;

namespace hareketfisi
{
Veriler kur(QObject* sahip, const Tanim& t)
{
    const QString id = QStringLiteral("ID");
    auto* baslik = new DataSet(sahip);
    // The clause is appended directly, so both queries in Tanim must end in a space or line break.
    baslik->setSelectSql(t.baslikSorgusu + QStringLiteral("ORDER BY H.ID"));
    baslik->setRefreshSql(t.baslikSorgusu + QStringLiteral("WHERE H.ID = :ID"));
    baslik->setUpdateTable(t.baslikTablosu, {id});
    baslik->setGenerator(id, QStringLiteral("GEN_%1_ID").arg(t.baslikTablosu));

    auto* satir = new DataSet(sahip);
    // :ID means two things: here the header's ID, in the refresh query below the line's own ID.
    satir->setSelectSql(t.satirSorgusu + QStringLiteral("WHERE G.%1 = :ID ORDER BY G.ID").arg(t.bagAlani));
    satir->setRefreshSql(t.satirSorgusu + QStringLiteral("WHERE G.ID = :ID"));
    satir->setUpdateTable(t.satirTablosu, {id});
    satir->setGenerator(id, QStringLiteral("GEN_%1_ID").arg(t.satirTablosu));
    satir->setMaster(baslik, {{id, id}});
    // t is captured by value because the handler runs long after kur has returned.
    QObject::connect(satir, &DataSet::newRecord, sahip, [baslik, satir, t] {
        satir->setValue(t.bagAlani, baslik->value(QStringLiteral("ID")));
        for (const char* a : {"TARIH", "ISLEM", "EVRAKNO", "DEPOKODU"})
            satir->setValue(QLatin1String(a), baslik->value(QLatin1String(a)));
        satir->setValue(QStringLiteral("CARIKOD"), baslik->value(QStringLiteral("MUSTERIKODU")));
        satir->setValue(QStringLiteral("KAPATILDI"), 0);
        satir->setValue(QStringLiteral("KONTROLTARIHI"), Dmo->SunucuZamani().date());
        // An empty std::function throws when called, hence the test before the call. Without a
        // yes, SONUC is left unset.
        if (t.kabulVarsayilan && t.kabulVarsayilan())
            satir->setValue(QStringLiteral("SONUC"), QStringLiteral("KABUL"));
    });
    baslik->setBeforeMove([satir] { return !satir->isEditing() || kivra::db::postAlone(satir); });

    auto* kontrol = new DataSet(sahip);
    kontrol->setSelectSql(
        QStringLiteral(
            "SELECT K.*, T.KRITERTANIMI AS KONTROLTANIMI FROM %1 K LEFT JOIN GIRISKONTROLTANIMLARI T "
            "ON T.KRITERKODU = K.KONTROLKODU WHERE K.HAREKETID = :ID ORDER BY K.ID")
            .arg(t.kontrolTablosu));
    kontrol->setUpdateTable(t.kontrolTablosu, {id});
    kontrol->setMaster(satir, {{id, id}});
    satir->setBeforeMove([kontrol] { return !kontrol->isEditing() || kivra::db::postAlone(kontrol); });
    return {baslik, satir, kontrol};
}

QStringList kaliteSonuclari()
{
    QStringList sonuclar;
    kivra::db::FbStatement q(
        QStringLiteral("pData"),
        QStringLiteral("SELECT SONUC FROM KALITESONUCPARAMETRE ORDER BY AGIRLIK DESC, SONUC"),
        kivra::db::Access::ReadOnly);
    // Results of equal AGIRLIK arrive in alphabetical order, and padding is trimmed.
    q.fetchAll({}, [&](QVector<QVariant>&& v) { sonuclar << v.value(0).toString().trimmed(); });
    return sonuclar;
}
} // namespace hareketfisi
