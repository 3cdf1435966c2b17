#pragma once
#include "KivraForm.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QTabWidget;
class QTableWidget;
class QToolBar;

// The visual style: skins of group boxes, page controls and grids and the toolbar style, each with a
// sample. "Tema Kayıt" keeps them in the setup ini; the main window applies them at its next start.
class TfrmStil : public KivraForm
{
    Q_OBJECT
public:
    static constexpr int FormKodu = 1844;
    explicit TfrmStil(QWidget* parent = nullptr);

    QComboBox* grupStil() const { return grup_; }
    QComboBox* sayfaStil() const { return sayfa_; }
    QComboBox* izgaraStil() const { return izgara_; }
    QComboBox* ustBarStil() const { return ustBar_; }
    QCheckBox* izgaraDefault() const { return default_; }
    QGroupBox* grupOrnegi() const { return grupOrnek_; }
    QTabWidget* sayfaOrnegi() const { return sayfaOrnek_; }
    QTableWidget* izgaraOrnegi() const { return izgaraOrnek_; }
    QToolBar* ustBarOrnegi() const { return ustBarOrnek_; }

    void TemaKayit();

protected:
    void gosterilirken() override;

private:
    QComboBox* grup_;
    QComboBox* sayfa_;
    QComboBox* izgara_;
    QComboBox* ustBar_;
    QCheckBox* default_;
    QGroupBox* grupOrnek_;
    QTabWidget* sayfaOrnek_;
    QTableWidget* izgaraOrnek_;
    QToolBar* ustBarOrnek_;
};
