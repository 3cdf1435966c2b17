#pragma once
#include "KivraForm.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QComboBox;
class QFormLayout;
class QSpinBox;
class QTabWidget;
namespace kivra::widgets
{
class CardBinding;
class DataGrid;
class DataNavigator;
} // namespace kivra::widgets

// "Yazılım Parametreleri": the company-wide switches and numbers other modules read, the people who may
// act without being asked, and the company's special holidays. Every parameter table holds one row.
// Changes are kept only when the user says so as the window closes (all in one go); the data module's
// copies are read again at once.
class TfrmYazilimParemetreleri : public KivraForm
{
    Q_OBJECT
public:
    static constexpr int FormKodu = 1840;
    explicit TfrmYazilimParemetreleri(QWidget* parent = nullptr);

    // Holidays.
    kivra::db::DataSet* dtTatilYil;
    kivra::db::DataSet* dtTatilGun;

    // A parameter table of the pages (one-row table or people list) by its name.
    kivra::db::DataSet* tablo(const QString& table) const;

    // What the subsystems' pages are built with (YazilimParametreSayfalari.h). A one-row table read
    // and stored with the window, bound to controls through its card:
    kivra::db::DataSet* tekSatir(const QString& table, const QStringList& columns);
    // A list of people (sicil numbers picked, never typed) and its page with navigator and grid.
    kivra::db::DataSet* kisiListesi(const QString& table);
    QWidget* kisiSayfasi(kivra::db::DataSet* ds, QWidget* parent);
    QCheckBox* anahtar(kivra::db::DataSet* ds, const QString& column, const QString& caption,
                       QWidget* parent);
    QSpinBox* sayi(kivra::db::DataSet* ds, const QString& column, QWidget* parent);
    QComboBox* evrakCinsi(kivra::db::DataSet* ds, const QString& column, QWidget* parent);
    QComboBox* depo(kivra::db::DataSet* ds, const QString& column, QWidget* parent);
    kivra::widgets::CardBinding* kart(kivra::db::DataSet* ds) const;
    // A representative's sicil number with a picker button, and the name and surname shown below it.
    void temsilciSatiri(QFormLayout* f, kivra::db::DataSet* ds, const QString& column, const QString& caption,
                        const QString& adCaption, const QString& soyadCaption, QWidget* parent);
    // A page whose content scrolls when the window is small.
    static QWidget* kaydirilan(QWidget* content, QWidget* parent);

    // The control bound to a column of a one-row table (check box, spin box or combo box).
    QWidget* alan(kivra::db::DataSet* ds, const QString& column) const;
    QTabWidget* sayfalar() const { return sayfalar_; }
    QLineEdit* traySicilNo() const { return traySicilNo_; }
    QSpinBox* traySure() const { return traySure_; }
    QCheckBox* trayOtoStart() const { return trayOtoStart_; }
    kivra::widgets::DataGrid* izgara(kivra::db::DataSet* ds) const;
    kivra::widgets::DataNavigator* gezgin(kivra::db::DataSet* ds) const;
    QLabel* temsilciAdi(const QString& column) const;

    // Picks a person for a people list's current row (or a new one) or for a representative column.
    void sicilSec(kivra::db::DataSet* ds, const QString& column = QStringLiteral("SICILNO"));
    void traySicilSec();
    // Any change not yet stored.
    using KivraForm::degisiklikVar;
    // Stores every change; false (after telling the user) when the database refused one.
    bool degisiklikleriKaydet() override;

    void done(int result) override;

protected:
    void gosterilirken() override;
    void kapanirken() override;

private:
    void temsilciGoster();
    QList<kivra::db::DataSet*> listeler() const;

    QList<kivra::db::DataSet*> tekSatirlar_;
    QList<kivra::db::DataSet*> listeler_;
    QList<QPair<kivra::db::DataSet*, QString>> temsilciler_;

    QHash<kivra::db::DataSet*, kivra::widgets::CardBinding*> kartlar_;
    kivra::db::DataSet* dtDepo_;
    QHash<kivra::db::DataSet*, kivra::widgets::DataGrid*> izgaralar_;
    QHash<kivra::db::DataSet*, kivra::widgets::DataNavigator*> gezginler_;
    QHash<QString, QLabel*> temsilciAdlari_;
    QTabWidget* sayfalar_;
    QLineEdit* traySicilNo_;
    QSpinBox* traySure_;
    QCheckBox* trayOtoStart_;
    QLineEdit* mailHost_;
    QLineEdit* mailGiris_;
    QLineEdit* mailPort_;
    QLineEdit* mailAdres_;
    bool dolduruluyor_ = false;
    bool trayDegisti_ = false;
};
