#pragma once
#include "production/rules/OngoruPlani.h"

#include <QStringList>
#include <QWidget>

class QComboBox;
class QGroupBox;
class QTableWidget;

// A pivot of weekly quantities: one row per row key, one column per week (ISO year and number) and the
// sums in the cells; "Aylık" keeps the weeks starting in a month, "Yıl" the weeks ending in a year.
class HaftalikMatris : public QWidget
{
    Q_OBJECT
public:
    struct Deger {
        QStringList satir; // the row's captions, one per row column
        QDate bas, bit;
        double miktar = 0;
    };
    HaftalikMatris(const QString& baslik, const QStringList& satirBasliklari, QWidget* parent = nullptr);

    void doldur(const QList<Deger>& degerler);
    QTableWidget* tablo() const { return tablo_; }
    QComboBox* aylik() const { return aylik_; }
    QComboBox* yil() const { return yil_; }
    // The sum shown for a row key and a week, empty when the cell is empty.
    QString hucre(const QStringList& satir, const kivra::uretim::HaftaAnahtari& hafta) const;

private:
    void yenidenCiz();
    QStringList satirBasliklari_;
    QList<Deger> degerler_;
    QGroupBox* kutu_;
    QTableWidget* tablo_;
    QComboBox* aylik_;
    QComboBox* yil_;
};
