#pragma once
#include "rules/OturumBilgisi.h"

#include "platform/db/DataSet.h"

#include <memory>

class QMenu;
class TDmo;
namespace kivra::db
{
class StoredProc;
}

// Rights of the logged-in user per form code, and the record guards that read them.
class YetkiServisi
{
public:
    explicit YetkiServisi(TDmo& dmo);
    ~YetkiServisi();

    // Reads the user's rights for a form code into AktifYetki and returns them (all 0 without a row).
    Yetki YetkiOku(int formKodu);
    // YetkiOku, then enables the report popup's items 0, 2, 4 and 6 from the print and report rights.
    void YetkiMenu(QMenu* menu, int formKodu);
    // As YetkiOku, but the insert, edit and delete rights keep their values.
    Yetki TemelYetkiOku(int formKodu);
    // Guards before insert, edit and delete: false (after telling the user) aborts the operation.
    bool Ekleme(kivra::db::DataSet* dataSet, int hak);
    bool Duzeltme(kivra::db::DataSet* dataSet, int hak);
    bool Silme(kivra::db::DataSet* dataSet, int hak);
    // The guard of one operation under a window's rights.
    bool izinVar(const Yetki& yetki, kivra::db::DataSet* dataSet, kivra::db::DataSet::Operation islem);
    // Drops the prepared procedure (before the connection closes).
    void birak();

private:
    TDmo& dmo_;
    std::unique_ptr<kivra::db::StoredProc> prYetki_;
};
