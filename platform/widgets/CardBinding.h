#pragma once
#include "platform/db/DataSet.h"

#include <QPointer>
#include <QWidget>

class QButtonGroup;
class QComboBox;

namespace kivra::widgets
{

// Binds the controls of a card to the fields of one dataset, each control once. The binding fills
// the controls from the current record whenever it changes (open, move, post, cancel, a value set in
// code) and writes what the user types back into the record, converted to the field's type; a record
// in browse state is put into edit first (its guards decide). It keeps the card's unsaved-change
// flag: only what the user changed in a bound or watched control counts, never values set in code.
//
//   auto* kart = new CardBinding(dtPersonel, this);
//   kart->bind(adi, "ADI");                  // QLineEdit: text, max length from the column
//   kart->bind(dogum, "DOGUMTARIHI");        // QDateEdit: Delete empties it, empty is NULL
//   kart->bind(aktif, "AKTIF");              // QCheckBox: 1 / 0
//   kart->bind(miktar, "MIKTAR");            // QSpinBox, QDoubleSpinBox
//   kart->bind(aciklama, "ACIKLAMA");        // QPlainTextEdit: plain text
//   kart->bind(resim, "RESIM");              // QLabel: the blob shown as a picture
//   kart->bind(resimAlani, "FOTOGRAF");      // any widget with a USER property (a picture field)
//   kart->bindRadio(cinsiyet, "CINSI");      // QButtonGroup: the checked button's id is stored
//   kart->bindCodes(cinsi, "CINSI", {{"E", "Erkek"}, {"K", "Kadın"}}); // code stored, text shown
//   kart->bindLookup(bolum, "BOLUMKODU", dtBolum, "KOD", "TANIMI");   // codes from a dataset
//   kart->bind(sehir, "SEHIR");              // an editable QComboBox stores the text typed
//   kart->watch(sifre);                      // a control of the card kept outside the dataset
//   kart->setReadOnly(GirisModu == 2);       // view mode: controls and dataset read-only
//
// A control that was read-only (or disabled) when bound stays so. The window's base class asks about
// unsaved changes from isModified().
class CardBinding : public QObject
{
    Q_OBJECT
public:
    using Codes = QList<QPair<QVariant, QString>>;

    explicit CardBinding(db::DataSet* dataSet, QObject* parent);

    db::DataSet* dataSet() const { return dataSet_; }
    template <class W> W* bind(W* control, const QString& field)
    {
        bindControl(control, field);
        return control;
    }
    // A combo box listing codes by their text; the code is stored, the text shown.
    QComboBox* bindCodes(QComboBox* control, const QString& field, const Codes& codes);
    // The same with the codes and texts of a lookup dataset, listed again whenever it is re-read.
    QComboBox* bindLookup(QComboBox* control, const QString& field, db::DataSet* lookup,
                          const QString& codeField, const QString& textField);
    // Radio buttons of a group: the checked button's id is stored, or with `codes` the code of the
    // button whose id is the code's index; a NULL or unknown value checks none.
    QButtonGroup* bindRadio(QButtonGroup* group, const QString& field, const Codes& codes = {});
    // A control outside the dataset whose changes by the user count as unsaved changes of the card.
    void watch(QWidget* control);

    void setReadOnly(bool readOnly);
    bool isReadOnly() const { return readOnly_; }
    // True after the user changed a bound or watched control, until the record is saved, cancelled,
    // moved or read again.
    bool isModified() const { return modified_; }
    void setModified(bool modified) { modified_ = modified; }
    // The control bound to a field, or null.
    QWidget* control(const QString& field) const;
    // Fills every control from the current record (done on its own when the record changes).
    void refresh();

signals:
    // The user changed a bound field.
    void edited(const QString& field);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private slots:
    void userPropertyChanged();

private:
    struct Bound {
        QPointer<QWidget> control;
        QString field;
        bool fixed = false; // read-only when bound
    };
    struct Radio {
        QPointer<QButtonGroup> group;
        QString field;
        Codes codes;
    };
    void bindControl(QWidget* control, const QString& field);
    void connectControl(const Bound& b);
    void write(QWidget* control, const QString& field, const QVariant& value);
    void fill(const Bound& b);
    void fillRadio(const Radio& r);
    void applyReadOnly(const Radio& r);
    void applyReadOnly(const Bound& b);
    void reset();

    db::DataSet* dataSet_;
    QList<Bound> bound_;
    QList<Radio> radios_;
    bool readOnly_ = false;
    bool modified_ = false;
    bool filling_ = false;
    QWidget* writing_ = nullptr;
};

} // namespace kivra::widgets
