#pragma once
#include "shell/KivraListeForm.h"

// "Tedarikçi Listesi": the suppliers that list one item; a double click hands back the supplier.
class TfrmStokTedarikci : public KivraListeForm
{
    Q_OBJECT
    Q_PROPERTY(int SecimOK MEMBER SecimOK)
    Q_PROPERTY(QString StokKodu MEMBER StokKodu)
    Q_PROPERTY(QString TedarikciKodu MEMBER TedarikciKodu)
public:
    static constexpr int FormKodu = 10055;
    explicit TfrmStokTedarikci(QWidget* parent = nullptr);

    QString StokKodu;      // 30
    QString TedarikciKodu; // 40

    // Shows the suppliers of an item; the supplier the user chose (trimmed), empty when none was.
    static QString sec(const QString& stokKodu);

protected:
    void gosterilirken() override;
    void kapanirken() override;
    void secimiAl() override;
};
