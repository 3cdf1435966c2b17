/*
 * Prepares the data and session that the account tests share and gives them short ways to write
 * and read rows. SetUp fills a few master records, logs P1 in and registers the windows, so a test
 * can open one straight away. yaz and stokHareketi write through the database layer, and satirlar
 * turns a query into text that can be compared with a literal list. Tests depend on the codes and
 * amounts seeded here, so changing one can change their expected numbers.
 */
#pragma once
#include "tests/support/TestDb.h"
#include "tests/support/TestIzgara.h"

#include "app/AltSistemler.h"
#include "platform/db/FbStatement.h"
#include "shell/AltSistemKaydi.h"

#include <QSqlQuery>
#include <QSqlRecord>

// Accounts C1 (lira, opening credit 100) and C2 (US dollar), an item S1, P1 logged in, every subsystem's
// windows.
class CariTest : public DbTest, protected TestIzgara
{
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        sql(QStringLiteral("INSERT INTO PERSONEL (DOGUMTARIHI, SICILNO, ADI, SOYADI, BASLAMATARIHI, DURUM) "
                           "VALUES ('1980-01-01', 'P1', 'Ayşe', 'Çelik', '2020-01-01', 0)"));
        sql(QStringLiteral("INSERT INTO CARIKART (HESAPKODU, UNVANI, PARABIRIMI, ALACAKDEVIR) VALUES ('C1', "
                           "'Acme Ltd.', 'TL', 100)"));
        sql(QStringLiteral(
            "INSERT INTO CARIKART (HESAPKODU, UNVANI, PARABIRIMI) VALUES ('C2', 'Beta A.Ş.', 'USD')"));
        sql(QStringLiteral("INSERT INTO STOKBIRIMLERI (BIRIM, BIRIMTANIMI) VALUES ('AD', 'Adet')"));
        sql(QStringLiteral("INSERT INTO DEPOTANIMLARI (DEPOKODU, DEPOTANIMI) VALUES ('D1', 'Ana Depo')"));
        // The rate is a fraction: 0.18 turns a sale of 200 into 236 with VAT.
        sql(QStringLiteral("INSERT INTO STOKKART (STOKKODU, STOKCINSI, BIRIM, SATISKDVORANI) VALUES ('S1', "
                           "'Vida', 'AD', 0.18)"));
        // A purchase order line (900) of C1 that receipt lines serve.
        sql(QStringLiteral("INSERT INTO TALEP (ID, TALEPTARIHI, SICILNO, TEDARIKCIKODU) VALUES (300, "
                           "'2026-01-01', 'P1', 'C1')"));
        sql(QStringLiteral(
            "INSERT INTO TALEPLER (ID, TALEPID, STOKKODU, BIRIM, MIKTAR, BIRIMFIYAT, PARABIRIMI) "
            "VALUES (900, 300, 'S1', 'AD', 100, 1, 'TL')"));
        dmo_->Oturum.KullaniciSicilNo = QStringLiteral("P1");
        // The registry gets dmo_'s own objects, so what the subsystems register is there before a
        // test body starts.
        AltSistemKaydi kayit{dmo_->formlar(), dmo_->FormKodlari, dmo_->Serit};
        altSistemleriKaydet(kayit);
    }

    // One write in a unit of work of its own, as a source window would post it.
    bool yaz(const QString& statement, const QVector<QVariant>& params = {}, QString* hata = nullptr)
    {
        // Reports failure through its result and hata without failing the test, so a caller can
        // also check that a write is refused.
        return kivra::db::execInUnit(QStringLiteral("pData"), statement, params, hata);
    }

    // A stock-ledger row, as the triggers of its source would post it; returns its id.
    int stokHareketi(const QVariant& musteri, const QString& islem, double fiyat, double miktar,
                     const QString& paraBirimi = QStringLiteral("TL"),
                     const QString& stok = QStringLiteral("S1"))
    {
        // The number is taken before the insert so it can be both stored and returned.
        const int id =
            deger(QStringLiteral("SELECT GEN_ID(GEN_STOKHAREKET_ID, 1) FROM RDB$DATABASE")).toInt();
        // Only G counts as incoming; any other value fills CIKANMIKTAR. The unused quantity stays
        // null, not zero.
        const bool giris = islem == QLatin1String("G");
        QString hata;
        EXPECT_TRUE(
            yaz(QStringLiteral("INSERT INTO STOKHAREKET (ID, STOKKODU, MUSTERIKODU, ISLEM, BIRIMFIYAT, "
                               "GIRENMIKTAR, CIKANMIKTAR, PARABIRIMI, TARIH, KAYNAK, EVRAKNO) VALUES "
                               "(?, ?, ?, ?, ?, ?, ?, ?, '2026-03-02', 'Satinalma', 'E-1')"),
                {id, stok, musteri, islem, fiyat, giris ? QVariant(miktar) : QVariant(),
                 giris ? QVariant() : QVariant(miktar), paraBirimi},
                &hata))
            << hata.toStdString();
        return id;
    }

    // Rows of a query, each row's columns joined with "|".
    QStringList satirlar(const QString& sorgu)
    {
        QSqlQuery q(dmo_->pData());
        QStringList sonuc;
        if (!q.exec(sorgu)) {
            // A broken query fails the test here; the empty list alone could pass where no rows
            // are expected.
            ADD_FAILURE() << sorgu.toStdString() << ": " << q.lastError().text().toStdString();
            return sonuc;
        }
        while (q.next()) {
            QStringList s;
            for (int i = 0; i < q.record().count(); ++i) {
                const QVariant v = q.value(i);
                // A null and an empty text both come out empty, and trimming drops the padding of
                // fixed-length columns. The values C1, null and 2 March 2026 become
                // C1||2026-03-02.
                if (q.isNull(i))
                    s << QString();
                else
                    s << (v.typeId() == QMetaType::QDate ? v.toDate().toString(Qt::ISODate)
                                                         : v.toString().trimmed());
            }
            sonuc << s.join(QLatin1Char('|'));
        }
        return sonuc;
    }
};
