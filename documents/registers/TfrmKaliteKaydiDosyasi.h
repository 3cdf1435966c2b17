#pragma once
#include "shell/KivraForm.h"

#include <functional>

class QLabel;

// The file of a quality record while the Office windows are not installed: GirisModu 10 stores a chosen
// Word (KayitTipi 0) or Excel (1) file for the record KayitID in OLEKAYITLAR, in the stream form the Office
// windows read; 11 shows what is stored. "Farklı Kaydet" writes the stored file out as it is.
class TfrmKaliteKaydiDosyasi : public KivraForm
{
    Q_OBJECT
public:
    explicit TfrmKaliteKaydiDosyasi(QWidget* parent = nullptr);

    int KayitTipi = 0;
    // Choose the file to store / the name to save under; an empty answer cancels. Default: file dialogs.
    std::function<QString()> acilacakDosya;
    std::function<QString()> kaydedilecekDosya;

    bool dosyaEkle();
    bool farkliKaydet();
    // The stored object: the file inside its stream form; empty when none is stored.
    QByteArray saklananDosya() const;

    // The stream forms: a Word object behind "BDOC", its draw aspect and length; an Excel object behind its
    // bounds rectangle and length. Empty when the bytes are not of that form.
    static QByteArray sarmala(const QByteArray& dosya, bool word);
    static QByteArray ac(const QByteArray& akis);

protected:
    void gosterilirken() override;

private:
    void durumuGoster();
    QLabel* durum_;
};
