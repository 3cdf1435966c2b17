#pragma once
#include "ReceteKitabi.h"

#include <QHash>

// The purchase and semi-finished requirement of a planning run: the open order quantities of the run
// unfolded through the recipe book into a tree, netted against stock level by level. Plain function;
// the database side is CalismaIhtiyaciDeposu.h.
namespace kivra::uretim
{

// A node of the run's tree, parents before their components. `id` numbers the nodes from 1, `ustId` is
// -1 at the top (level 0, one per starting quantity).
struct CalismaDugumu {
    int id = 0;
    int ustId = -1;
    QString stokKodu;
    int kademe = 0;
    KalemSinifi sinif = KalemSinifi::DisaridanAlinan;
    double miktar = 0;   // gross usage for the run, before any stock is counted
    double gereken = 0;  // needed for the orders: what the parent passes on times the usage factor
    double stok = 0;     // stock of the item still free when the node is reached
    double bekleyen = 0; // awaited from open purchases (shown, not netted)
    double ihtiyac = 0;  // to buy or make: gereken less free stock, never below 0
    double gecen = 0;    // passed on to the components (0 for a node without)
    bool altVar = false;
};

struct CalismaIhtiyaci {
    std::vector<Talep> baslangic; // the starting quantities kept (above 0), in order
    std::vector<CalismaDugumu> dugumler;
    std::vector<PatlatmaUyarisi> uyarilar;
};

// The tree of a run. Starting quantities not above 0 are skipped. Each item's stock is counted once
// across the whole run, in the order of the nodes: a node takes what is still free of it and needs the
// rest; a node with components passes its need on. Levels stop at kIhtiyacKademeSiniri.
CalismaIhtiyaci calismaIhtiyaci(const ReceteKitabi& kitap, const std::vector<Talep>& siparisler,
                                const QHash<QString, double>& stok, const QHash<QString, double>& bekleyen);

} // namespace kivra::uretim
