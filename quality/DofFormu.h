#pragma once
#include "quality/rules/DofKaynaklari.h"
#include "shell/KivraForm.h"

// What both corrective-action windows (the classic one and the workflow) share: form code 1200, the
// results a caller reads when the window closes, the inputs of the source modes (also properties, so a
// caller can set them on either window) and the action's datasets.
class DofFormu : public KivraForm
{
    Q_OBJECT
    Q_PROPERTY(int DOFID MEMBER DOFID)
    Q_PROPERTY(QString DOFRaporNo MEMBER DOFRaporNo)
    Q_PROPERTY(int KaydedildiOK MEMBER KaydedildiOK)
    Q_PROPERTY(int SilindiOK MEMBER SilindiOK)
    Q_PROPERTY(QString GirdiSicilNo MEMBER GirdiSicilNo)
    Q_PROPERTY(QString GirdiAcilan MEMBER GirdiAcilan)
    Q_PROPERTY(QString GirdiDepartman MEMBER GirdiDepartman)
    Q_PROPERTY(QString GirdiStokKodu MEMBER GirdiStokKodu)
    Q_PROPERTY(QString GirdiLokasyon MEMBER GirdiLokasyon)
    Q_PROPERTY(QString GirdiMusteri MEMBER GirdiMusteri)
    Q_PROPERTY(QString GirdiKok MEMBER GirdiKok)
    Q_PROPERTY(QString GirdiKaynak MEMBER GirdiKaynak)
    Q_PROPERTY(QString GirdiGenel MEMBER GirdiGenel)
    Q_PROPERTY(QString GirdiDetay MEMBER GirdiDetay)
    Q_PROPERTY(QString GirdiKapat MEMBER GirdiKapat)
public:
    static constexpr int FormKodu = 1200;
    explicit DofFormu(QWidget* parent) : KivraForm(FormKodu, parent) {}

    // Results, written when the window closes.
    int DOFID = 0;
    QString DOFRaporNo;
    int KaydedildiOK = 0;
    int SilindiOK = 0;
    // Inputs of the source modes, set by the caller.
    QString GirdiSicilNo;   // the detector (modes 4, 17)
    QString GirdiAcilan;    // the opened-to person (mode 4)
    QString GirdiDepartman; // mode 4
    QString GirdiStokKodu;  // mode 4
    QString GirdiLokasyon;  // modes 9, 17, 19, 20
    QString GirdiMusteri;   // modes 9, 17
    QString GirdiKok;       // root-cause code (mode 20)
    QString GirdiKaynak;    // source text (mode 20)
    QString GirdiGenel;     // general text
    QString GirdiDetay;     // detail text
    QString GirdiKapat;     // closing text (mode 9)

    kivra::db::DataSet* dtDOF = nullptr;
    kivra::db::DataSet* dtKisiler = nullptr;
    kivra::db::DataSet* dtEkler = nullptr;
    RaporMenusu* raporMenusu = nullptr;

protected:
    // The entry mode is one of the source modes.
    bool kaynakModu() const { return dof::kaynak(GirisModu) != nullptr; }
    dof::Girdiler girdiler() const
    {
        return {GirdiSicilNo, GirdiAcilan, GirdiDepartman, GirdiStokKodu, GirdiLokasyon, GirdiMusteri,
                GirdiKok,     GirdiKaynak, GirdiGenel,     GirdiDetay,    GirdiKapat};
    }
};
