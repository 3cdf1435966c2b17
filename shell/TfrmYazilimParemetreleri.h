#pragma once
#include "KivraForm.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QComboBox;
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

    // One-row tables.
    kivra::db::DataSet* dtYAZ;
    kivra::db::DataSet* dtKAL;
    kivra::db::DataSet* dtISG;
    kivra::db::DataSet* dtDOD;
    kivra::db::DataSet* dtAERO;
    kivra::db::DataSet* dtDOG;
    // People lists.
    kivra::db::DataSet* dtDOFSorgusuz;
    kivra::db::DataSet* dtRamakKalaSorgusuz;
    kivra::db::DataSet* dtKIFSorgusuz;
    kivra::db::DataSet* dtAeroYetkili;
    // Holidays.
    kivra::db::DataSet* dtTatilYil;
    kivra::db::DataSet* dtTatilGun;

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
    kivra::db::DataSet* tekSatir(const QString& table, const QStringList& columns);
    kivra::db::DataSet* kisiListesi(const QString& table);
    QCheckBox* anahtar(kivra::db::DataSet* ds, const QString& column, const QString& caption,
                       QWidget* parent);
    QSpinBox* sayi(kivra::db::DataSet* ds, const QString& column, QWidget* parent);
    QComboBox* evrakCinsi(kivra::db::DataSet* ds, const QString& column, QWidget* parent);
    QComboBox* depo(kivra::db::DataSet* ds, const QString& column, QWidget* parent);
    kivra::widgets::CardBinding* kart(kivra::db::DataSet* ds) const;
    QWidget* kisiSayfasi(kivra::db::DataSet* ds, QWidget* parent);
    void temsilciGoster();
    QList<kivra::db::DataSet*> tekSatirlar() const;
    QList<kivra::db::DataSet*> listeler() const;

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
