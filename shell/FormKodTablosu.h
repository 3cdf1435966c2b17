#pragma once
#include <QByteArray>
#include <QList>
#include <QString>
#include <initializer_list>
#include <map>
#include <utility>

// The table of form codes: which window a code opens and the entry fields written into it before
// it is shown. Each subsystem fills in its own codes from its registration function; the window
// is looked up by class name in the window registry when the code is opened.
//
// It is also the one list of the windows that the seeded form-code tree of a new database lacks: the
// build writes their rows from it (katalogBetigi) into the database's creation scripts.
//
//   t.ekle(2512, "TfrmLokasyon").katalog("Lokasyon Tanımları", 2510);
//   t.katalog(10045, "Rapor Listesi (Rapor Tanımlama)", 1880); // a window opened by name only
class FormKodTablosu
{
public:
    struct Alan {
        QByteArray ad; // public field of the window (a Qt property): GirisModu, KayitID, IslemKaynagi
        int deger = 0;
    };
    struct Kayit {
        int kod = 0;
        QString sinif;
        QList<Alan> alanlar; // written in this order
    };

    // A row of the form-code tree: the window's caption, in the section of a sibling window's code.
    struct KatalogSatiri {
        int kod = 0;
        QString bolum;
        int kardes = 0;
    };
    class Giris
    {
    public:
        Giris(FormKodTablosu& tablo, int kod) : tablo_(tablo), kod_(kod) {}
        // The code has no row in the seeded tree: a new database gets one.
        void katalog(const char* bolum, int kardes) { tablo_.katalog(kod_, bolum, kardes); }

    private:
        FormKodTablosu& tablo_;
        int kod_;
    };

    Giris ekle(int kod, const char* sinif, std::initializer_list<std::pair<const char*, int>> alanlar = {});
    void katalog(int kod, const char* bolum, int kardes);
    const Kayit* bul(int kod) const;
    const std::map<int, Kayit>& kayitlar() const { return kayitlar_; }
    const QList<KatalogSatiri>& katalogSatirlari() const { return katalog_; }
    // The creation script that adds the catalogue rows, in registration order.
    QString katalogBetigi() const;

private:
    std::map<int, Kayit> kayitlar_;
    QList<KatalogSatiri> katalog_;
};
