#pragma once
#include "shell/KivraListeForm.h"

#include <QVector>

// A window over one of several small code tables, chosen by a list code in GirisModu. An edit list
// writes under its own form code's record guards; a pick list is read-only and a double click copies
// the row's code into the result fields, sets SecimOK and closes. Tables and columns come from the
// fixed list of the window, never from outside.
class QLabel;

class KodListesiPenceresi : public KivraListeForm
{
    Q_OBJECT
    Q_PROPERTY(int GirisKodu READ girisKodu)
    Q_PROPERTY(int SecimOK MEMBER SecimOK)
public:
    // The form code the window opens under, chosen by its entry fields (read by the opener).
    int girisKodu() const;
    struct Liste {
        int kod;
        const char* tablo;
        const char* anahtar; // key of the update table
        const char* sira;    // order of the rows
        const char* pencereBasligi;
        const char* kutuBasligi;
        QList<QPair<const char*, const char*>> sutunlar; // field, caption
        int formKodu;                 // edit lists: the code whose guards apply; 0 for pick lists
        const char* degerAlani;       // pick lists: field copied into SecilenDeger
        const char* kodAlani;         // pick lists: field copied into SecilenKod
        const char* uretec = nullptr; // generator of an ID key
    };

    KodListesiPenceresi(QVector<Liste> listeler, QWidget* parent = nullptr);

    // The list of a code; nullptr for a code the window does not know.
    const Liste* listeTanimi(int kod) const;

protected:
    void showEvent(QShowEvent* event) override;
    void gosterilirken() override;
    void kapanirken() override;
    void secimiAl() override;
    virtual void sonucYaz(const QString& deger, const QString& kod) = 0;
    bool islemeIzinVar(kivra::db::DataSet* dataSet, kivra::db::DataSet::Operation operation) override;

private:
    QVector<Liste> listeler_;
    const Liste* etkin_ = nullptr;
    QLabel* kutu_;
};
