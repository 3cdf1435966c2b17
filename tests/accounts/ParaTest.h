#pragma once
#include "CariTest.h"

#include "commercial/rules/TicariKurallari.h"

// Collections and payments written as the window writes them: a header and lines of one instrument.
class ParaTest : public CariTest
{
protected:
    struct Arac {
        int odemeAraci;
        const char* tablo;
        const char* kimlik;   // the ledger's source id column
        const char* kaynak;   // the ledger's KAYNAK
        const char* sutunlar; // the instrument's own columns
        const char* degerler;
    };
    static const std::vector<Arac>& araclar()
    {
        static const std::vector<Arac> a = {
            {1, "TICARINAKITHAREKET", "NAKITID", "Nakit Tahsilat", "EVRAKNO, PARABIRIMI", "'N-1', 'TL'"},
            {2, "TICARIBANKA", "BANKAID", "Banka Havale", "EVRAKNNO, PARAABIRIMI", "'N-1', 'TL'"},
            {3, "TICARICEK", "CEKID", "Cek Hareket",
             "EVRAKNNO, PARABIRIMI, VADE, CEKKESEN, BANKASUBE, MUSTERICEKI",
             "'N-1', 'TL', '2026-06-30', 'Kemal Usta', 'Ziraat-Merkez', 1"},
            {4, "TICARISENET", "SENETID", "Senet Hareket",
             "EVRAKNNO, PARABIRIMI, VADE, SENETHAZIRLAYAN, MUSTERISENETI",
             "'N-1', 'TL', '2026-06-30', 'Kemal Usta', 1"},
        };
        return a;
    }

    // A transaction header; returns its id.
    int fis(const QString& cari, int islem, int odemeAraci)
    {
        const int id = deger(QStringLiteral("SELECT GEN_ID(GEN_TICARI_ID, 1) FROM RDB$DATABASE")).toInt();
        QString hata;
        EXPECT_TRUE(
            yaz(QStringLiteral("INSERT INTO TICARI (ID, CARIKOD, TARIH, ISLEMKAYNAGI, ISLEM) VALUES (?, "
                               "?, '2026-03-02', ?, ?)"),
                {id, cari, ticari::islemKaynagi(odemeAraci), islem}, &hata))
            << hata.toStdString();
        return id;
    }

    // A line of the instrument under a header; returns its id (0 when refused, the reason in *hata).
    int satir(const Arac& a, int ticariId, double tutar, const QString& ek = {}, const QString& ekDeger = {},
              QString* hata = nullptr)
    {
        const QString tablo = QString::fromLatin1(a.tablo);
        const int id =
            deger(QStringLiteral("SELECT GEN_ID(GEN_%1_ID, 1) FROM RDB$DATABASE").arg(tablo)).toInt();
        const bool tamam = yaz(
            QStringLiteral(
                "INSERT INTO %1 (ID, TICARIID, TUTAR, TARIH, %2%3) VALUES (?, ?, ?, '2026-03-02', %4%5)")
                .arg(tablo, QString::fromLatin1(a.sutunlar), ek, QString::fromLatin1(a.degerler), ekDeger),
            {id, ticariId, tutar}, hata);
        return tamam ? id : 0;
    }

    // The ledger row of a line: "account|credit|debit|source|document|currency".
    QStringList defter(const Arac& a, int id)
    {
        return satirlar(QStringLiteral("SELECT CARIKOD, ALACAK, BORC, KAYNAK, EVRAKNO, PARABIRIMI FROM "
                                       "CARITICARIHAREKET WHERE %1 = %2")
                            .arg(QString::fromLatin1(a.kimlik))
                            .arg(id));
    }
};
