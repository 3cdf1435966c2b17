#pragma once
#include <QString>
#include <QStringList>

#include <functional>

class QObject;

namespace kivra::db
{
class DataSet;
}

// The datasets of a stock movement slip (a purchase receipt, a sales shipment): its header, its lines
// and the quality check results of the current line.
namespace hareketfisi
{
struct Tanim {
    QString baslikSorgusu; // SELECT of the header, aliased H, up to its WHERE
    QString baslikTablosu;
    QString satirSorgusu; // SELECT of the lines, aliased G, up to its WHERE
    QString satirTablosu;
    QString bagAlani; // the lines' column naming the header
    QString kontrolTablosu;
    std::function<bool()> kabulVarsayilan; // a new line starts accepted ("KABUL")
};

struct Veriler {
    kivra::db::DataSet* baslik;
    kivra::db::DataSet* satir;
    kivra::db::DataSet* kontrol;
};

// A new line takes the header's date, direction, document number, warehouse and account, open and
// checked today. Unsaved lines (and check results) are saved before another slip (line) is shown.
Veriler kur(QObject* sahip, const Tanim& t);
// The quality results a line or a check row may take, the heaviest first.
QStringList kaliteSonuclari();
} // namespace hareketfisi
