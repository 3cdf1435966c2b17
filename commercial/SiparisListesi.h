#pragma once
#include "shell/KivraForm.h"

class QAction;
class QGroupBox;

// What the sales order lists share: the orders of a condition over the lines of the current order (or,
// after "Tüm Listeyi Aç", the lines of every order listed), with the computed columns of the order
// queries, "Ara ve Bul", export and the report menu over the orders and their lines. Nothing is written.
class SiparisListesi : public KivraForm
{
    Q_OBJECT
public:
    kivra::db::DataSet* dtSiparis;
    kivra::db::DataSet* dtSatir;
    kivra::widgets::DataGrid* siparisIzgarasi;
    kivra::widgets::DataGrid* satirIzgarasi;
    QGroupBox* siparisKutusu;
    // The orders over their lines (a window may move it into a tab).
    QWidget* listeAlani;

    // "Tüm Listeyi Aç" (every listed order's lines) and "Tüm Listeyi Kapat" (the current order's).
    void tumListe(bool ac);
    bool tumListeAcik() const { return tumListe_; }

protected:
    SiparisListesi(int formKodu, const char* ad, const char* baslik, QWidget* parent);
    // The orders shown (over S) and their lines shown (over L and S); parameters are set on both.
    void kosullar(const QString& siparis, const QString& satir);
    void parametre(const QString& ad, const QVariant& deger);
    // Adds "Tüm Listeyi Aç", "Tüm Listeyi Kapat" and the export button.
    void listeDugmeleri();
    void gosterilirken() override;
    void kapanirken() override;
    // A double click on an order or on a line.
    virtual void siparisSecildi() {}
    virtual void satirSecildi() {}
    // Opens the order window on the current order in `girisModu`, then reads the lists again.
    void siparisiAc(int girisModu);
    void yenidenOku();

private:
    void satirSorgusunuKur();
    QString siparisKosulu_;
    QString satirKosulu_;
    bool tumListe_ = false;
};
