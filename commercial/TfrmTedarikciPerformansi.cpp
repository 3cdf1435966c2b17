/*
 * Scores purchase order lines by what arrived for them and when. The database sums the receipts
 * per line, and hesapla turns each row into a set of scores in satirlar_, which runs parallel to
 * the rows of the list. The calculated grid columns read that vector by row number, so both have
 * to be filled from the same query result. Showing the form sets the date parameters and
 * calculates; closing it drops the rows and the scores together.
 */
#include "TfrmTedarikciPerformansi.h"

#include "platform/db/DataSetModel.h"
#include "platform/widgets/DataGrid.h"
#include "shell/Dmo.h"

#include <QStandardPaths>

namespace
{
// What came in for each line: receipts add and returns take off; the last arrival; what came by the
// deadline; the number of receipt lines, how many of their results have a weight, and the weights' sum.
const QString kPerformansListesi = QStringLiteral(
    "SELECT L.ID, L.CARIKOD, C.UNVANI AS UNVAN, L.STOKKODU, S.STOKCINSI, L.GRUPKODU, L.BIRIM, L.MIKTAR, "
    "L.TALEPTARIHI, L.TERMINTARIHI, L.EMIRNO, COALESCE(G.TOPLAM, 0) AS TOPLAMGELEN, G.SONGELIS AS "
    "SONGELISTARIHI, "
    "COALESCE(G.TERMINE, 0) AS GELENMIKTAR, COALESCE(G.SAYI, 0) AS GELENSAYI, COALESCE(G.BILINEN, 0) AS "
    "BILINEN, "
    "G.AGIRLIK FROM TALEPLER L LEFT JOIN CARIKART C ON C.HESAPKODU = L.CARIKOD "
    "LEFT JOIN STOKKART S ON S.STOKKODU = L.STOKKODU "
    "LEFT JOIN (SELECT R.SATINALINANID, SUM(IIF(R.ISLEM = 'C', -R.MIKTAR, R.MIKTAR)) AS TOPLAM, "
    "MAX(IIF(R.ISLEM = 'C', NULL, R.TARIH)) AS SONGELIS, SUM(IIF(R.TARIH <= T.TERMINTARIHI, IIF(R.ISLEM = "
    "'C', "
    "-R.MIKTAR, R.MIKTAR), 0)) AS TERMINE, COUNT(*) AS SAYI, COUNT(K.SONUC) AS BILINEN, SUM(K.AGIRLIK) AS "
    "AGIRLIK "
    "FROM TALEPGELENLER R JOIN TALEPLER T ON T.ID = R.SATINALINANID LEFT JOIN KALITESONUCPARAMETRE K ON "
    "K.SONUC = R.SONUC GROUP BY R.SATINALINANID) G ON G.SATINALINANID = L.ID "
    "WHERE COALESCE(L.TERMINTARIHI, L.TALEPTARIHI) BETWEEN :BASLAMA AND :BITIS ORDER BY L.ID");
} // namespace

TfrmTedarikciPerformansi::TfrmTedarikciPerformansi(QWidget* parent) : KivraListeForm(FormKodu, parent)
{
    setObjectName(QStringLiteral("frmTedarikciPerformansi"));
    setWindowTitle(QStringLiteral("*Tedarikçi Performansı"));
    araVeBulEkle();
    excelEkle();
    yaziciEkle(false);
    liste()->setSelectSql(kPerformansListesi);
    auto* model = izgara()->dataModel();
    // A column keeps a getter, not a value: each time the grid asks, the row is looked up in
    // satirlar_. The range check is needed because the list can already be open while satirlar_ is
    // still empty; such a cell stays blank.
    auto sutun = [this, model](const char* ad, std::function<QVariant(const Satir&)> deger) {
        model->setCalculatedField(QLatin1String(ad), [this, deger](int row) -> QVariant {
            return row >= 0 && row < satirlar_.size() ? deger(satirlar_[row]) : QVariant();
        });
    };
    sutun("GECIKENGUN", [](const Satir& s) { return s.gecikenGun; });
    sutun("MIKTARPERFORMANSI", [](const Satir& s) { return s.miktar; });
    sutun("GECIKMEPERFORMANSI", [](const Satir& s) { return s.gecikme; });
    sutun("TERMINPERFORMANSI", [](const Satir& s) { return s.termin; });
    // An unset quality score gives a blank cell, which keeps "not known" apart from a real score
    // of 0.
    sutun("KALITEPERFORMANSI", [](const Satir& s) { return s.kalite ? QVariant(*s.kalite) : QVariant(); });
    sutun("ORTALAMAPERFORMANS", [](const Satir& s) { return s.ortalama; });
    izgara()->setColumns({{QStringLiteral("CARIKOD"), QStringLiteral("Cari Kod")},
                          {QStringLiteral("UNVAN"), QStringLiteral("Ünvan")},
                          {QStringLiteral("EMIRNO"), QStringLiteral("Emir No")},
                          {QStringLiteral("STOKKODU"), QStringLiteral("Stok Kodu")},
                          {QStringLiteral("STOKCINSI"), QStringLiteral("Stok Cinsi")},
                          {QStringLiteral("MIKTAR"), QStringLiteral("Miktar")},
                          {QStringLiteral("BIRIM"), QStringLiteral("Birim")},
                          {QStringLiteral("TALEPTARIHI"), QStringLiteral("Talep Tarihi")},
                          {QStringLiteral("TERMINTARIHI"), QStringLiteral("Termin Tarihi")},
                          {QStringLiteral("TOPLAMGELEN"), QStringLiteral("Toplam Gelen Miktar")},
                          {QStringLiteral("SONGELISTARIHI"), QStringLiteral("Son Geliş  Tarihi")},
                          {QStringLiteral("GELENMIKTAR"), QStringLiteral("Ter. Tar.  Kadar Gelen Miktar")},
                          {QStringLiteral("GECIKENGUN"), QStringLiteral("Geç Gün")},
                          {QStringLiteral("MIKTARPERFORMANSI"), QStringLiteral("Miktar Per. (%)")},
                          {QStringLiteral("GECIKMEPERFORMANSI"), QStringLiteral("Gec. Per. (%)")},
                          {QStringLiteral("TERMINPERFORMANSI"), QStringLiteral("Termin Per. (%)")},
                          {QStringLiteral("KALITEPERFORMANSI"), QStringLiteral("Kalite Per. %")},
                          {QStringLiteral("ORTALAMAPERFORMANS"), QStringLiteral("Ort. Per. %")}});
    izgara()->setLayoutKey(QStringLiteral("TedarikciPerformansi"));
    seciciModu(false);
    // The rows join several tables with grouped sums and are for viewing only, so the dataset is
    // locked as well as the grid.
    TDmo::SaltOkunur(liste());
    izgara()->setEditable(false);
    izgara()->setSelectionBehavior(QAbstractItemView::SelectRows);
    resize(1300, 640);
}

QString TfrmTedarikciPerformansi::iniYolu()
{
    // Qt only names this folder; it need not exist yet.
    return QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation) +
           QStringLiteral("/TedarikPerformans.INI");
}

void TfrmTedarikciPerformansi::gosterilirken()
{
    // BETWEEN with a NULL bound matches no row, so a missing date is replaced by one far in the
    // past or future. Both ends are inclusive, and a line without TERMINTARIHI is placed by its
    // TALEPTARIHI.
    liste()->setParam(QStringLiteral("BASLAMA"), Baslama.isValid() ? Baslama : QDate(1900, 1, 1));
    liste()->setParam(QStringLiteral("BITIS"), Bitis.isValid() ? Bitis : QDate(2999, 12, 31));
    hesapla();
}

void TfrmTedarikciPerformansi::kapanirken()
{
    liste()->close();
    satirlar_.clear();
}

void TfrmTedarikciPerformansi::hesapla()
{
    // The settings are read each time the list is shown.
    const satinalma::PerformansAyarlari a =
        satinalma::performansAyarlari(liste()->connectionName(), iniYolu());
    // Emptied before the query runs, so that a failed open cannot leave the scores of an earlier
    // range behind.
    satirlar_.clear();
    if (!liste()->open()) return;
    auto* d = liste();
    const int cMiktar = d->fieldIndex(QStringLiteral("MIKTAR")),
              cTermin = d->fieldIndex(QStringLiteral("TERMINTARIHI")),
              cSon = d->fieldIndex(QStringLiteral("SONGELISTARIHI")),
              cGelen = d->fieldIndex(QStringLiteral("GELENMIKTAR")),
              cSayi = d->fieldIndex(QStringLiteral("GELENSAYI")),
              cBilinen = d->fieldIndex(QStringLiteral("BILINEN")),
              cAgirlik = d->fieldIndex(QStringLiteral("AGIRLIK"));
    // The best weight of a result, for the quality score.
    double enYuksek = 0;
    {
        // With no weights in the table the maximum stays 0, and the test below then leaves quality
        // unset instead of dividing by zero.
        kivra::db::DataSet k;
        k.setSelectSql(QStringLiteral("SELECT MAX(AGIRLIK) AS EN FROM KALITESONUCPARAMETRE"));
        if (k.open() && !k.isEmpty()) enYuksek = k.value(QStringLiteral("EN")).toDouble();
    }
    satirlar_.resize(d->rowCount());
    for (int r = 0; r < d->rowCount(); ++r) {
        Satir& s = satirlar_[r];
        // m is the ordered quantity and g the net quantity that came by the deadline. With 100
        // ordered, 80 in time and 20 a week later, g is 80: the late part does not raise the
        // scores that use g.
        const double m = d->value(r, cMiktar).toDouble();
        const double g = d->value(r, cGelen).toDouble();
        s.gecikenGun = satinalma::gecikenGun(d->value(r, cTermin).toDate(), d->value(r, cSon).toDate());
        s.miktar = satinalma::miktarPerformansi(m, g, a.miktarSapma);
        // Works on the delay stored two lines earlier, so that one has to be calculated first.
        s.gecikme = satinalma::gecikmePerformansi(s.gecikenGun, a.minGun, a.maxGun);
        s.termin = satinalma::terminPerformansi(m, g);
        const int sayi = d->value(r, cSayi).toInt();
        // Quality has three outcomes. A line with no receipts scores 0. If the result of each
        // receipt line is found in the weight table, the score is the weight sum against the best
        // possible sum: weights 10 and 5 with a best weight of 10 give 15 / (2 * 10) * 100 = 75.
        // If even one result is not found, the score stays unset, since the sum would be
        // incomplete.
        if (sayi == 0)
            s.kalite = 0;
        else if (d->value(r, cBilinen).toInt() == sayi && enYuksek > 0)
            s.kalite = d->value(r, cAgirlik).toDouble() / (sayi * enYuksek) * 100;
        // Comes last because it combines the four scores above; quality is passed as an optional,
        // so an unset one can be told from 0.
        s.ortalama = satinalma::ortalamaPerformans(a, s.termin, s.miktar, s.gecikme, s.kalite);
    }
    // The scores are not fields of the dataset, and the list was opened while satirlar_ was empty.
    // This signal makes the views read the calculated cells again.
    emit d->rowsReset();
}
