#pragma once
#include <QList>
#include <QPair>
#include <QString>

class QAction;
namespace kivra::db
{
class DataSet;
}

// "Ara ve Bul" of a card window: the filter dialog of the grids over the card's records (the columns
// given); the card moves to the first record that matches, or says that none does. `baslik` titles the
// filter dialog when given.
void kartAramasiBagla(QAction* dugme, kivra::db::DataSet* kayitlar,
                      const QList<QPair<QString, QString>>& sutunlar, const QString& baslik = {});
