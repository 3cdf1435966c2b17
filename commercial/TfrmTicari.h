#pragma once
#include "shell/KivraForm.h"

class QLabel;
class QTabWidget;
class RaporMenusu;
namespace kivra::widgets
{
class CardBinding;
class DataGrid;
} // namespace kivra::widgets

// Collections and payments of an account: each opening starts a new transaction of the mode the dispatcher
// chose (collection or payment by cash, bank transfer, cheque or promissory note); its lines go into the
// instrument's table, and the database posts each line into the account ledger. Rights and position follow
// form code 720 in every mode; reports are kept per dispatch code.
class TfrmTicari : public KivraForm
{
    Q_OBJECT
    Q_PROPERTY(int IslemTipi MEMBER IslemTipi)
    Q_PROPERTY(int OdemeAraci MEMBER OdemeAraci)
    // The dispatcher's names for the same two fields.
    Q_PROPERTY(int GirisModu MEMBER IslemTipi)
    Q_PROPERTY(int IslemKaynagi MEMBER OdemeAraci)
public:
    static constexpr int FormKodu = 720;
    explicit TfrmTicari(QWidget* parent = nullptr);

    // 1 collection, 2 payment; 1 cash, 2 bank transfer, 3 cheque, 4 promissory note.
    int IslemTipi = 1;
    int OdemeAraci = 1;

    kivra::db::DataSet* dtTicari;
    kivra::db::DataSet* dtNakit;
    kivra::db::DataSet* dtBanka;
    kivra::db::DataSet* dtCek;
    kivra::db::DataSet* dtSenet;

    // The lines of an instrument (OdemeAraci), and the tab and grid that show them.
    kivra::db::DataSet* satirlar(int odemeAraci) const;
    kivra::widgets::DataGrid* izgara(int odemeAraci) const;
    QTabWidget* sekmeler() const { return sekmeler_; }
    kivra::widgets::CardBinding* kart() const { return kart_; }
    kivra::widgets::DataGrid* fisler() const { return fisler_; }
    RaporMenusu* rapor() const { return rapor_; }

    // "..." on the account: the picked account goes into the header.
    void cariSec();
    // "Müşteri Çeki Kullan" (KaynakSecimi 2) and "Firma Çekini Kullan" (1) on the cheque (EvrakTuru 2) and
    // note (1) tabs: a new line, entered in the cheque-and-note dialog.
    void cekSenetGir(int evrakTuru, int kaynakSecimi);
    // "Çek Sil" on either tab: the current line of that tab.
    void cekSenetSil(int evrakTuru);

protected:
    void gosterilirken() override;
    void kapanirken() override;

private:
    bool satirlariKaydet();
    void satirYeni(kivra::db::DataSet* ds, const QString& evrakAlani);

    kivra::widgets::CardBinding* kart_;
    kivra::widgets::DataGrid* fisler_;
    QTabWidget* sekmeler_;
    QList<kivra::widgets::DataGrid*> izgaralar_;
    QLabel* unvan_;
    RaporMenusu* rapor_;
};
