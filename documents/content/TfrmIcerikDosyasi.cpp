/*
 * Holds a document's content either as raw bytes or as a file path, depending on the format code,
 * and moves it between the row and files on disk. icerikYukle copies the row into veri_, yol_ and
 * the description box; importing changes only these copies, and icerik hands them to the base
 * class as column values. yolTutar switches between the two kinds of storage for the status text,
 * the import and the export. A change of veri_ or yol_ has to be followed by goster, or the status
 * label keeps showing the old content.
 */
#include "TfrmIcerikDosyasi.h"

#include "documents/workflow/rules/DokumanFormati.h"
#include "shell/Dmo.h"

#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLocale>
#include <QPlainTextEdit>
#include <QStandardPaths>
#include <QStyle>

TfrmIcerikDosyasi::TfrmIcerikDosyasi(int format, const QString& nesneAdi, const QString& baslik,
                                     QWidget* parent)
    : IcerikEditoru(0, format, parent)
{
    setObjectName(nesneAdi);
    setWindowTitle(baslik);
    al_ = dugmeEkle(QStringLiteral("Dosyadan Al..."), style()->standardIcon(QStyle::SP_DialogOpenButton));
    ver_ = dugmeEkle(QStringLiteral("Dosyaya Kaydet..."), style()->standardIcon(QStyle::SP_DialogSaveButton));
    connect(al_, &QAction::triggered, this, [this] {
        const QString dosya =
            QFileDialog::getOpenFileName(this, QStringLiteral("Dosyadan Al"),
                                         QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
        // An empty name means the dialog was cancelled, which is not an error; the message appears
        // only when a file was chosen and dosyadanAl refused it.
        if (!dosya.isEmpty() && !dosyadanAl(dosya))
            Dmo->ui().error(QStringLiteral("Dosya Okunamadı: %1").arg(dosya));
    });
    connect(ver_, &QAction::triggered, this, [this] {
        const QString dosya =
            QFileDialog::getSaveFileName(this, QStringLiteral("Dosyaya Kaydet"),
                                         QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
        if (!dosya.isEmpty() && !dosyayaKaydet(dosya))
            Dmo->ui().error(QStringLiteral("Dosya Yazılamadı: %1").arg(dosya));
    });
    auto* kutu = new QGroupBox(QStringLiteral("Dokuman İçeriği"), this);
    auto* form = new QFormLayout(kutu);
    form->setHorizontalSpacing(14);
    form->setVerticalSpacing(10);
    form->setContentsMargins(14, 14, 14, 14);
    baslik_ = new QLabel(this);
    baslik_->setStyleSheet(QStringLiteral("font-weight: bold;"));
    durum_ = new QLabel(this);
    durum_->setWordWrap(true);
    aciklama_ = new QPlainTextEdit(this);
    form->addRow(QStringLiteral("Dokuman:"), baslik_);
    form->addRow(QStringLiteral("İçerik:"), durum_);
    form->addRow(QStringLiteral("Video Açıklaması:"), aciklama_);
    aciklama_->setVisible(format == dokuman::Video);
    // Hiding the field leaves its label visible in a QFormLayout, so the label is hidden with a
    // call of its own.
    form->labelForField(aciklama_)->setVisible(format == dokuman::Video);
    govde()->addWidget(kutu);
    govde()->addStretch(1);
    resize(720, 340);
}

bool TfrmIcerikDosyasi::yolTutar() const
{
    return format() == dokuman::Cad || format() == dokuman::Video;
}

QString TfrmIcerikDosyasi::bulunamadiMesaji() const
{
    return format() == dokuman::Resim ? QStringLiteral("Kayıt Bulunamadı...!")
                                      : QStringLiteral("Kayıt Bulunamadı...");
}

QString TfrmIcerikDosyasi::kaydedildiMesaji() const
{
    switch (format()) {
    case dokuman::AkisDiyagrami:
    case dokuman::Resim:
        return QStringLiteral("Düzenlemeler Kayıt Edilmiştir...");
    case dokuman::BlokDiyagram:
    case dokuman::Pdf:
    case dokuman::Cad:
        return QStringLiteral("Değişiklikler Kayıt Edilmiştir...");
    default:
        return QStringLiteral("Düzenelemeler Kayıt Edilmiştir.");
    }
}

void TfrmIcerikDosyasi::icerikYukle()
{
    // The columns are read whatever the format is; those that do not belong to it do no harm,
    // because icerik returns only the format's own.
    veri_ = dtDokuman->value(QStringLiteral("DIAGRAM")).toByteArray();
    yol_ = dtDokuman->text(QStringLiteral("DOKUMANYOLU"));
    aciklama_->setPlainText(dtDokuman->text(QStringLiteral("VIDEOACIKLAMA")));
    baslik_->setText(dtDokuman->text(QStringLiteral("DOKUMANKODU")) + QStringLiteral(" - ") +
                     dtDokuman->text(QStringLiteral("DOKUMANADI")));
    goster();
}

QString TfrmIcerikDosyasi::bilgi() const
{
    if (yolTutar()) return yol_.isEmpty() ? QStringLiteral("Dosya seçilmedi.") : yol_;
    if (veri_.isEmpty()) return QStringLiteral("İçerik yok.");
    // The Turkish locale groups the digits with dots, so 1234567 bytes read as "1.234.567 bayt".
    return QStringLiteral("%1 bayt").arg(QLocale(QLocale::Turkish).toString(qlonglong(veri_.size())));
}

void TfrmIcerikDosyasi::goster()
{
    durum_->setText(bilgi());
}

bool TfrmIcerikDosyasi::dosyadanAl(const QString& dosya)
{
    // Without an open record or on a read-only row the copies stay as they were.
    if (!kayitAcik() || dtDokuman->isReadOnly()) return false;
    if (yolTutar()) {
        // The path is kept whole or refused: 121 characters pass, 122 do not. Only the file's
        // existence is checked, its contents are not read.
        if (!QFileInfo::exists(dosya) || dosya.size() > 121) return false;
        yol_ = dosya;
    } else {
        QFile f(dosya);
        if (!f.open(QIODevice::ReadOnly)) return false;
        veri_ = f.readAll();
    }
    goster();
    return true;
}

bool TfrmIcerikDosyasi::dosyayaKaydet(const QString& dosya)
{
    if (yolTutar()) {
        if (yol_.isEmpty()) return false;
        QFile::remove(dosya);
        return QFile::copy(yol_, dosya);
    }
    QFile f(dosya);
    // Truncate drops the contents of an older file, so a shorter content leaves no tail of it
    // behind. Empty content writes an empty file and counts as success, since 0 bytes written
    // equals size 0.
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
    return f.write(veri_) == veri_.size();
}

QHash<QString, QVariant> TfrmIcerikDosyasi::icerik() const
{
    if (format() == dokuman::Video)
        return {{QStringLiteral("DOKUMANYOLU"), yol_},
                {QStringLiteral("VIDEOACIKLAMA"), aciklama_->toPlainText()}};
    if (format() == dokuman::Cad) return {{QStringLiteral("DOKUMANYOLU"), yol_}};
    // Empty bytes are returned as an invalid QVariant, so "no content" and "zero-length content"
    // look the same to the receiver, for instance after importing an empty file.
    return {{QStringLiteral("DIAGRAM"), veri_.isEmpty() ? QVariant() : QVariant(veri_)}};
}

// The export button is left enabled, because exporting only reads the content.
void TfrmIcerikDosyasi::saltOkunurYap(bool salt)
{
    al_->setEnabled(!salt);
    aciklama_->setReadOnly(salt);
}
