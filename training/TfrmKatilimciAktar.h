#pragma once
#include "shell/KivraForm.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

// "Excel'den Veri Al...": participants of a request from a table file (.xlsx, .xls or CSV). The user
// names the sheet columns that hold the sicil number and the remark; every sicil number is checked,
// at most EnFazla rows are taken, and the rows not taken are listed with the reason.
class TfrmKatilimciAktar : public KivraForm
{
    Q_OBJECT
public:
    explicit TfrmKatilimciAktar(QWidget* parent = nullptr);

    // Inputs: the request and the cap on rows.
    int TalepID = 0;
    int EnFazla = 1000;
    // Result of the last import.
    int Eklenen = 0;

    QLineEdit* edDosya;
    QPushButton* btnDosya;
    QCheckBox* cbBaslik;
    QComboBox* cbSicilSutunu;
    QComboBox* cbAciklamaSutunu;
    QTableWidget* onizleme;
    QPushButton* btnAktar;
    QLabel* lblSonuc;
    QTableWidget* reddedilenler;

    // Reads a file into the preview; false (with the reason shown) when it cannot be read.
    bool dosyaYukle(const QString& yol);
    // Takes the rows into the request.
    bool aktar();

protected:
    void gosterilirken() override;
    void kapanirken() override;

private:
    QList<QStringList> satirlar_;
};
