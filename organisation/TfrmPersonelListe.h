#pragma once
#include "shell/KivraListeForm.h"

#include <array>

class QCheckBox;
class QPushButton;
class QWidget;

// "Personel Seçimi": the personnel picker of every window. Returns one person, or with CokluSecim = 1
// and "Çoklu Seçime İzin Ver" ticked, up to Kapasite sicil numbers in Secilenler.
class TfrmPersonelListe : public KivraListeForm
{
    Q_OBJECT
    // Read by windows of the shell, which reach this picker by name.
    Q_PROPERTY(QString SicilNo MEMBER SicilNo)
    Q_PROPERTY(QString Adi MEMBER Adi)
    Q_PROPERTY(QString Soyadi MEMBER Soyadi)
public:
    static constexpr int Kapasite = 100;
    explicit TfrmPersonelListe(QWidget* parent = nullptr);

    // Input: 1 offers the multi-selection for this showing.
    int CokluSecim = 0;
    // Results (read only when SecimOK is 1).
    QString Adi;     // 20
    QString Soyadi;  // 25
    QString SicilNo; // 15
    std::array<QString, Kapasite> Secilenler;
    int SonSecilen = -1;
    // "Çoklu Seçime İzin Ver": ticked after the showing when the result is a multi-selection.
    QCheckBox* CB1;
    // "Pasif Personelleri Listeye Dahil Et"
    QCheckBox* cbPasif;
    QPushButton* btnAktar;

    // "Çoklu Seçimi Aktar....": takes the selected rows in the order shown.
    void cokluSecimiAktar();

    // Picks one person and writes its sicil number into `sicilAlani` of the current row of `ds`, and
    // its name into ADI and SOYADI where the row has them. Returns the number; empty when the picker
    // was cancelled or the row could not be edited.
    static QString satiraSec(kivra::db::DataSet* ds, const QString& sicilAlani = QStringLiteral("SICILNO"));

protected:
    void gosterilirken() override;
    void kapanirken() override;
    void secimiAl() override;

private:
    void listeyiAc();
    void cokluSecimModu();
    int seciliSatirlariAl(bool mesajVer);

    QWidget* cokluPanel_;
};
