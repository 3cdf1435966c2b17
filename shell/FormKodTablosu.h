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

    void ekle(int kod, const char* sinif, std::initializer_list<std::pair<const char*, int>> alanlar = {});
    const Kayit* bul(int kod) const;
    const std::map<int, Kayit>& kayitlar() const { return kayitlar_; }

private:
    std::map<int, Kayit> kayitlar_;
};
