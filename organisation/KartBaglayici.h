#pragma once
#include "platform/db/DataSet.h"

#include <QObject>
#include <QWidget>
#include <functional>

class QLineEdit;
class QDateEdit;
class QDateTimeEdit;
class QComboBox;
class QButtonGroup;
class QCheckBox;
class QSpinBox;
class QDoubleSpinBox;
class QPlainTextEdit;
class QLabel;
class ResimAlani;

// Binds the controls of a card to the fields of one dataset, each control once: the control shows
// the current record's field and a change the user makes puts the record into edit state (through
// the record guards; a refusal puts the control back) and writes the field. A dataset that holds one
// row per owner (the person's identity, health, residence) can be given a way to create its row when
// the user first types into it.
class KartBaglayici : public QObject
{
    Q_OBJECT
public:
    explicit KartBaglayici(kivra::db::DataSet* veri, QObject* parent = nullptr);

    kivra::db::DataSet* veri() const { return veri_; }
    // When the dataset has no row yet, a change first calls this (it appends the row) instead of edit.
    void setSatirOlustur(std::function<bool()> olustur) { olustur_ = std::move(olustur); }

    void metin(QLineEdit* kontrol, const QString& alan);
    void tarih(QDateEdit* kontrol, const QString& alan);
    void tarihSaat(QDateTimeEdit* kontrol, const QString& alan);
    // A drop-down that also accepts typed text stores its text.
    void secim(QComboBox* kontrol, const QString& alan);
    // Radio buttons whose ids are the stored numbers.
    void radyo(QButtonGroup* grup, const QString& alan);
    void onay(QCheckBox* kontrol, const QString& alan);
    void sayi(QSpinBox* kontrol, const QString& alan);
    void ondalik(QDoubleSpinBox* kontrol, const QString& alan);
    void not_(QPlainTextEdit* kontrol, const QString& alan);
    void resim(ResimAlani* kontrol, const QString& alan);
    // Shown, never written.
    void gosterge(QLabel* kontrol, const QString& alan);

    // Every control shows the current record again.
    void yenile();
    // Controls that cannot change the data (view, or a dataset not open).
    void setSaltOkunur(bool salt);

    // A date edit shows "no date" at its minimum.
    static QDate bosTarih() { return QDate(1900, 1, 1); }

private:
    bool duzenle();
    void yaz(const QString& alan, const QVariant& deger);

    kivra::db::DataSet* veri_;
    std::function<bool()> olustur_;
    QList<std::function<void()>> gostericiler_;
    QList<std::function<void(bool)>> kilitler_;
    bool guncelleniyor_ = false;
    bool saltOkunur_ = false;
};

// A picture field: shows the picture, "Yükle" loads one from a file, "Sil" clears it.
class ResimAlani : public QWidget
{
    Q_OBJECT
public:
    explicit ResimAlani(const QString& baslik, QWidget* parent = nullptr);
    void setResim(const QByteArray& veri);
    QByteArray resim() const { return veri_; }
    void setSaltOkunur(bool salt);
    // Loads a picture file as the user's choice; tests call it with a path.
    bool dosyadanYukle(const QString& yol);

signals:
    void degisti(const QByteArray& veri);

private:
    QLabel* resim_;
    QWidget* dugmeler_;
    QByteArray veri_;
};
