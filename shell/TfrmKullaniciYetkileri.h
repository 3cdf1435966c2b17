#pragma once
#include "KivraForm.h"

#include <array>
#include <memory>

class QTreeView;
namespace kivra::db
{
class DataTreeModel;
class StoredProc;
} // namespace kivra::db

// "Kullanıcı Yetkiklileri": the rights of one user as a tree of the window catalogue, with a check box
// per right, whole-column switches and copying from another user. Changes are guarded by the rights
// of the user-account window.
class TfrmKullaniciYetkileri : public KivraForm
{
    Q_OBJECT
public:
    static constexpr int FormKodu = 10027;
    static constexpr int YetkiFormKodu = 3200;
    // The column switches in the order of their buttons.
    enum Kolon {
        TumunuSec,
        GirisYetkisi,
        RaporSecimi,
        RaporTasarimi,
        Yazdirma,
        Ekle,
        Duzelt,
        Silme,
        KolonSayisi
    };

    explicit TfrmKullaniciYetkileri(QWidget* parent = nullptr);
    ~TfrmKullaniciYetkileri() override;

    // Input: the user whose rights are shown (30).
    QString SicilNo;

    kivra::db::DataSet* dtYetki;
    kivra::db::DataSet* dtKaynak;
    QTreeView* agac;
    kivra::db::DataTreeModel* model() const { return model_; }

    void tumunuAc();
    void tumunuKapat();
    // A column switch: the first row decides whether the column is set or cleared for the whole user.
    void kolonDegistir(Kolon kolon);
    // "Kullanıcı Listesinden Al"
    void kullaniciListesindenAl();

protected:
    void gosterilirken() override;
    bool islemeIzinVar(kivra::db::DataSet* dataSet, kivra::db::DataSet::Operation operation) override;

private:
    void yenidenOku();

    kivra::db::DataTreeModel* model_;
    std::array<std::unique_ptr<kivra::db::StoredProc>, KolonSayisi> prKolon_;
    Yetki yetki_;
};
