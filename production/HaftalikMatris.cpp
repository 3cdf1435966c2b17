/*
 * Adds up dated quantities per row key and week and shows them in a table. doldur() keeps the
 * values and rebuilds the year list; every filter change redraws the whole table from the kept
 * values, so filtering loses nothing. hucre() reads the drawn table and not the values, so its
 * answer depends on the current filters.
 */
#include "HaftalikMatris.h"

#include "platform/db/DataSetModel.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QTableWidget>
#include <map>
#include <set>

using kivra::uretim::HaftaAnahtari;

HaftalikMatris::HaftalikMatris(const QString& baslik, const QStringList& satirBasliklari, QWidget* parent)
    : QWidget(parent), satirBasliklari_(satirBasliklari)
{
    auto* dis = new QVBoxLayout(this);
    dis->setContentsMargins(0, 0, 0, 0);
    kutu_ = new QGroupBox(baslik, this);
    auto* l = new QVBoxLayout(kutu_);
    auto* filtre = new QHBoxLayout;
    aylik_ = new QComboBox(kutu_);
    yil_ = new QComboBox(kutu_);
    // The item data carries the filter value and 0 means no filter; the months use 1 to 12, so the
    // shown text is never parsed.
    aylik_->addItem(QStringLiteral("(Tümü)"), 0);
    const QLocale tr(QLocale::Turkish, QLocale::Turkey);
    for (int ay = 1; ay <= 12; ++ay)
        aylik_->addItem(tr.standaloneMonthName(ay), ay);
    filtre->addWidget(new QLabel(QStringLiteral("Aylık"), kutu_));
    filtre->addWidget(aylik_);
    filtre->addSpacing(12);
    filtre->addWidget(new QLabel(QStringLiteral("Yıl"), kutu_));
    filtre->addWidget(yil_);
    filtre->addStretch(1);
    l->addLayout(filtre);
    tablo_ = new QTableWidget(kutu_);
    tablo_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tablo_->verticalHeader()->hide();
    l->addWidget(tablo_, 1);
    dis->addWidget(kutu_);
    // Connected last, when the table and both boxes exist, since yenidenCiz() uses all three and
    // filling the month list would already trigger it.
    connect(aylik_, &QComboBox::currentIndexChanged, this, &HaftalikMatris::yenidenCiz);
    connect(yil_, &QComboBox::currentIndexChanged, this, &HaftalikMatris::yenidenCiz);
}

void HaftalikMatris::doldur(const QList<Deger>& degerler)
{
    degerler_ = degerler;
    // Read before the list is cleared, so that the chosen year survives a refill.
    const int secili = yil_->currentData().toInt();
    std::set<int> yillar;
    // Years are taken from the end date, the same date the year filter tests.
    for (const Deger& d : degerler_)
        yillar.insert(d.bit.year());
    // Clearing and refilling the box changes its index; blocked, this costs one redraw at the end
    // instead of several.
    const QSignalBlocker b(yil_);
    yil_->clear();
    yil_->addItem(QStringLiteral("(Tümü)"), 0);
    for (int y : yillar)
        yil_->addItem(QString::number(y), y);
    // findData() gives -1 when the old year is gone, and max() turns that into entry 0, "(Tümü)".
    // If 2024 was chosen and the new values hold only 2025, all years are shown.
    yil_->setCurrentIndex(std::max(0, yil_->findData(secili)));
    yenidenCiz();
}

void HaftalikMatris::yenidenCiz()
{
    const int ay = aylik_->currentData().toInt(), yil = yil_->currentData().toInt();
    // Both containers are sorted, which gives the rows their order by caption and the columns
    // their order by week.
    std::map<QStringList, std::map<HaftaAnahtari, double>> toplam;
    std::set<HaftaAnahtari> haftalar;
    for (const Deger& d : degerler_) {
        // The month tests the start and the year the end: a week from 30 December 2024 to 5
        // January 2025 passes for December and for 2025, but not for January or 2024.
        if ((ay && d.bas.month() != ay) || (yil && d.bit.year() != yil)) continue;
        const HaftaAnahtari h = kivra::uretim::haftaAnahtari(d.bas);
        haftalar.insert(h);
        // A missing cell starts at 0, so repeated values for one row and week add up: 5 and 7 show
        // as 12.
        toplam[d.satir][h] += d.miktar;
    }
    const int n = satirBasliklari_.size();
    tablo_->clear();
    tablo_->setRowCount(int(toplam.size()));
    tablo_->setColumnCount(n + int(haftalar.size()));
    QStringList basliklar = satirBasliklari_;
    for (const HaftaAnahtari& h : haftalar)
        basliklar << kivra::uretim::haftaEtiketi(h);
    tablo_->setHorizontalHeaderLabels(basliklar);
    int r = 0;
    for (const auto& [satir, hucreler] : toplam) {
        // value() gives an empty text when a row key has fewer captions than there are caption
        // columns.
        for (int c = 0; c < n; ++c)
            tablo_->setItem(r, c, new QTableWidgetItem(satir.value(c)));
        int c = n;
        for (const HaftaAnahtari& h : haftalar) {
            const auto it = hucreler.find(h);
            // A week without values gets no item at all, so it stays blank and differs from a sum
            // of zero.
            if (it != hucreler.end()) {
                auto* item = new QTableWidgetItem(kivra::db::DataSetModel::displayText(it->second));
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
                item->setData(Qt::UserRole, kivra::uretim::haftaEtiketi(h));
                tablo_->setItem(r, c, item);
            }
            ++c;
        }
        ++r;
    }
    tablo_->resizeColumnsToContents();
}

QString HaftalikMatris::hucre(const QStringList& satir, const HaftaAnahtari& hafta) const
{
    const QString etiket = kivra::uretim::haftaEtiketi(hafta);
    int sutun = -1;
    // The column is found by its label, so this must be the same haftaEtiketi() text that
    // yenidenCiz() wrote. A week that is filtered out has no column and gives an empty text.
    for (int c = 0; c < tablo_->columnCount(); ++c)
        if (tablo_->horizontalHeaderItem(c) && tablo_->horizontalHeaderItem(c)->text() == etiket) sutun = c;
    if (sutun < 0) return {};
    for (int r = 0; r < tablo_->rowCount(); ++r) {
        bool ayni = true;
        // Only as many columns as the key has captions are compared, so a shorter key matches the
        // first row that begins with it.
        for (int c = 0; c < satir.size(); ++c)
            ayni = ayni && tablo_->item(r, c) && tablo_->item(r, c)->text() == satir[c];
        if (ayni) return tablo_->item(r, sutun) ? tablo_->item(r, sutun)->text() : QString();
    }
    return {};
}
