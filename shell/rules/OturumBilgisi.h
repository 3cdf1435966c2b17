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

    // 1: a complaint opens the step-driven corrective-action window instead of the classic one.
    int AlternatifDOF = 0;
    // Quality results of goods received from a supplier and of shipments to a customer: when on, a new
    // line gets no result of its own and a line without one is refused.
    int GirisKaliteSonucu = 0;
    int SevkiyatKaliteSonucu = 0;

    // Fields that windows read but no operation sets: they stay zero or empty.
    QString CizimDosyaYolu;
    int YazdirmaFormati = 0;
    int SatinalmaHareketSecenek1 = 0;
    int SatinalmaHareketSecenek2 = 0;

    // Values the lookups leave behind, under the names of the procedure outputs they hold. The lookups
    // also return them; these copies hold the values of the last call.
    QString DT;       // department name (DepartmanSicil)
    QString SN;       // its responsible person (DepartmanSicil)
    QString SSICILNO; // process owner (SurecSorumlu)
    QString SADI;
    QString LokasyonTanimi;
    double DepoBakiye = 0;
    double DepoDevir = 0;
    double GMiktar = 0;
    double CMiktar = 0;
    double StokKalan = 0; // stock remainder of StokYeterli and StokYeterliDegisim
    double MINFIYAT = 0;
    double MAXFIYAT = 0;
    double NA = 0, BA = 0, DA = 0, NH = 0, BH = 0, DH = 0;
    int YariMamulDurum = 0;
    QString BIRIMII;
    double B2 = 0;
    QString ANATANIM;
    QString DETAYTANIM;
    double SATINALMAFIYATI = 0;
    QString SatinalmaParaBirimi;
    double SATISFIYATI = 0;
    double URETIMFIYATI = 0;
    QString SatisUretimParaBirimi; // shared by the sale and the production price
    QString BIRIM;                 // stock unit of the purchase and sale price lookups
    int Gun = 0;                   // days of a maintenance period
    QString Acikla;                // note of an order
};
