#pragma once
#include "shell/KivraForm.h"

class QDoubleSpinBox;
class QLineEdit;
class QPushButton;
class QToolButton;
namespace kivra::widgets
{
class CardBinding;
}

// "Eğitimi Plana Aktar...": the trainer (or, for an external training, the firm) of a plan of the
// request workflow, checked before anything is kept: a trainer who is one of the plan's trainees is
// refused, a trainer busy on the same day only warned about. The planner is stamped when it passes.
// Its records are guarded with the rights of the request window that opens it.
class TfrmEgitmenDegistir : public KivraForm
{
    Q_OBJECT
public:
    static constexpr int YetkiKodu = 200001;
    explicit TfrmEgitmenDegistir(QWidget* parent = nullptr);

    int PlanID = 0; // input: the EGITIMPLANII row

    kivra::db::DataSet* dtPlan;
    kivra::widgets::CardBinding* kart;
    QLineEdit* edEgitmen;
    QToolButton* btnEgitmenSec;
    QPushButton* btnSicilSec;
    QLineEdit* edFirma;
    QToolButton* btnFirmaSec;
    QDoubleSpinBox* edMaliyet;
    QPushButton* btnEgitmenPlani;
    QPushButton* btnAktar;

    // The controls of the dialog.
    QString egitmenSec();
    QString sicilSec();
    QString firmaSec();
    void egitmenPlani();
    // "Eğitimi Eğitim Planına Aktar...": true when the plan took the trainer.
    bool aktar();

protected:
    void gosterilirken() override;
    void kapanirken() override;
    void cikis() override;
    bool islemeIzinVar(kivra::db::DataSet* dataSet, kivra::db::DataSet::Operation operation) override;

private:
    void egitmenYaz(const QString& sicil);
    Yetki yetki_;
};
