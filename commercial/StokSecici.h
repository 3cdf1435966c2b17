#pragma once
#include "shell/KivraListeForm.h"

#include <array>

class QCheckBox;
class QPushButton;
class QWidget;

// What both stock pickers share: the item list read-only, positioned on a preset item; a double click
// hands back the row; with CokluSecim 1 and "Çoklu Seçime İzin Ver" ticked, "Çoklu Seçimi Aktar...."
// hands back up to 50 codes in Secilenler. A transfer with no row selected hands back nothing.
class StokSecici : public KivraListeForm
{
    Q_OBJECT
    Q_PROPERTY(int SecimOK MEMBER SecimOK)
    Q_PROPERTY(QString StokKodu MEMBER StokKodu)
    Q_PROPERTY(QString StokCinsi MEMBER StokCinsi)
    Q_PROPERTY(QString GrupKodu MEMBER GrupKodu)
    Q_PROPERTY(QString Birim MEMBER Birim)
    Q_PROPERTY(int CokluSecim MEMBER CokluSecim)
public:
    static constexpr int Kapasite = 50;

    // Input and result: the preset item to position on; the picked item.
    QString StokKodu; // 33
    int CokluSecim = 0;
    QString GrupKodu;          // 33
    QString StokCinsi;         // 66
    QString Birim, IIBirim;    // 11 each
    QString GecerliParaBirimi; // 6
    QString Marka;             // 20
    std::array<QString, Kapasite> Secilenler;
    int SonSecilen = -1;

    QCheckBox* cbCoklu;
    QPushButton* btnAktar;

    // "Çoklu Seçimi Aktar....".
    void cokluSecimiAktar();

protected:
    StokSecici(int formKodu, const QString& ad, const QString& select, QWidget* parent);
    void gosterilirken() override;
    void kapanirken() override;
    void secimiAl() override;

private:
    void cokluSecimModu();
    QWidget* cokluPanel_;
};
