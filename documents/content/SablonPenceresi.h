#pragma once
#include "shell/KivraForm.h"

class MetinEditoru;
class QAction;

// A template page editor: the word processor over SAYFA of the row the calling configuration window stands
// on. Merge fields show their names. The page is written back when the window closes, under the edit
// right of the window that owns the row.
class SablonPenceresi : public KivraForm
{
    Q_OBJECT
public:
    SablonPenceresi(int formKodu, int cagiranKod, QWidget* parent = nullptr);
    MetinEditoru* editor() const { return editor_; }
    kivra::db::DataSet* dtSayfa;
    // The row being edited: table, key column and value; empty when the caller stands on no row.
    struct Satir {
        QString tablo, anahtar;
        QVariant deger;
    };
    bool satirVar() const { return satir_.deger.isValid(); }
    // "İmza Alanları Ekle".
    virtual void imzaAlaniEkle() {}
    // The placeholder picture of the window.
    static QByteArray yerTutucuResmi(const char* bicim);

protected:
    virtual Satir cagiraninSatiri() const = 0;
    void gosterilirken() override;
    void kapanirken() override;
    bool islemeIzinVar(kivra::db::DataSet* dataSet, kivra::db::DataSet::Operation operation) override;
    virtual void alanIstendi();
    void dugmeleriEkle(int alanModu);

    MetinEditoru* editor_;

private:
    int cagiranKod_;
    Satir satir_;
    Yetki cagiranYetki_;
};

// "Şablon" of the document type list: the type's page (first generation).
class TfrmSablon : public SablonPenceresi
{
    Q_OBJECT
public:
    static constexpr int FormKodu = 10046;
    explicit TfrmSablon(QWidget* parent = nullptr);

protected:
    Satir cagiraninSatiri() const override;
};

// "Şablon" of the document definitions: the type's page with the plain signature placeholder.
class TfrmSablonU : public SablonPenceresi
{
    Q_OBJECT
public:
    explicit TfrmSablonU(QWidget* parent = nullptr);
    void imzaAlaniEkle() override;

protected:
    Satir cagiraninSatiri() const override;
};

// "Şablon" of the rights and variation window: the variation's page with one placeholder per step.
class TfrmSablonUu : public SablonPenceresi
{
    Q_OBJECT
public:
    explicit TfrmSablonUu(QWidget* parent = nullptr);
    void imzaAlaniEkle() override;

protected:
    Satir cagiraninSatiri() const override;
};
