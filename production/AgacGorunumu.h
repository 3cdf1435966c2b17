#pragma once
#include "platform/widgets/BandedHeader.h"

#include <QList>

class QTreeView;
class QWidget;
namespace kivra::db
{
class DataTreeModel;
}

// The tree list of the tree-recipe windows: a tree over a dataset's ID/PARENTID rows under banded
// captions, opened out, following the dataset's current row both ways.
void agacGorunumuKur(QTreeView* agac, kivra::db::DataTreeModel* model,
                     const QList<kivra::widgets::BandedHeader::Band>& bantlar);
// Makes dataset row `satir` the tree's current one and scrolls to it.
void agacSatiriniGoster(QTreeView* agac, kivra::db::DataTreeModel* model, int satir);

// Prints the tree as it is shown (opened nodes, columns in their order), through the print preview.
void agacYazdir(QTreeView* agac, QWidget* parent, const QString& baslik);
// The page setup of the tree's printing.
void agacSayfaDuzeni(QWidget* parent);
