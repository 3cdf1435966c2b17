/*
 * Stores one Word or Excel file per quality record as a blob and writes it back to disk on
 * request. sarmala() puts a 12-byte header before the file on the way in, and ac() checks and
 * strips it on the way out, so callers of saklananDosya() see plain file bytes. dosyaEkle()
 * replaces the stored row inside one transaction and then refreshes the status label, while
 * farkliKaydet() only reads.
 */
#include "TfrmKaliteKaydiDosyasi.h"

#include "platform/db/FbStatement.h"
#include "platform/db/TransactionScope.h"
#include "shell/Dmo.h"

#include <QAction>
#include <QFile>
#include <QFileDialog>
#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>
#include <QtEndian>

using kivra::db::FbStatement;

TfrmKaliteKaydiDosyasi::TfrmKaliteKaydiDosyasi(QWidget* parent)
    : KivraForm(1190, parent), durum_(new QLabel(this))
{
    setObjectName(QStringLiteral("frmKaliteKaydiDosyasi"));
    setWindowTitle(QStringLiteral("Kalite Kaydı Dosyası"));
    konumSaklanmaz();
    connect(dugmeEkle(QStringLiteral("Yeni Ole Dokuman Ekle")), &QAction::triggered, this,
            [this] { dosyaEkle(); });
    connect(dugmeEkle(QStringLiteral("Farklı Kaydet")), &QAction::triggered, this,
            [this] { farkliKaydet(); });
    // KayitTipi is read when the dialog opens, not here, so a caller may set it after
    // construction. Both choosers are replaceable members, which lets other code supply a path
    // without a dialog.
    acilacakDosya = [this] {
        return QFileDialog::getOpenFileName(this, QString(), QString(),
                                            KayitTipi == 1 ? QStringLiteral("Excel Dosyaları (*.xls *.xlsx)")
                                                           : QStringLiteral("Word Dosyaları (*.doc *.docx)"));
    };
    kaydedilecekDosya = [this] {
        return QFileDialog::getSaveFileName(this, QString(), QString(),
                                            KayitTipi == 1 ? QStringLiteral("Excel Dosyaları (*.xls *.xlsx)")
                                                           : QStringLiteral("Word Dosyaları (*.doc *.docx)"));
    };
    auto* kutu = new QGroupBox(QStringLiteral("Kalite Kaydı"), this);
    auto* l = new QVBoxLayout(kutu);
    durum_->setWordWrap(true);
    l->addWidget(durum_);
    govde()->addWidget(kutu, 1);
    resize(520, 200);
}

// Builds the header and appends the file. Both forms keep the length at offset 8, little endian,
// so ac() needs no type argument. A 5-byte Word file becomes BDOC, 01 00 00 00, 05 00 00 00 and
// the 5 bytes: 17 in all.
QByteArray TfrmKaliteKaydiDosyasi::sarmala(const QByteArray& dosya, bool word)
{
    QByteArray b(12, '\0');
    if (word) {
        b.replace(0, 4, "BDOC");
        qToLittleEndian<qint32>(1, b.data() + 4); // content aspect
    } else {
        qToLittleEndian<qint16>(0, b.data());
        qToLittleEndian<qint16>(0, b.data() + 2);
        qToLittleEndian<qint16>(400, b.data() + 4);
        qToLittleEndian<qint16>(300, b.data() + 6);
    }
    qToLittleEndian<qint32>(qint32(dosya.size()), b.data() + 8);
    return b + dosya;
}

// Accepts the bytes only if the stored length equals what follows the header: 17 bytes with length
// 5 pass, the same data cut to 16 bytes gives an empty result.
QByteArray TfrmKaliteKaydiDosyasi::ac(const QByteArray& akis)
{
    if (akis.size() < 12) return {};
    const qint32 uzunluk = qFromLittleEndian<qint32>(akis.constData() + 8);
    if (uzunluk < 0 || uzunluk != akis.size() - 12) return {};
    return akis.mid(12);
}

void TfrmKaliteKaydiDosyasi::gosterilirken()
{
    durumuGoster();
}

QByteArray TfrmKaliteKaydiDosyasi::saklananDosya() const
{
    // The highest ID wins should a record have several rows. A failed query, a missing row and a
    // malformed object all come back as empty, which callers show as no file.
    FbStatement oku(
        QStringLiteral("pData"),
        QStringLiteral("SELECT FIRST 1 OLE FROM OLEKAYITLAR WHERE DOKUMANID = ? ORDER BY ID DESC"),
        kivra::db::Access::ReadOnly);
    if (!oku.execute({KayitID}) || !oku.hasRow()) return {};
    return ac(oku.value(0).toByteArray());
}

void TfrmKaliteKaydiDosyasi::durumuGoster()
{
    const QByteArray d = saklananDosya();
    durum_->setText(d.isEmpty() ? QStringLiteral("Bu kalite kaydına ait dosya bulunmamaktadır.")
                                : QStringLiteral("Kayıtlı dosya: %1 bayt.").arg(d.size()));
}

bool TfrmKaliteKaydiDosyasi::dosyaEkle()
{
    // Storing needs mode 10 and a record that already has an id, because the id is the key of the
    // stored row.
    if (GirisModu != 10 || KayitID <= 0) return false;
    const QString yol = acilacakDosya ? acilacakDosya() : QString();
    if (yol.isEmpty()) return false;
    QFile f(yol);
    if (!f.open(QIODevice::ReadOnly)) {
        Dmo->ui().error(QStringLiteral("Dosya Açılamadı."));
        return false;
    }
    const QByteArray dosya = f.readAll();
    if (!Dmo->Ekleme(nullptr, yetki().EKLE)) return false;
    // A second file replaces the first: one object per record.
    FbStatement sil(QStringLiteral("pData"), QStringLiteral("DELETE FROM OLEKAYITLAR WHERE DOKUMANID = ?"));
    FbStatement yaz(QStringLiteral("pData"),
                    QStringLiteral("INSERT INTO OLEKAYITLAR (DOKUMANID, OLE, OLETIP) VALUES (?, ?, ?)"));
    // Delete and insert share this unit, so a failed insert rolls the delete back and the previous
    // file survives.
    kivra::db::TransactionScope birim;
    // Any KayitTipi other than 1 is wrapped as Word and gets OLETIP 2; Excel gets 1.
    if (!sil.execute({KayitID}) ||
        !yaz.execute({KayitID, sarmala(dosya, KayitTipi != 1), KayitTipi == 1 ? 1 : 2})) {
        // An empty error on the delete means the insert was the one that failed, so its message is
        // shown.
        const QString hata = sil.lastError().isEmpty() ? yaz.lastUserMessage() : sil.lastUserMessage();
        birim.rollback();
        Dmo->ui().error(hata);
        return false;
    }
    if (!birim.commit()) {
        Dmo->ui().error(birim.lastError());
        return false;
    }
    durumuGoster();
    return true;
}

bool TfrmKaliteKaydiDosyasi::farkliKaydet()
{
    const QByteArray d = saklananDosya();
    if (d.isEmpty()) {
        Dmo->Mesaj(QStringLiteral("Bu kalite kaydına ait dosya bulunmamaktadır."));
        return false;
    }
    const QString yol = kaydedilecekDosya ? kaydedilecekDosya() : QString();
    if (yol.isEmpty()) return false;
    QFile f(yol);
    // A short write counts as a failure, just like a file that cannot be opened.
    if (!f.open(QIODevice::WriteOnly) || f.write(d) != d.size()) {
        Dmo->ui().error(QStringLiteral("Dosya Kaydedilemedi."));
        return false;
    }
    return true;
}
