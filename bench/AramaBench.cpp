// Times 10,000 mixed lookups on an embedded company database built from the real scripts.
#include "shell/Dmo.h"
#include "shell/rules/VeritabaniOlusturucu.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <cstdio>

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM",
            qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    QTemporaryDir dir;
    kivra::db::ConnectionSettings ayar;
    ayar.path = dir.path() + QStringLiteral("/SIRKET.FDB");
    const QString hata = VeritabaniOlusturucu::olustur(ayar, VeritabaniOlusturucu::Tur::Sirket);
    if (!hata.isEmpty()) {
        std::fprintf(stderr, "database could not be built: %s\n", qPrintable(hata));
        return 1;
    }
    TDmo dmo;
    dmo.pDataAyarlari = ayar;
    if (!dmo.pDataBaglan()) return 1;
    QSqlQuery q(dmo.pData());
    for (const char* s : {
             "INSERT INTO PERSONEL (DOGUMTARIHI, SICILNO, ADI, SOYADI, BASLAMATARIHI) VALUES ('1980-01-01', "
             "'S1', 'Ayşe', 'Yılmaz', "
             "'2020-01-01')",
             "INSERT INTO LOKASYON (LOKASYONKODU, LOKASYONTANIMI) VALUES ('IST', 'İstanbul')",
             "INSERT INTO STOKBIRIMLERI (BIRIM) VALUES ('AD')",
             "INSERT INTO STOKKART (STOKKODU, STOKCINSI, BIRIM, DEVIR) VALUES ('ST1', 'Vida', 'AD', 5)",
             "INSERT INTO STOKHAREKET (STOKKODU, DEPOKODU, GIRENMIKTAR) VALUES ('ST1', 'D01', 7)",
             "INSERT INTO DEPOTANIMLARI VALUES ('D01', 'Ana Depo')",
             "INSERT INTO CARIKART (HESAPKODU, UNVANI) VALUES ('C1', 'Acme')",
             "INSERT INTO BAKIMMAKINALARI (MAKINAKODU, MAKINATANIMI, URETIMPARABIRIMI) VALUES ('M1', 'Pres', "
             "'TL')",
             "INSERT INTO SURECTANIMLARI (SURECKODU, SURECTANIMI) VALUES ('SG1', 'Ana Süreçler')",
             "INSERT INTO DOFKOKTANIM VALUES ('K1', 'Eğitim')",
         })
        q.exec(QString::fromUtf8(s));

    constexpr int adet = 10000;
    int dolu = 0;
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < adet; ++i) {
        switch (i % 10) {
        case 0:
            dolu += !dmo.StokCinsi(QStringLiteral("ST1")).isEmpty();
            break;
        case 1:
            dolu += !dmo.AdSoyadi(QStringLiteral("S1")).Adi.isEmpty();
            break;
        case 2:
            dolu += !dmo.MusteriAdi(QStringLiteral("C1")).isEmpty();
            break;
        case 3:
            dolu += dmo.StokBakiye(QStringLiteral("ST1")) > 0;
            break;
        case 4:
            dolu += !dmo.DepoTanimi(QStringLiteral("D01")).isEmpty();
            break;
        case 5:
            dolu += !dmo.MakinaAdi(QStringLiteral("M1")).isEmpty();
            break;
        case 6:
            dolu += !dmo.Lokasyon(QStringLiteral("IST")).isEmpty();
            break;
        case 7:
            dolu += !dmo.SurecGrupTanimi(QStringLiteral("SG1")).isEmpty();
            break;
        case 8:
            dolu += !dmo.DOFKok(QStringLiteral("K1")).isEmpty();
            break;
        default:
            dolu += dmo.StokCinsi(QStringLiteral("YOK")).isEmpty();
            break;
        }
    }
    const double ms = timer.nsecsElapsed() / 1e6;
    std::printf("%d mixed lookups: %.1f ms, %.1f us per lookup (%d answered)\n", adet, ms, ms * 1000 / adet,
                dolu);
    return dolu == adet ? 0 : 1;
}
