#pragma once
#include "shell/KivraForm.h"

class IzgaraSayfasi;
class QLineEdit;
class QTreeWidget;
class QTreeWidgetItem;

// "Eğitim Kalifikasyon Matrisi Hazırlama": the organisation tree on the left, the qualifications the
// selected position requires on the right.
class TfrmEgitimKalifikasyonMaxHazirla : public KivraForm
{
    Q_OBJECT
public:
    static constexpr int FormKodu = 1080;
    enum Etiket { Unvan, UnvanSorumlu, Sorumlu };
    explicit TfrmEgitimKalifikasyonMaxHazirla(QWidget* parent = nullptr);

    kivra::db::DataSet* dtOrg;
    kivra::db::DataSet* dtMatris;
    QTreeWidget* agac;
    IzgaraSayfasi* matrisSayfasi;
    QLineEdit* edBul;

    // "Seçenekler": the node label, then the tree is built again.
    void etiketSec(Etiket etiket);
    Etiket etiket() const { return etiket_; }
    // The label of a position row under the current choice.
    QString dugumEtiketi(int orgRow) const;
    // Selects a position (as a click on its node does); false when it is not in the tree.
    bool pozisyonSec(int orgId);
    int seciliPozisyon() const { return secili_; }
    // "Bul": the next node whose label holds the text.
    bool bul(const QString& metin);
    // The "..." of a qualification: the areas window as picker.
    QString kalifikasyonSec();

protected:
    void gosterilirken() override;
    void kapanirken() override;

private:
    void agaciKur();
    Etiket etiket_ = Unvan;
    int secili_ = -1;
};
