#pragma once
#include "shell/KivraListeForm.h"

#include <array>

class QCheckBox;

// "Tetkik Genel Soru Bankası": the general question bank. GirisModu 1 maintains it (form code 1311);
// 2 is the transfer picker of the department question sets. A transfer hands back the row ids of the
// chosen questions (question numbers need not be unique), or, for "Filtrelenmiş Kayıtları Aktar...", the
// rows the filter leaves visible, which are kept when the window closes until the caller is done.
class TfrmTetkikGenelSorulari : public KivraListeForm
{
    Q_OBJECT
public:
    static constexpr int FormKodu = 1311;
    static constexpr int Bakim = 1;
    static constexpr int Aktarim = 2;
    static constexpr int EnFazla = 30;
    explicit TfrmTetkikGenelSorulari(QWidget* parent = nullptr);

    // Results (read only when SecimOK is 1).
    std::array<QString, EnFazla> Secilenler; // row ids
    int SonSecilen = -1;
    int AktarimTuru = 0; // 0 the selected rows, 1 the filtered rows

    QCheckBox* cokluSecim() const { return cbCoklu_; }
    void cokluSecilenleriAktar();
    void filtrelenmisleriAktar();
    // The ids of the rows the filter leaves visible, in the order shown.
    QList<int> filtreliSatirIdleri() const;
    // Ids in Secilenler.
    QList<int> secilenIdler() const;
    // The caller closes the rows kept for it.
    void satirlariBirak();

protected:
    void gosterilirken() override;
    void kapanirken() override;
    void secimiAl() override;

private:
    QList<int> gorunenIdler() const;
    QCheckBox* cbCoklu_;
    RaporMenusu* rapor_;
    QAction* aktar_;
    QAction* filtreli_;
    QList<int> filtreIdleri_; // the filtered rows of a transfer, kept when the window closes
};
