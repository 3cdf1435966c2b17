#include "WorkflowKayit.h"

#include "shell/AltSistemKaydi.h"

void isAkisiKaydet(AltSistemKaydi& k)
{
    auto& s = k.serit;
    s.grup(QStringLiteral("Dokuman"), QStringLiteral("rDokumanYonetimi"), QStringLiteral("Dokuman Yönetimi"),
           10)
        .altMenu(QStringLiteral("mDokumanYonetimi"), QStringLiteral("Dokuman Yönetimi"), 10)
        .superKullaniciKapali()
        .dugme(QStringLiteral("Yeni Dokuman"), 1100, 1100)
        .dugme(QStringLiteral("Dokuman Listesi"), 1110, 1110)
        .dugme(QStringLiteral("Dokuman Dağıtım Listesi"), 1150, 1150)
        .dugme(QStringLiteral("Dokuman Revizyon Takipleri"), 1180, 1180)
        .dugme(QStringLiteral("İlave (Dış) Dokuman Listesi"), 1170, 1170)
        .dugme(QStringLiteral("Kalite Kayıtları Listesi"), 1190, 1190)
        .dugme(QStringLiteral("Dokuman Tipleri"), 1130, 1130)
        .dugme(QStringLiteral("Dokuman Grupları"), 1120, 1120)
        .dugme(QStringLiteral("Dokuman Düzenleme"), 1111, 1111)
        .dugme(QStringLiteral("Dokuman Bilgilendirme Matrisi"), 1173, 1173);
    s.grup(QStringLiteral("Dokuman"), QStringLiteral("rDokumanYonetimi"), QStringLiteral("Dokuman Yönetimi"),
           10)
        .altMenu(QStringLiteral("mKaliteKayitlari"), QStringLiteral("Kalite Kayıtları"), 20)
        .kontrol(SeritAltMenusu::Kontrol::Yok)
        .pencere(QStringLiteral("Yeni Kalite Kaydı"), QStringLiteral("TfrmKaliteKaydiTanimlama"))
        .bos(QStringLiteral("Kalite Kayıtları Listesi"));
}
