#pragma once
#include <QSizeF>
#include <QString>
#include <QVariant>

// Rules of the organisation chart that are more than one statement: node labels, the node's shape
// and size from its row, inserting a section at its place among its siblings, moving a section under
// another one, and deleting one.
namespace org
{

// Label modes of the chart ("Seçenekler").
enum class EtiketModu {
    Unvan,
    UnvanSorumlu,
    Sorumlu,
    Birim,
    DepartmanAciklama,
    SicilBirim,
    PersonelDepartman
};

struct DugumMetni {
    QString name, sicilNo, adi, soyadi, birimTanimi, departmanAciklama;
    bool vekaleten = false;
};

// The text a node shows in a label mode (parts on separate lines, cut to the mode's width).
QString etiket(const DugumMetni& d, EtiketModu mod);

// Shape index of a shape name ("Dörtgen", "Eliptik Dörtgen", "Daire", "Baklava"), compared without
// regard to case; 0 for an empty or unknown name.
int sekilIndeksi(const QString& tip);
QString sekilAdi(int indeks);

// A stored width or height counts only above 50; otherwise the default.
QSizeF dugumBoyutu(const QVariant& genislik, const QVariant& yukseklik, const QSizeF& varsayilan);

struct Bolum {
    QString name, sicilNo, adi, soyadi, departmanKodu, gorevTanimNo, tip;
    int renk = 0xFFFFFF;
};

// Where a new section goes relative to the selected one.
enum class EklemeYeri { Once, SonAltBolum };

class OrgSema
{
public:
    explicit OrgSema(const QString& baglanti = QStringLiteral("pData")) : baglanti_(baglanti) {}

    // Inserts a section: with no selected node (0) as the last top node; otherwise before the selected
    // node among its siblings, or as the selected node's last child. Returns the new ID, 0 on failure.
    int bolumEkle(const Bolum& bolum, int seciliId, EklemeYeri yer);
    // Moves a section under another (0: to the top) as its last child. A section is never moved
    // under itself or its own sub-sections.
    bool tasi(int id, int yeniUstId);
    bool altBolumuVar(int id);
    // Yearly goals hung on the section (they are deleted with it).
    int yillikHedefSayisi(int id);
    // Deletes a section without sub-sections, and its yearly goals, in one transaction.
    bool sil(int id);
    // Renames a section; an empty title is refused.
    bool adiniDegistir(int id, const QString& ad);

    QString sonHata() const { return hata_; }

private:
    QString baglanti_;
    QString hata_;
};

} // namespace org
