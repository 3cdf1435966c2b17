#pragma once
#include <QList>
#include <QString>
#include <algorithm>
#include <functional>

class QWidget;
class TfrmYazilimParemetreleri;

// The pages of "Yazılım Parametreleri": each subsystem adds the pages of its own parameters when the
// program starts; the window builds them in their order with its binding helpers.
class YazilimParametreSayfalari
{
public:
    using Kurucu = std::function<QWidget*(TfrmYazilimParemetreleri&)>;
    struct Sayfa {
        int sira;
        QString baslik;
        Kurucu kur;
    };

    void ekle(int sira, const QString& baslik, Kurucu kur)
    {
        sayfalar_.append({sira, baslik, std::move(kur)});
        std::stable_sort(sayfalar_.begin(), sayfalar_.end(),
                         [](const Sayfa& a, const Sayfa& b) { return a.sira < b.sira; });
    }
    const QList<Sayfa>& sayfalar() const { return sayfalar_; }

private:
    QList<Sayfa> sayfalar_;
};
