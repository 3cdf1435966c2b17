/*
 * Prepares a small stock database for each test and offers helpers to add to it and read it back.
 * The writing helpers insert openings, transfers and transfer lines straight into the tables, past
 * the windows and their checks, while the balances come from the database's stored procedures. A
 * test can therefore set up stock in a few calls and compare it with what the database itself
 * works out. Transfers and their lines draw their ids from generators first, so a helper can
 * return the id for use in a later insert or locate.
 */
#pragma once
#include "tests/support/TestDb.h"

#include "app/AltSistemler.h"
#include "shell/AltSistemKaydi.h"

#include "platform/db/StoredProc.h"

#include <QSqlQuery>

// Units AD and KG, warehouses D1 and D2, items A1 and B1, account C1, every subsystem's windows and a
// super user (rights are not what these tests look at unless they say so).
class StokTest : public DbTest
{
protected:
    void SetUp() override
    {
        // Must come first, since sql() and dmo_ are used right below.
        DbTest::SetUp();
        for (const char* s :
             {"INSERT INTO STOKBIRIMLERI (BIRIM, BIRIMTANIMI) VALUES ('AD', 'Adet')",
              "INSERT INTO STOKBIRIMLERI (BIRIM, BIRIMTANIMI) VALUES ('KG', 'Kilogram')",
              "INSERT INTO DEPOTANIMLARI VALUES ('D1', 'Ana Depo')",
              "INSERT INTO DEPOTANIMLARI VALUES ('D2', 'Üretim Depo')",
              "INSERT INTO STOKKART (STOKKODU, STOKCINSI, BIRIM) VALUES ('A1', 'Vida M8', 'AD')",
              "INSERT INTO STOKKART (STOKKODU, STOKCINSI, BIRIM) VALUES ('B1', 'Somun M8', 'AD')",
              "INSERT INTO CARIKART (HESAPKODU, UNVANI) VALUES ('C1', 'Acme Ltd.')",
              "INSERT INTO PERSONEL (DOGUMTARIHI, SICILNO, ADI, SOYADI, BASLAMATARIHI, DURUM) VALUES "
              "('1980-01-01', 'P1', 'Ayşe', 'Çelik', '2020-01-01', 0)",
              // A purchase order line (900) of C1 that receipt lines serve.
              "INSERT INTO TALEP (ID, TALEPTARIHI, SICILNO, TEDARIKCIKODU) VALUES (300, '2026-01-01', 'P1', "
              "'C1')",
              "INSERT INTO TALEPLER (ID, TALEPID, STOKKODU, BIRIM, MIKTAR, BIRIMFIYAT, PARABIRIMI) VALUES "
              "(900, "
              "300, 'A1', 'AD', 100, 1, 'TL')"})
            sql(QString::fromUtf8(s));
        dmo_->Oturum.SuperKullanici = 1;
        // Tests ask formlar() for windows by class name, so the classes have to be registered
        // before a test body runs.
        AltSistemKaydi kayit{dmo_->formlar(), dmo_->FormKodlari, dmo_->Serit};
        altSistemleriKaydet(kayit);
    }

    double sayi(const QString& sorgu) { return deger(sorgu).toDouble(); }
    // One output of an executable procedure.
    double cikti(const char* yordam, const QStringList& girdiler, const QVariantList& degerler,
                 const char* cikis)
    {
        kivra::db::StoredProc p(QStringLiteral("pData"), QLatin1String(yordam), girdiler, true);
        // Names and values pair up by position. A value missing at the end is passed as an invalid
        // QVariant instead of reading past the list.
        for (int i = 0; i < girdiler.size(); ++i)
            p.setParam(girdiler[i], degerler.value(i));
        // EXPECT rather than ASSERT, since a function that returns a value cannot use ASSERT. A
        // failed call is reported and the output is still read.
        EXPECT_TRUE(p.exec()) << yordam << " " << p.lastError().toStdString();
        return p.out(QLatin1String(cikis)).toDouble();
    }
    double bakiye(const char* stok)
    {
        return cikti("SP_STOKBAKIYE", {"SK"}, {QLatin1String(stok)}, "BAKIYE");
    }
    double depoBakiye(const char* depo, const char* stok)
    {
        return cikti("PR_DEPOBAKIYE", {"DEP", "SK"}, {QLatin1String(depo), QLatin1String(stok)},
                     "DEPOBAKIYE");
    }
    // Ledger rows of one source kind and id column.
    int defterSatiri(const char* kaynak, const char* idAlani, int id)
    {
        // The column name changes from call to call and cannot be a bound parameter, so the query
        // is put together as text.
        return deger(QStringLiteral("SELECT COUNT(*) FROM STOKHAREKET WHERE KAYNAK = '%1' AND %2 = %3")
                         .arg(QString::fromUtf8(kaynak), QLatin1String(idAlani))
                         .arg(id))
            .toInt();
    }
    int yeniId(const char* uretec)
    {
        // GEN_ID moves the generator on by 1 and returns the new value; RDB$DATABASE has a single
        // row, so one value comes back. Each call uses up an id, even if no row follows.
        return deger(QStringLiteral("SELECT GEN_ID(%1, 1) FROM RDB$DATABASE").arg(QLatin1String(uretec)))
            .toInt();
    }
    // A transfer from `kaynak` to `hedef`; returns its id.
    int transfer(const char* kaynak, const char* hedef)
    {
        const int id = yeniId("GEN_STOKDEPOTRANSFER_ID");
        // %1 occurs twice, so the id also makes the slip number: id 12 gives F12.
        sql(QStringLiteral(
                "INSERT INTO STOKDEPOTRANSFER (ID, FISNO, TARIH, KAYNAKDEPO, HEDEFDEPO) VALUES (%1, 'F%1', "
                "'2026-01-10', '%2', '%3')")
                .arg(id)
                .arg(QLatin1String(kaynak), QLatin1String(hedef)));
        return id;
    }
    int transferSatiri(int transferId, const char* stok, double miktar)
    {
        const int id = yeniId("GEN_STOKDEPOLISTE_ID");
        // DEPOID takes the id of the transfer, not a warehouse code. The unit is fixed to AD,
        // which is the unit of both fixture items.
        sql(QStringLiteral(
                "INSERT INTO STOKDEPOLISTE (ID, DEPOID, STOKKODU, BIRIM, MIKTAR) VALUES (%1, %2, '%3', 'AD', "
                "%4)")
                .arg(id)
                .arg(transferId)
                .arg(QLatin1String(stok))
                .arg(miktar));
        return id;
    }
    void devir(const char* stok, const char* depo, double miktar)
    {
        // Dated nine days before the transfers that transfer() writes, so the opening stock
        // precedes them.
        sql(QStringLiteral(
                "INSERT INTO DEPODEVIR (STOKKODU, DEPO, DEVIRMIKTARI, TARIH) VALUES ('%1', '%2', %3, "
                "'2026-01-01')")
                .arg(QLatin1String(stok), QLatin1String(depo))
                .arg(miktar));
    }
};
