#pragma once
#include "quality/rules/BolumYetkisi.h"
#include "shell/KivraForm.h"

namespace kivra::widgets
{
class DataGrid;
class DataNavigator;
} // namespace kivra::widgets

// The section groups of a record kind over the roles allowed to fill each. A role is chosen from the
// fixed list of five; the database keeps its item number, which the evaluation reads.
class KayitParametrePenceresi : public KivraForm
{
    Q_OBJECT
public:
    struct Tanim {
        int formKodu;
        const char* baslik;
        bolum::Kayit tur;
        const char* grupTablosu;
        const char* grupSutunu; // caption of the groups' description
        const char* yetkiTablosu;
        const char* yetkiUreteci;
        const char* grupUreteci; // nullptr: the groups are fixed
    };
    KayitParametrePenceresi(const Tanim& tanim, QWidget* parent = nullptr);

    kivra::db::DataSet* dtGruplar;
    kivra::db::DataSet* dtYetkiler;
    kivra::widgets::DataGrid* grupIzgara() const { return gridGruplar_; }
    kivra::widgets::DataGrid* yetkiIzgara() const { return gridYetkiler_; }

protected:
    void gosterilirken() override;
    void kapanirken() override;
    bool islemeIzinVar(kivra::db::DataSet* dataSet, kivra::db::DataSet::Operation operation) override;

private:
    Tanim tanim_;
    kivra::widgets::DataGrid* gridGruplar_;
    kivra::widgets::DataGrid* gridYetkiler_;
    kivra::widgets::DataNavigator* navGruplar_;
    kivra::widgets::DataNavigator* navYetkiler_;
};
