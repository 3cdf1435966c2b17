#pragma once
#include "CadPenceresi.h"

#include <QImage>

// The first-generation drawing window (10004): besides the path, the row keeps a copy of the drawing's
// bytes, shown as a preview when the file itself is gone.
class TfrmCadDokuman : public CadPenceresi
{
    Q_OBJECT
public:
    explicit TfrmCadDokuman(QWidget* parent = nullptr);
    static constexpr int kKonumKodu = 10004;
    bool dosyaAc(const QString& yol) override;
    // The preview decoded from the stored copy; empty when the extension names no drawing type.
    const QImage& onizleme() const { return onizleme_; }

protected:
    void gosterilirken() override;
    void kapanirken() override;
    void icerikYukle() override;
    QHash<QString, QVariant> icerik() const override { return {}; }
    QString bulunamadiMesaji() const override { return {}; } // a row not found shows nothing
    void saltOkunurYap(bool salt) override;

private:
    void onizlemeYap();

    QImage onizleme_;
};
