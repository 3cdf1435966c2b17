#pragma once
#include "IcerikEditoru.h"

class QLabel;
class QPlainTextEdit;
class QAction;

// The content window of a kind whose own editor is not in the program yet: it shows the row, imports a
// file into the kind's column and exports it, so a document of any kind can travel the workflow. The
// same window serves under the name of each kind's editor, with that kind's format code.
class TfrmIcerikDosyasi : public IcerikEditoru
{
    Q_OBJECT
public:
    TfrmIcerikDosyasi(int format, const QString& nesneAdi, const QString& baslik, QWidget* parent = nullptr);

    // Takes a file's bytes (or its path, for CAD drawings and videos) as the content; false when unreadable.
    bool dosyadanAl(const QString& dosya);
    bool dosyayaKaydet(const QString& dosya);
    QString bilgi() const;

protected:
    void icerikYukle() override;
    QHash<QString, QVariant> icerik() const override;
    void saltOkunurYap(bool salt) override;
    QString bulunamadiMesaji() const override;
    QString kaydedildiMesaji() const override;

private:
    bool yolTutar() const;
    void goster();

    QLabel* baslik_;
    QLabel* durum_;
    QPlainTextEdit* aciklama_;
    QAction* al_;
    QAction* ver_;
    QByteArray veri_;
    QString yol_;
};
