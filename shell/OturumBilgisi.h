#pragma once
#include <QString>
#include <QStringList>

// Rights of the user for one form code, as last read.
struct Yetki {
    int OK = 0;     // entry
    int P = 0;      // print
    int R = 0;      // report design
    int Y = 0;      // report selection
    int O = 0;      // read
    int EKLE = 0;   // insert
    int DUZELT = 0; // edit
    int SIL = 0;    // delete
};

// The login state of the running program, read and written by every window through the data module.
struct OturumBilgisi {
    QString KullaniciSicilNo;
    int SuperKullanici = 0;
    QString Adi;    // first name of the last name lookup
    QString Soyadi; // surname of the last name lookup
    int KapatmaIstegi = 0;

    // Hot keys: macro menu, calculator, unit converter, recently used.
    int MakroMenuTusu = 121;
    int HesapMakinasiTusu = 120;
    int BirimDonusumTusu = 119;
    int SonKullanilanTusu = 118;

    int YaziciAktif = 0;
    Yetki AktifYetki;

    QString BelgelerYolu;
    QString ProgramYolu;

    // Values of Norva.ini, under their key names.
    QString DataBaseName;
    QString DataPath;
    QString CONFIG;
    QString DEFAULTSIRKET;
    QString YEREL;
    QString UZAK;
    QString INTERNET;
    QString SONBAGLANTI;
    QString TEMA;
    QString RAPORPATH;
    QString BACKUPPATH;
    QString DOKUMANPATH;
    QString TEKNIKPATH;

    // Report running.
    QStringList RaporVeriAdlari;
    QString RaporDosyaYolu;
    int RaporTekKayit = 0;
    int RaporDosyaRaporu = 0;
    QString RaporKodu;
    QString RaporKlasoru;

    // The user's personal mail parameters.
    QString MailGonderen;
    QString MailHost;
    QString MailKullanici;
    int MailPort = 0;
    QString MailParola;
    QString MailSirketAdi;
    QString MailGonderenAdi;

    // Look of the windows.
    QString RenkSemasi;
    QString SayfaStilAdi;
    int IzgaraDefault = 0;

    // Fields that windows read but no operation sets: they stay zero or empty.
    QString CizimDosyaYolu;
    int YazdirmaFormati = 0;
    int SatinalmaHareketSecenek1 = 0;
    int SatinalmaHareketSecenek2 = 0;
};
