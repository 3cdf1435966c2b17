#pragma once
#include "shell/KivraListeForm.h"

class QGroupBox;

// A code list of production (operations, stops, scrap, cost codes): one grid over one table, edited
// row by row or picked from. It has no form code of its own: its writes are guarded by the rights of the
// window that opens it (the recipe window unless the opener says otherwise).
class UretimKodListesi : public KivraListeForm
{
    Q_OBJECT
public:
    // The code picked (read only when SecimOK is 1).
    QString Kod;
    // The opener's form code, whose rights guard the list's writes.
    void cagiranFormKodu(int kod) { cagiranKod_ = kod; }

protected:
    enum class Kip { Duzenle, GezginsizDuzenle, Sec, Kapali };
    struct Tanim {
        const char* ad;
        const char* baslik;
        const char* grupBasligi;
        const char* kodAlani;
        int kodGenisligi;
    };
    UretimKodListesi(const Tanim& tanim, QWidget* parent);
    // The table the list shows and its columns.
    void tablo(const QString& ad, const QList<QPair<QString, QString>>& sutunlar);
    // What the entry mode asks of the list.
    virtual Kip kip() const = 0;
    // Called on show before the list opens (a list over one of several tables chooses it here).
    virtual void tabloSec() {}

    void gosterilirken() override;
    void kapanirken() override;
    void secimiAl() override;
    bool islemeIzinVar(kivra::db::DataSet* dataSet, kivra::db::DataSet::Operation operation) override;

private:
    Tanim tanim_;
    kivra::widgets::DataNavigator* gezgin_;
    int cagiranKod_ = 1910;
    Yetki cagiranYetki_;
};
