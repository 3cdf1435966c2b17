#pragma once
#include "DokumanKodListesi.h"

// "Dokuman Tipleri": the list of document types (the class keeps its historical name).
class TfrmDokumanGrup : public DokumanKodListesi
{
    Q_OBJECT
    Q_PROPERTY(QString DokumanTipi MEMBER DokumanTipi)
public:
    static constexpr int FormKodu = 1130;
    explicit TfrmDokumanGrup(QWidget* parent = nullptr);

    QString DokumanTipi; // 20, the type picked in mode 11
    kivra::db::DataSet* dtTip() const { return liste(); }
    // "Dokuman Şablonu": the page-template window, once it exists.
    void dokumanSablonu();

protected:
    void kapanirken() override;
    void secimiAl() override;
};
