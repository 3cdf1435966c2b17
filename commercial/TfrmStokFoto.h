#pragma once
#include "shell/KivraForm.h"

class QSlider;
namespace kivra::imaging
{
class PictureView;
}

// A certificate picture of a stock card: GirisModu 1 "CE Belgesi", 2 "Uygunluk Beyanı", 3 "ISO
// Belgesi", 4 "TSE Belgesi", 5 "Resmi". The picture is stored as a plain JPEG image: what is drawn on it
// becomes part of the image when it is saved.
class TfrmStokFoto : public KivraForm
{
    Q_OBJECT
public:
    static constexpr int FormKodu = 10053;
    explicit TfrmStokFoto(QWidget* parent = nullptr);
    QString StokKodu;
    // Set by the card: the user may change the card's pictures.
    bool Degistirilebilir = false;

    // The blob column of an entry mode; empty for an unknown mode.
    static QString sutun(int girisModu);
    bool ac(const QString& dosya);
    bool kaydet();

    kivra::imaging::PictureView* resim;

protected:
    void gosterilirken() override;
    void kapanirken() override;

private:
    bool degisti_ = false;
    bool kilitli_ = true;
    QSlider* zoom_;
};
