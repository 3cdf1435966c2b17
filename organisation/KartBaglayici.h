#pragma once
#include "platform/db/DataSet.h"

#include <QObject>
#include <QWidget>
#include <functional>

class QLineEdit;
class QComboBox;
class QButtonGroup;
class QCheckBox;
class QSpinBox;
class QDoubleSpinBox;
class QPlainTextEdit;
class QLabel;
class ResimAlani;
namespace kivra::widgets
{
class DateBox;
class CardBinding;
} // namespace kivra::widgets

// The personnel card's controls bound to one dataset through the shared card binding (radio groups
// store the checked button's id, picture fields the loaded file). What the card adds on top: name
// labels, and, for a dataset holding one row per person (identity, residence, health, photo), creating
// that row when the user first types into it.
class KartBaglayici : public QObject
{
    Q_OBJECT
public:
    explicit KartBaglayici(kivra::db::DataSet* veri, QObject* parent = nullptr);

    kivra::db::DataSet* veri() const { return veri_; }
    kivra::widgets::CardBinding* kart() const { return kart_; }
    // When the dataset has no row yet, a change first calls this (it appends the row).
    void setSatirOlustur(std::function<bool()> olustur) { olustur_ = std::move(olustur); }

    void metin(QLineEdit* kontrol, const QString& alan);
    void tarih(kivra::widgets::DateBox* kontrol, const QString& alan);
    void secim(QComboBox* kontrol, const QString& alan);
    void radyo(QButtonGroup* grup, const QString& alan);
    void onay(QCheckBox* kontrol, const QString& alan);
    void sayi(QSpinBox* kontrol, const QString& alan);
    void ondalik(QDoubleSpinBox* kontrol, const QString& alan);
    void not_(QPlainTextEdit* kontrol, const QString& alan);
    void resim(ResimAlani* kontrol, const QString& alan);
    // Shown, never written.
    void gosterge(QLabel* kontrol, const QString& alan);

    void yenile();

private:
    // Before the shared binding writes a control's change into an empty one-row dataset, the row is
    // created and the control keeps what the user typed.
    template <class W, class S> void satirOnce(W* kontrol, S sinyal);
    bool duzenle();

    kivra::db::DataSet* veri_;
    kivra::widgets::CardBinding* kart_;
    std::function<bool()> olustur_;
    QList<std::function<void()>> gostericiler_;
    bool guncelleniyor_ = false;
};

// A picture field: shows the picture, "Yükle" loads one from a file, "Sil" clears it.
class ResimAlani : public QWidget
{
    Q_OBJECT
    // What a card binding reads and writes.
    Q_PROPERTY(QByteArray resim READ resim WRITE setResim NOTIFY degisti USER true)
    Q_PROPERTY(bool readOnly READ saltOkunur WRITE setSaltOkunur)
public:
    explicit ResimAlani(const QString& baslik, QWidget* parent = nullptr);
    void setResim(const QByteArray& veri);
    QByteArray resim() const { return veri_; }
    void setSaltOkunur(bool salt);
    bool saltOkunur() const;
    // Loads a picture file as the user's choice; tests call it with a path.
    bool dosyadanYukle(const QString& yol);

signals:
    void degisti(const QByteArray& veri);

private:
    QLabel* resim_;
    QWidget* dugmeler_;
    QByteArray veri_;
};
