#include "TfrmServisGirisleri.h"

namespace
{
QVector<KodListesiPenceresi::Liste> listeler()
{
    const QList<QPair<const char*, const char*>> lokasyon{{"LOKASYONKODU", "Lokasyon Kodu"},
                                                          {"LOKASYONTANIMI", "Lokasyon Tanımı"},
                                                          {"SAPLOKASYONKODU", "SAP Lokasyon Kodu"},
                                                          {"LOKASYONACIKLAMA", "Lokasyon Açıklama"},
                                                          {"PASIF", "Pasif"}};
    KodListesiPenceresi::Liste duzenle{
        1,        "LOKASYON", "ID",    "LOKASYONKODU", "Lokasyon Tanımları", "Lokasyon Tanımları",
        lokasyon, 2512,       nullptr, nullptr,        "GEN_LOKASYON_ID"};
    return {
        duzenle,
        {11, "LOKASYON", "ID", "LOKASYONKODU", "Lokasyon Tanımları", "Lokasyon Tanımları", lokasyon, 0,
         nullptr, "LOKASYONKODU"},
        {8181,
         "PERSONELGOREVGRUP",
         "GOREVGRUPKODU",
         "GOREVGRUPKODU",
         "Personel Görev Grup Tanımları..",
         "Personel Görev Grup Tanımları...",
         {{"GOREVGRUPKODU", "Görev Grup Kodu"}, {"GOREVGRUPTANIMI", "Görev Grup Tanımı"}},
         0,
         nullptr,
         "GOREVGRUPKODU"},
        {8282,
         "ORGBOLUMTANIMLARI",
         "BOLUMKODU",
         "BOLUMKODU",
         "Organizasyon Bölüm Tanımları...",
         "Organizasyon Bölüm Tanımları...",
         {{"BOLUMKODU", "Bölüm Kodu"}, {"BOLUMTANIMI", "Bölüm Tanımı"}},
         0,
         nullptr,
         "BOLUMKODU"},
    };
}
} // namespace

TfrmServisGirisleri::TfrmServisGirisleri(QWidget* parent) : KodListesiPenceresi(listeler(), parent)
{
    setObjectName(QStringLiteral("frmServisGirisleri"));
}

void TfrmServisGirisleri::sonucYaz(const QString&, const QString& kod)
{
    SecilenKod = kod.left(30);
}
