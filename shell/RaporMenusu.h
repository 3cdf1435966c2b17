#pragma once
#include <QMenu>
#include <functional>
#include <optional>

namespace kivra::db
{
class DataSet;
}

// The report popup of a window: "Yazdır", "Rapor Tasarımı", "Rapor Seçimi", "Yeni Rapor Tanımlama".
// Its items follow the user's rights of the window's form code; "Yazdır" and "Rapor Tasarımı" run the
// layout chosen in the report list with the window's datasets.
class RaporMenusu : public QMenu
{
    Q_OBJECT
public:
    RaporMenusu(int formKodu, QWidget* parent,
                const QString& tasarimBasligi = QStringLiteral("Rapor Tasarımı"));

    // The window's datasets in slot order; with more than five, or with names, the sixteen-slot runner.
    void setVeriKumeleri(const QList<kivra::db::DataSet*>& veriler, const QStringList& adlar = {});
    // "Yazdır" prints only the rows `secim` names of a dataset (the rows its filtered grid shows; none
    // for all of them); the design sees every row.
    void setSatirSecimi(kivra::db::DataSet* veri, std::function<std::optional<QList<int>>()> secim)
    {
        secimVeri_ = veri;
        secim_ = std::move(secim);
    }
    // Without a chooser: runs the user's default (else the first) layout of the form code.
    void setDogrudan(bool dogrudan);
    const QList<kivra::db::DataSet*>& veriKumeleri() const { return veriler_; }
    int formKodu() const { return formKodu_; }
    // The code the report layouts are kept under, when it is not the rights' form code (a window opened
    // in several modes reads its rights under one code and keeps reports per mode).
    void setRaporKodu(int kod) { raporKodu_ = kod; }
    int raporKodu() const { return raporKodu_ ? raporKodu_ : formKodu_; }

    // Hangs the popup on a toolbar action so that pressing the button opens it.
    void baglan(QAction* action);
    // Enables the items by the user's rights (print, design, choose, design).
    void yetkileriUygula();

    QAction* yazdir() const { return actions().at(0); }
    QAction* tasarim() const { return actions().at(2); }
    QAction* secim() const { return actions().at(4); }
    QAction* yeniRapor() const { return actions().at(6); }

    void raporSecimi();
    void yeniRaporTanimlama();
    // "Yazdır" (mode 1) and "Rapor Tasarımı" (mode 2).
    void calistir(int mod);

private:
    int formKodu_;
    int raporKodu_ = 0;
    QList<kivra::db::DataSet*> veriler_;
    QStringList adlar_;
    bool dogrudan_ = false;
    kivra::db::DataSet* secimVeri_ = nullptr;
    std::function<std::optional<QList<int>>()> secim_;
};
