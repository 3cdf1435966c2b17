/*
 * Shows the log of past backups beside the contents of a chosen archive and the list of folders to
 * back up, and runs the backup itself. A run works from the stored folder rows: each folder is
 * archived in turn and its outcome logged, then the log is read again. The run stays on the
 * window's own thread and handles waiting events at each progress report, so a running flag keeps
 * the window open and stops a second run, while a cancel flag carries the button click back to the
 * archiver. Activating a log row lists the items of that archive, and moving in the log clears the
 * list.
 */
#include "TfrmYedekTanim.h"
#include "Dmo.h"
#include "rules/Yedekleme.h"

#include "platform/archive/ZipArchive.h"
#include "platform/db/TransactionScope.h"
#include "platform/widgets/DataGrid.h"
#include "platform/widgets/DataNavigator.h"
#include "platform/widgets/DialogFolder.h"
#include "platform/widgets/GridEditors.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QMenuBar>
#include <QProgressBar>
#include <QPushButton>
#include <QSplitter>
#include <QTabWidget>
#include <QTreeWidget>

// Builds the controls and wires them to the two data sets, but reads no rows: those are opened
// when the window is shown. The menu entry and the toolbar button both lead to yedeklemeyeBasla.
TfrmYedekTanim::TfrmYedekTanim(QWidget* parent) : KivraForm(FormKodu, parent)
{
    setObjectName(QStringLiteral("frmYedekTanim"));
    setWindowTitle(QStringLiteral("Yedekleme Tanımları"));
    resize(1260, 620);

    dtYollar_ = new kivra::db::DataSet(this);
    dtYollar_->setSelectSql(QStringLiteral("SELECT ID, YEDEKYOL FROM YEDEKYOLLARI ORDER BY ID"));
    dtYollar_->setUpdateTable(QStringLiteral("YEDEKYOLLARI"), {QStringLiteral("ID")});
    dtYollar_->setGenerator(QStringLiteral("ID"), QStringLiteral("GEN_YEDEKYOLLARI_ID"));

    // Names come with the rows (one query, not one lookup per row).
    dtYedekler_ = new kivra::db::DataSet(this);
    // The LEFT JOIN keeps a log row whose SICILNO matches no person; its name columns are then
    // null instead of the backup vanishing from the log.
    dtYedekler_->setSelectSql(QStringLiteral(
        "SELECT Y.ID, Y.YEDEKADL, Y.ZAMAN, Y.TARIH, Y.SICILNO, Y.PATH, Y.DURUM, P.ADI, P.SOYADI "
        "FROM YEDEKLEME Y LEFT JOIN PERSONEL P ON P.SICILNO = Y.SICILNO ORDER BY Y.ID"));
    // The rows come from a join and serve display only. New log rows are written by yedek::kaydet,
    // which is why a run has to refresh this set afterwards.
    dtYedekler_->setReadOnly(true);

    auto* menu = new QMenuBar(this);
    layout()->setMenuBar(menu);
    connect(menu->addAction(QStringLiteral("Yedeleme İşlemi")), &QAction::triggered, this,
            &TfrmYedekTanim::yedeklemeyeBasla);

    yaziciEkle({dtYedekler_});

    auto* bolucu = new QSplitter(Qt::Horizontal, this);
    auto* yedekKutusu = new QGroupBox(QStringLiteral("Alınan Yedekler"), bolucu);
    auto* yedekDuzen = new QVBoxLayout(yedekKutusu);
    yedekIzgara_ = new kivra::widgets::DataGrid(yedekKutusu);
    yedekIzgara_->setDataSet(dtYedekler_);
    yedekIzgara_->setColumns({{QStringLiteral("TARIH"), QStringLiteral("Tarih")},
                              {QStringLiteral("SICILNO"), QStringLiteral("Sicil No")},
                              {QStringLiteral("ADI"), QStringLiteral("Adı")},
                              {QStringLiteral("SOYADI"), QStringLiteral("Soyadı")},
                              {QStringLiteral("DURUM"), QStringLiteral("Sonuç")},
                              {QStringLiteral("YEDEKADL"), QStringLiteral("Yedek Tanımı")},
                              {QStringLiteral("ZAMAN"), QStringLiteral("Zaman")}});
    yedekIzgara_->setEditable(false);
    yedekIzgara_->setSelectionBehavior(QAbstractItemView::SelectRows);
    yedekDuzen->addWidget(yedekIzgara_);
    connect(yedekIzgara_, &kivra::widgets::DataGrid::rowActivated, this, &TfrmYedekTanim::icerikListele);
    araVeBulEkle(yedekIzgara_);
    basla_ = dugmeEkle(QStringLiteral("Yedekleme İşlemine Başla..."),
                       style()->standardIcon(QStyle::SP_DriveHDIcon));
    connect(basla_, &QAction::triggered, this, &TfrmYedekTanim::yedeklemeyeBasla);

    sekmeler_ = new QTabWidget(bolucu);

    // "Backup İçeriği": the items of the archive chosen in the log, and the progress of a run.
    auto* icerikSayfasi = new QWidget;
    auto* icerikDuzen = new QVBoxLayout(icerikSayfasi);
    auto* icerikKutusu = new QGroupBox(QStringLiteral("Yedekleme İçeriği"), icerikSayfasi);
    auto* icerikKutuDuzen = new QVBoxLayout(icerikKutusu);
    auto* tanimSatiri = new QHBoxLayout;
    tanimSatiri->addWidget(new QLabel(QStringLiteral("Yedek Tanımı :"), icerikKutusu));
    yedekTanimi_ = new QLabel(icerikKutusu);
    yedekTanimi_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    tanimSatiri->addWidget(yedekTanimi_, 1);
    icerikKutuDuzen->addLayout(tanimSatiri);
    icerik_ = new QTreeWidget(icerikKutusu);
    icerik_->setRootIsDecorated(false);
    icerik_->setHeaderLabels({QStringLiteral("Adı"), QStringLiteral("Düzeltme"), QStringLiteral("Size"),
                              QStringLiteral("Oran"), QStringLiteral("Paket"), QStringLiteral("Yol")});
    icerik_->header()->setSectionResizeMode(QHeaderView::Interactive);
    icerikKutuDuzen->addWidget(icerik_);
    icerikDuzen->addWidget(icerikKutusu, 1);

    auto* ilerlemeKutusu = new QGroupBox(QStringLiteral("Yedek İlerleme Durmu"), icerikSayfasi);
    auto* ilerlemeDuzen = new QGridLayout(ilerlemeKutusu);
    dosyaGostergesi_ = new QProgressBar(ilerlemeKutusu);
    genelGosterge_ = new QProgressBar(ilerlemeKutusu);
    // Both bars run from 0 to 100 because ilerleme multiplies its fractions by 100.
    for (QProgressBar* g : {dosyaGostergesi_, genelGosterge_}) {
        g->setRange(0, 100);
        g->setValue(0);
    }
    dosyaAdi_ = new QLabel(ilerlemeKutusu);
    iptal_ = new QPushButton(QStringLiteral("&İptal"), ilerlemeKutusu);
    iptal_->setEnabled(false);
    // The click only raises a flag. The run learns of it from the return value of ilerleme at the
    // next progress report, so the work in hand is never interrupted halfway through a step.
    connect(iptal_, &QPushButton::clicked, this, [this] { iptalIstendi_ = true; });
    ilerlemeDuzen->addWidget(dosyaGostergesi_, 0, 0);
    ilerlemeDuzen->addWidget(genelGosterge_, 1, 0);
    ilerlemeDuzen->addWidget(dosyaAdi_, 2, 0);
    ilerlemeDuzen->addWidget(iptal_, 0, 1, 3, 1, Qt::AlignVCenter);
    ilerlemeDuzen->setColumnStretch(0, 1);
    icerikDuzen->addWidget(ilerlemeKutusu);
    sekmeler_->addTab(icerikSayfasi, QStringLiteral("Backup İçeriği"));

    // "Backup Parametreleri": the folders to back up.
    auto* yolSayfasi = new QWidget;
    auto* yolDuzen = new QVBoxLayout(yolSayfasi);
    auto* yolKutusu = new QGroupBox(QStringLiteral("Backup Alınacak Konumlar"), yolSayfasi);
    auto* yolKutuDuzen = new QVBoxLayout(yolKutusu);
    gezgin_ = new kivra::widgets::DataNavigator(yolKutusu);
    gezgin_->setDataSet(dtYollar_);
    gezgin_->setDeleteConfirmation(
        [] { return Dmo->ui().question(QStringLiteral("Kayıt Silinecektir..")) == QMessageBox::Yes; });
    yolKutuDuzen->addWidget(gezgin_);
    yolIzgara_ = new kivra::widgets::DataGrid(yolKutusu);
    yolIzgara_->setDataSet(dtYollar_);
    yolIzgara_->setColumns({{QStringLiteral("YEDEKYOL"), QStringLiteral("Yedek Alınacak Konumlar")}});
    // The cell's picker button goes through klasorSec, so the data set is put into edit or insert
    // before a folder is written to it.
    yolIzgara_->setFieldDelegate(
        QStringLiteral("YEDEKYOL"),
        new kivra::widgets::EllipsisDelegate([this](const QModelIndex&) { return klasorSec(); }, yolIzgara_));
    yolKutuDuzen->addWidget(yolIzgara_);
    yolDuzen->addWidget(yolKutusu);
    sekmeler_->addTab(yolSayfasi, QStringLiteral("Backup Parametreleri"));

    bolucu->addWidget(yedekKutusu);
    bolucu->addWidget(sekmeler_);
    bolucu->setStretchFactor(0, 1);
    bolucu->setStretchFactor(1, 1);
    bolucu->setSizes({640, 620});
    govde()->addWidget(bolucu, 1);

    // Any move or change in the log clears the listed contents.
    const auto temizle = [this] {
        icerik_->clear();
        yedekTanimi_->clear();
    };
    connect(dtYedekler_, &kivra::db::DataSet::currentRowChanged, this, temizle);
    connect(dtYedekler_, &kivra::db::DataSet::opened, this, temizle);

    // Held as a replaceable function: klasorSec calls whatever is set here and treats a missing
    // function like a cancelled dialog.
    klasorSecici = [this](const QString& baslangic) {
        return QFileDialog::getExistingDirectory(this, QStringLiteral("Yedek Alınacak Konum"),
                                                 kivra::widgets::dialogFolder(baslangic));
    };
}

// Both sets are opened for each showing and closed again in kapanirken, so the lists are read
// afresh when the window comes back.
void TfrmYedekTanim::gosterilirken()
{
    dtYollar_->open();
    dtYedekler_->open();
    yedekTanimi_->clear();
    icerik_->clear();
}

void TfrmYedekTanim::kapanirken()
{
    dtYollar_->close();
    dtYedekler_->close();
}

// A request to close is ignored during a run. Progress reports handle events from inside the loop
// of yedeklemeyeBasla, so a close click can arrive while that method still uses the window and its
// data sets.
void TfrmYedekTanim::done(int result)
{
    if (calisiyor_) return;
    KivraForm::done(result);
}

// Returns the chosen folder, or an empty string when the row could not be put into edit or nothing
// was chosen. An empty choice leaves the field's value as it was.
QString TfrmYedekTanim::klasorSec()
{
    // A row being inserted stays so; any other row goes into edit first (under the guards).
    if (!dtYollar_->isEditing()) {
        // An empty list has no row to edit, so a new one is appended; if either step is refused,
        // the dialog does not open.
        if (dtYollar_->isEmpty() ? !dtYollar_->append() : !dtYollar_->edit()) return {};
    }
    const QString secilen =
        klasorSecici ? klasorSecici(dtYollar_->text(QStringLiteral("YEDEKYOL"))) : QString();
    if (!secilen.isEmpty()) dtYollar_->setValue(QStringLiteral("YEDEKYOL"), secilen);
    return secilen;
}

// Called by the archiver through the function set for each folder. The two ratios are fractions of
// 1 and are cut, not rounded: 0.756 shows as 75. Returns false once cancel was pressed.
bool TfrmYedekTanim::ilerleme(int klasor, const QString& dosya, double dosyaOrani, double genelOran)
{
    dosyaAdi_->setText(dosya);
    dosyaGostergesi_->setValue(int(dosyaOrani * 100));
    genelGosterge_->setValue(int(genelOran * 100));
    emit ilerledi(klasor, dosya);
    // Lets the bars repaint and the cancel click arrive while the loop holds the thread. It must
    // come before the flag is read, or a click would count only at the following report.
    QCoreApplication::processEvents();
    return !iptalIstendi_;
}

// Checks come first, and none of them changes the run state, so an early return leaves the buttons
// as they were. From the point where calisiyor_ is set, the code runs straight to its reset.
void TfrmYedekTanim::yedeklemeyeBasla()
{
    // The toolbar button is disabled during a run but the menu entry is not, so this test is what
    // stops a second run started from there.
    if (calisiyor_) return;
    if (Dmo->ui().question(QStringLiteral("Yedekleme işlemi başlayacaktır. Devam edilsin mi ?"),
                           QMessageBox::Yes | QMessageBox::No, QMessageBox::No) != QMessageBox::Yes)
        return;
    // Every archive writes a log row: the run needs the insert right of this window.
    if (!islemeIzinVar(dtYedekler_, kivra::db::DataSet::Operation::Insert)) return;
    if (!kivra::db::postAlone(dtYollar_)) return;
    if (!dtYollar_->isOpen()) dtYollar_->open();

    // The paths are copied before the run, so changes made in the folder grid while events are
    // handled do not shift the loop.
    QStringList klasorler;
    for (int i = 0; i < dtYollar_->rowCount(); ++i)
        klasorler << dtYollar_->value(i, dtYollar_->fieldIndex(QStringLiteral("YEDEKYOL"))).toString();

    const QString yedekKlasoru = Dmo->Oturum.BACKUPPATH;
    const auto ayarlar = Dmo->pDataAyarlari;
    yedek::YedeklemeIslemi islem;
    // A database file is backed up by the embedded engine; when the company works through a server, the
    // same file is tried through that server too (the server may hold it open).
    islem.veritabaniBaglantilari = [ayarlar](const QString& dosya) {
        QList<kivra::db::ConnectionSettings> liste;
        kivra::db::ConnectionSettings gomulu = ayarlar;
        gomulu.path = dosya;
        liste << gomulu;
        if (kivra::db::isServerPath(ayarlar.path)) {
            kivra::db::ConnectionSettings sunucu = ayarlar;
            // Keeps the server part up to and including the first colon and puts the file after
            // it: with a company path of "srv:/db/a.fdb" and the file "/db/b.fdb" the result is
            // "srv:/db/b.fdb".
            sunucu.path = ayarlar.path.left(ayarlar.path.indexOf(QLatin1Char(':')) + 1) + dosya;
            liste << sunucu;
        }
        return liste;
    };

    calisiyor_ = true;
    iptal_->setEnabled(true);
    basla_->setEnabled(false);
    // Brings forward the page that holds the progress bars and the cancel button.
    sekmeler_->setCurrentIndex(0);
    // Messages are gathered and shown together at the end, so a folder that fails does not keep
    // the later ones from being tried.
    QStringList hatalar;
    for (int i = 0; i < klasorler.size(); ++i) {
        // Cleared for each folder: a cancel applies to the folder in hand, and the next one starts
        // anew.
        iptalIstendi_ = false;
        islem.ilerleme = [this, i](const QString& dosya, double dosyaOrani, double genelOran) {
            return ilerleme(i, dosya, dosyaOrani, genelOran);
        };
        // One moment is taken per folder and given to both the archiver and the log, so the two
        // agree on the time.
        const QDateTime an = QDateTime::currentDateTime();
        const yedek::KlasorSonucu sonuc = islem.klasorYedekle(klasorler.at(i), yedekKlasoru, an);
        if (sonuc.durum == yedek::Hatali) hatalar << klasorler.at(i) + QStringLiteral(": ") + sonuc.hata;
        QString hata;
        // Called whatever the outcome was, so failed folders are passed to the log too. A log row
        // that cannot be written adds its own message.
        if (!yedek::kaydet(Dmo->pData(), sonuc, Dmo->Oturum.KullaniciSicilNo, an, &hata)) hatalar << hata;
    }
    iptalIstendi_ = false;
    iptal_->setEnabled(false);
    basla_->setEnabled(true);
    dosyaAdi_->clear();
    dosyaGostergesi_->setValue(0);
    genelGosterge_->setValue(0);
    calisiyor_ = false;
    if (dtYedekler_->isOpen()) {
        dtYedekler_->refresh();
        // The log is ordered by ID, so the last row is the one with the highest number.
        dtYedekler_->last();
    }
    Dmo->Mesaj(QStringLiteral("Tüm Yedekleme İşlemi Tamamlanmıştır..."));
    if (!hatalar.isEmpty())
        Dmo->ui().error(QStringLiteral("Yedeklenemeyen Konumlar:\n") + hatalar.join(QLatin1Char('\n')));
}

// Reads the archive named in the row's YEDEKADL and fills the list. If the archive cannot be read,
// its name stays shown above an empty list.
void TfrmYedekTanim::icerikListele(int row)
{
    // Must come before the label and list are filled, because a change of the current row clears
    // both.
    if (!dtYedekler_->setCurrentRow(row)) return;
    icerik_->clear();
    const QString arsiv = dtYedekler_->text(QStringLiteral("YEDEKADL"));
    yedekTanimi_->setText(arsiv);
    QList<kivra::archive::ZipItem> ogeler;
    QString hata;
    if (!kivra::archive::listZip(arsiv, ogeler, &hata)) {
        Dmo->ui().error(arsiv + QStringLiteral("\n") + hata);
        return;
    }
    const QLocale yerel;
    QList<QTreeWidgetItem*> satirlar;
    for (const auto& oge : ogeler) {
        const QFileInfo ad(oge.name);
        // Share of space saved: 200 bytes packed into 50 give 75.00 %. An item that grew gives a
        // negative figure, and an empty one gives 0, which avoids dividing by zero.
        const double oran =
            oge.size > 0 ? (1.0 - double(oge.compressedSize) / double(oge.size)) * 100.0 : 0.0;
        // For "a/b/c.txt" the path column gets "a/b/" and the name column "c.txt". A folder entry
        // such as "a/b/" ends in a slash and has no file name, so its full name is shown and its
        // path left blank.
        const QString yol = oge.name.contains(QLatin1Char('/')) ? ad.path() + QLatin1Char('/') : QString();
        auto* satir = new QTreeWidgetItem(
            {oge.name.endsWith(QLatin1Char('/')) ? oge.name : ad.fileName(),
             oge.modified.isValid() ? yerel.toString(oge.modified.date(), QLocale::ShortFormat) : QString(),
             QString::number(oge.size), QString::number(oran, 'f', 2) + QStringLiteral(" %"),
             QString::number(oge.compressedSize), oge.name.endsWith(QLatin1Char('/')) ? QString() : yol});
        for (int c : {2, 3, 4})
            satir->setTextAlignment(c, Qt::AlignRight | Qt::AlignVCenter);
        satirlar << satir;
    }
    icerik_->addTopLevelItems(satirlar);
    for (int c = 0; c < icerik_->columnCount(); ++c)
        icerik_->resizeColumnToContents(c);
}
