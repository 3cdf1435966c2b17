#pragma once
#include <QDate>
#include <QString>

namespace kivra::db
{
class DataSet;
}

// One numbering definition of OTOMATIKSAYILANDIRMA.
struct OtomatikTanim {
    int BOYUT = 0;
    qint64 SONNO = 0;
    int PREI = 0;
    int PREII = 0;
    int YIL = 0;
    int AY = 0;
    int GUN = 0;
    int TERS = 0;
    QString PREFIXI;
    QString PREFIXII;
    QString PREFIXIAYRAC;
    QString PREFIXIIAYRAC;
    QString YILAYRAC;
    QString AYAYRAC;
    QString GUNAYRAC;

    // The definition held by a row of a dataset over OTOMATIKSAYILANDIRMA.
    static OtomatikTanim oku(const kivra::db::DataSet& dataSet, int row);
    // The running number `sira` as a number of this series on a date. Mirrors SP_OTOMATIKNO_BICIM,
    // which builds the numbers the database gives.
    QString bicimle(qint64 sira, const QDate& tarih) const;
};

// The number in decimal, padded on the left with "0" to the width, never cut; width 0 gives "".
QString sifirDoldur(int genislik, qint64 sayi);
