/*
 * Loads a table file, lets the user match its columns and hands the rows to the import rule, then
 * shows what was rejected. dosyaYukle fills satirlar_, the column boxes and the preview; aktar
 * passes satirlar_ with the chosen columns to egitim::katilimcilariAktar, which does the checking
 * and writing. The caller sets TalepID and EnFazla before showing the window, because
 * gosterilirken and dosyaYukle already use them.
 */
#include "TfrmKatilimciAktar.h"
#include "rules/EgitimKurallari.h"

#include "platform/archive/TableFile.h"
#include "shell/Dmo.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace
{
constexpr int kOnizlemeSatiri = 20;

QString sutunAdi(int i)
{
    QString ad;
    // Spreadsheet letters are a base-26 count without a zero digit, hence the n - 1 in both
    // places: column 0 is A, 25 is Z, and 27 starts with n = 28, giving B, then n = 1, giving A,
    // so "AB".
    for (int n = i + 1; n > 0; n = (n - 1) / 26)
        ad.prepend(QChar(u'A' + (n - 1) % 26));
    return ad;
}
} // namespace

TfrmKatilimciAktar::TfrmKatilimciAktar(QWidget* parent) : KivraForm(0, parent)
{
    setObjectName(QStringLiteral("frmKatilimciAktar"));
    setWindowTitle(QStringLiteral("Excel'den Veri Al..."));
    konumSaklanmaz();
    yetkiDenetimiYok(); // writes only through the checked, bound inserts of the import
    araCubugu();        // "Yardım..." and "Çıkış..."

    auto* dosya = new QHBoxLayout;
    edDosya = new QLineEdit(this);
    edDosya->setReadOnly(true);
    btnDosya = new QPushButton(QStringLiteral("Dosya Seç..."), this);
    dosya->addWidget(edDosya, 1);
    dosya->addWidget(btnDosya);
    connect(btnDosya, &QPushButton::clicked, this, [this] {
        const QString yol = QFileDialog::getOpenFileName(
            this, QStringLiteral("Excel Dosyası Aç"), QString(),
            QStringLiteral("Excel ve CSV Dosyaları (*.xlsx *.xls *.csv *.txt);;Tüm Dosyalar (*.*)"));
        if (!yol.isEmpty()) dosyaYukle(yol);
    });
    auto* eslestirme = new QFormLayout;
    cbBaslik = new QCheckBox(QStringLiteral("İlk satır sütun başlıklarıdır"), this);
    cbBaslik->setChecked(true);
    cbSicilSutunu = new QComboBox(this);
    cbAciklamaSutunu = new QComboBox(this);
    eslestirme->addRow(QString(), cbBaslik);
    eslestirme->addRow(QStringLiteral("Sicil No Sütunu"), cbSicilSutunu);
    eslestirme->addRow(QStringLiteral("Açıklama Sütunu"), cbAciklamaSutunu);
    onizleme = new QTableWidget(this);
    onizleme->setEditTriggers(QAbstractItemView::NoEditTriggers);
    btnAktar = new QPushButton(QStringLiteral("Aktar"), this);
    btnAktar->setEnabled(false);
    connect(btnAktar, &QPushButton::clicked, this, &TfrmKatilimciAktar::aktar);
    lblSonuc = new QLabel(this);
    reddedilenler = new QTableWidget(0, 3, this);
    reddedilenler->setHorizontalHeaderLabels(
        {QStringLiteral("Satır"), QStringLiteral("Sicil No"), QStringLiteral("Aktarılmama Nedeni")});
    reddedilenler->horizontalHeader()->setStretchLastSection(true);
    reddedilenler->setEditTriggers(QAbstractItemView::NoEditTriggers);

    govde()->addLayout(dosya);
    govde()->addLayout(eslestirme);
    govde()->addWidget(onizleme, 2);
    auto* alt = new QHBoxLayout;
    alt->addWidget(lblSonuc, 1);
    alt->addWidget(btnAktar);
    govde()->addLayout(alt);
    govde()->addWidget(reddedilenler, 1);
    resize(760, 600);
}

void TfrmKatilimciAktar::gosterilirken()
{
    Eklenen = 0;
    satirlar_.clear();
    edDosya->clear();
    cbSicilSutunu->clear();
    cbAciklamaSutunu->clear();
    onizleme->clear();
    // clear() removes cells and headers but keeps the table's dimensions, so rows and columns are
    // set to zero separately.
    onizleme->setRowCount(0);
    onizleme->setColumnCount(0);
    reddedilenler->setRowCount(0);
    lblSonuc->setText(QStringLiteral("En fazla %1 satır aktarılır.").arg(EnFazla));
    btnAktar->setEnabled(false);
}

void TfrmKatilimciAktar::kapanirken()
{
    satirlar_.clear();
}

bool TfrmKatilimciAktar::dosyaYukle(const QString& yol)
{
    QString hata;
    // Read into a local list first, so a file that cannot be read leaves the previously loaded
    // rows, boxes and preview as they were.
    QList<QStringList> satirlar;
    if (!kivra::archive::readTableFile(yol, satirlar, &hata)) {
        Dmo->ui().error(QStringLiteral("Dosya Okunamadı: ") + hata);
        return false;
    }
    satirlar_ = satirlar;
    edDosya->setText(yol);
    int sutunlar = 0;
    // Rows may differ in length; the widest one sets the column count, so no column is missing
    // from the boxes or the preview.
    for (const QStringList& s : std::as_const(satirlar_))
        sutunlar = qMax(sutunlar, int(s.size()));
    cbSicilSutunu->clear();
    cbAciklamaSutunu->clear();
    // The item data carries the column number, and -1 tells the import that there is no remark
    // column.
    cbAciklamaSutunu->addItem(QStringLiteral("(yok)"), -1);
    for (int c = 0; c < sutunlar; ++c) {
        const QString baslik = satirlar_.value(0).value(c).trimmed();
        const QString ad = baslik.isEmpty() ? sutunAdi(c) : sutunAdi(c) + QStringLiteral(" - ") + baslik;
        cbSicilSutunu->addItem(ad, c);
        cbAciklamaSutunu->addItem(ad, c);
        // Preselects columns by their heading. toUpper() ignores the locale and turns "Sicil" into
        // "SICIL" with a dotless I, so both spellings are tested. If several headings match, the
        // last one wins; if none does, the first column stays selected for the sicil number.
        const QString b = baslik.toUpper();
        if (b.contains(QStringLiteral("SİCİL")) || b.contains(QStringLiteral("SICIL")))
            cbSicilSutunu->setCurrentIndex(c);
        if (b.contains(QStringLiteral("AÇIKLAMA")) || b.contains(QStringLiteral("ACIKLAMA")))
            cbAciklamaSutunu->setCurrentIndex(c + 1);
    }
    onizleme->clear();
    onizleme->setColumnCount(sutunlar);
    QStringList basliklar;
    for (int c = 0; c < sutunlar; ++c)
        basliklar << sutunAdi(c);
    onizleme->setHorizontalHeaderLabels(basliklar);
    // Only the preview is cut to kOnizlemeSatiri rows; the import works on all of satirlar_.
    const int n = qMin(int(satirlar_.size()), kOnizlemeSatiri);
    onizleme->setRowCount(n);
    for (int r = 0; r < n; ++r)
        for (int c = 0; c < satirlar_[r].size(); ++c)
            onizleme->setItem(r, c, new QTableWidgetItem(satirlar_[r][c]));
    // An empty file has no columns, so it loads successfully but leaves the import disabled, as
    // does a missing request.
    btnAktar->setEnabled(sutunlar > 0 && TalepID > 0);
    return true;
}

bool TfrmKatilimciAktar::aktar()
{
    if (satirlar_.isEmpty() || TalepID <= 0 || cbSicilSutunu->currentIndex() < 0) return false;
    // The heading checkbox becomes the index of the first row to import: 1 skips the heading, 0
    // takes every row. The preview shows that first row in both cases.
    const egitim::AktarimSonucu sonuc = egitim::katilimcilariAktar(
        TalepID, satirlar_, cbBaslik->isChecked() ? 1 : 0, cbSicilSutunu->currentData().toInt(),
        cbAciklamaSutunu->currentData().toInt(), EnFazla);
    if (!sonuc.ok) {
        Dmo->ui().error(QStringLiteral("Aktarım Yapılamadı: ") + sonuc.hata);
        return false;
    }
    Eklenen = sonuc.eklenen;
    reddedilenler->setRowCount(int(sonuc.reddedilenler.size()));
    for (int i = 0; i < sonuc.reddedilenler.size(); ++i) {
        const egitim::Reddedilen& r = sonuc.reddedilenler[i];
        reddedilenler->setItem(i, 0, new QTableWidgetItem(QString::number(r.satir)));
        reddedilenler->setItem(i, 1, new QTableWidgetItem(r.sicilNo));
        reddedilenler->setItem(i, 2, new QTableWidgetItem(r.neden));
    }
    lblSonuc->setText(QStringLiteral("%1 personel aktarıldı, %2 satır aktarılmadı.")
                          .arg(sonuc.eklenen)
                          .arg(sonuc.reddedilenler.size()));
    // The rows are now in the request; the button stays off until another file is loaded, so the
    // same rows are not sent twice.
    btnAktar->setEnabled(false);
    return true;
}
