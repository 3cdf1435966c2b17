#pragma once
#include "quality/rules/KodListeleri.h"
#include "shell/KivraListeForm.h"

// A window over one of several small code tables, chosen by a list code in GirisModu from the registry
// of list codes. An edit list writes under its own form code's record guards; a pick list is read-only
// and a double click copies the row's fields whole into the result fields, sets SecimOK and closes.
class QLabel;

class KodListesiPenceresi : public KivraListeForm
{
    Q_OBJECT
    Q_PROPERTY(int GirisKodu READ girisKodu)
    Q_PROPERTY(int SecimOK MEMBER SecimOK)
    Q_PROPERTY(QString SecilenKod MEMBER SecilenKod)
public:
    // The form code the window opens under, chosen by its entry fields (read by the opener).
    int girisKodu() const;
    // The window shows the lists the registry names for `pencere`.
    KodListesiPenceresi(const char* pencere, QWidget* parent = nullptr);

    // The list of a code; nullptr for a code the window does not know.
    const KodListesi* listeTanimi(int kod) const;

    QString SecilenKod; // the picked code, whole

protected:
    void showEvent(QShowEvent* event) override;
    void gosterilirken() override;
    void kapanirken() override;
    void secimiAl() override;
    // Writes the picked fields the list names (the code into SecilenKod); the others keep what they held.
    virtual void sonucYaz(const QString& deger, const QString& kod);
    bool islemeIzinVar(kivra::db::DataSet* dataSet, kivra::db::DataSet::Operation operation) override;

private:
    QString pencere_;
    const KodListesi* etkin_ = nullptr;
    QLabel* kutu_;
};
