/*
 * Displays the results of a word search and opens a found document in the viewer for its format.
 * sonuclariYaz receives the results, keeps a copy in sonuclar_ and builds the table from it; ac
 * later uses the double-clicked row number as an index into that copy. The table and the copy must
 * therefore stay in the same order. No query is run here, so the window shows what the last search
 * delivered.
 */
#include "TfrmDokumanIslemleri.h"

#include "documents/workflow/rules/DokumanFormati.h"
#include "shell/Dmo.h"
#include "shell/PencereAcici.h"

#include <QAction>
#include <QGroupBox>
#include <QHeaderView>
#include <QStandardItemModel>
#include <QTableView>
#include <QVBoxLayout>

TfrmDokumanIslemleri::TfrmDokumanIslemleri(QWidget* parent)
    : KivraForm(0, parent), model_(new QStandardItemModel(this)), izgara_(new QTableView(this))
{
    setObjectName(QStringLiteral("frmDokumanIslemleri"));
    setWindowTitle(QStringLiteral("İşlem Gören Dokuman Listesi"));
    yetkiDenetimiYok();
    konumSaklanmaz();
    // "Yazıcı", "Ara ve Bul" and "Yardım..." have no action here.
    dugmeEkle(QStringLiteral("Yazıcı"))->setEnabled(false);
    dugmeEkle(QStringLiteral("Ara ve Bul"))->setEnabled(false);

    model_->setHorizontalHeaderLabels(
        {QStringLiteral("Dokuman Tipi"), QStringLiteral("Dokuman Grubu"), QStringLiteral("Dokuman Kodu"),
         QStringLiteral("Dokuman Adı"), QStringLiteral("Yayın Tarihi"), QStringLiteral("Rev. No"),
         QStringLiteral("Revizyon Tarihi"), QStringLiteral("Format"), QStringLiteral("Aranan Kelime"),
         QStringLiteral("Bulunan Kelime Sayısı")});
    izgara_->setModel(model_);
    izgara_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    izgara_->setSelectionBehavior(QAbstractItemView::SelectRows);
    izgara_->setSelectionMode(QAbstractItemView::SingleSelection);
    izgara_->verticalHeader()->hide();
    izgara_->horizontalHeader()->setStretchLastSection(true);
    connect(izgara_, &QTableView::doubleClicked, this, [this](const QModelIndex& i) { ac(i.row()); });

    auto* kutu = new QGroupBox(QStringLiteral("İşlem Gören Dokumanlar"), this);
    auto* l = new QVBoxLayout(kutu);
    l->addWidget(izgara_);
    govde()->addWidget(kutu, 1);
    resize(1000, 420);
}

void TfrmDokumanIslemleri::sonuclariYaz(const QList<kayitlar::AramaSonucu>& sonuclar)
{
    // Row n of the table is element n of sonuclar_, and ac relies on it. Turning on sorting in the
    // view would move the model's rows but not this list, and a double click would open the wrong
    // document.
    sonuclar_ = sonuclar;
    // Only the rows are removed. Calling clear() on the model would also drop the header labels
    // set in the constructor.
    model_->removeRows(0, model_->rowCount());
    const QString tarihBicimi = QStringLiteral("dd.MM.yyyy");
    for (const auto& s : sonuclar_) {
        QList<QStandardItem*> satir;
        auto metin = [&](const QString& t) { satir << new QStandardItem(t); };
        // Numbers are stored as int and not as text, so the model keeps them comparable as
        // numbers: 9 ranks below 10, while as text "10" would come first.
        auto sayi = [&](int n) {
            auto* it = new QStandardItem;
            it->setData(n, Qt::DisplayRole);
            satir << it;
        };
        metin(s.belge.dokumanTipi);
        metin(s.belge.dokumanGrubu);
        metin(s.belge.dokumanKodu);
        metin(s.belge.dokumanAdi);
        // An invalid date formats to an empty string, so a document without a publication date
        // gets an empty cell.
        metin(s.belge.yayinTarihi.toString(tarihBicimi));
        sayi(s.belge.revizyonNo);
        metin(s.belge.revizyonTarihi.toString(tarihBicimi));
        sayi(s.belge.format);
        // Only the display is cut: a search phrase of 60 characters shows its first 50, while
        // sonuclar_ keeps it whole.
        metin(s.arananKelime.left(50));
        sayi(s.bulunanKelimeSayisi);
        model_->appendRow(satir);
    }
    izgara_->resizeColumnsToContents();
}

void TfrmDokumanIslemleri::ac(int satir)
{
    if (satir < 0 || satir >= sonuclar_.size()) return;
    const auto& b = sonuclar_.at(satir).belge;
    // Only formats 0 to 7 are looked up for an editor. Others, such as 8 and 11, which the
    // approved list opens in ways of their own, do nothing here.
    if (b.format < 0 || b.format > 7) return;
    const QString editor = dokuman::formatBilgisi(b.format).editor;
    // An empty editor name, a window that can't be obtained and one that is not a QDialog all give
    // a null pointer and end without a message.
    auto* w = editor.isEmpty() ? nullptr : qobject_cast<QDialog*>(Dmo->formlar().instance(editor));
    if (!w) return;
    // The viewer is known here only as a QDialog, so mode and record are passed as named
    // properties. They must be set before the window is opened.
    w->setProperty("GirisModu", 3);
    w->setProperty("KayitID", b.id);
    yetkiyleAc(w);
}
