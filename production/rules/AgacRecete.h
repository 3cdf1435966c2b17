#pragma once
#include <QHash>
#include <QString>
#include <QVector>
#include <functional>

// Tree recipes: the cost roll-up of the price list over the nodes of every tree.
namespace kivra::uretim
{

// A node as the roll-up reads it; `ustId` 0 for a top node.
struct AgacDugumu {
    int id = 0;
    int ustId = 0;
    QString stokKodu;
    double miktar = 0;
    int tip = 0;
};

// Prices of an item: lowest and highest supplier price, labour cost of one piece.
struct AgacStokFiyati {
    double minFiyat = 0;
    double maxFiyat = 0;
    double iscilik = 0;
};

// What the price list shows of a node. A material (type 2) shows its usage quantity times its own prices;
// a product or semi-finished node its unit cost: the sum over its sub-nodes of usage quantity times their
// unit cost (a node without sub-nodes costs its own price). Labour is the item's own; the accumulated
// labour adds the sub-nodes' accumulated labour times their usage quantities.
struct AgacDugumMaliyeti {
    double minimum = 0;
    double maksimum = 0;
    double iscilik = 0;
    double birikimliIscilik = 0;
};

// Every node's figures, each computed once, sub-nodes before their parents. `fiyat` is asked once per
// stock code. A node caught in a loop of parents (never made by the database) gets nothing.
QHash<int, AgacDugumMaliyeti> agacMaliyetleri(const QVector<AgacDugumu>& dugumler,
                                              const std::function<AgacStokFiyati(const QString&)>& fiyat);

// The roll-up of the company's trees kept until something changes: figures are read and computed on the
// first question after a change.
class AgacMaliyetOnbellegi
{
public:
    explicit AgacMaliyetOnbellegi(QString baglanti) : baglanti_(std::move(baglanti)) {}
    // The node's figures (zero for an unknown node); false in *tamam when the database could not be read
    // (hata() says why; asked again only after the next change).
    AgacDugumMaliyeti maliyet(int dugumId, bool* tamam = nullptr);
    void gecersizKil() { gecerli_ = false; }
    bool gecerli() const { return gecerli_; }
    QString hata() const { return hata_; }

private:
    bool hesapla();
    QString baglanti_;
    bool gecerli_ = false;
    QString hata_;
    QHash<int, AgacDugumMaliyeti> sonuc_;
};

// Reads every node of the tree recipes, parents unknown to the table as top nodes.
bool agacDugumleriniOku(const QString& baglanti, QVector<AgacDugumu>& dugumler, QString* hata = nullptr);

} // namespace kivra::uretim
