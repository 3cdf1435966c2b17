#pragma once
#include "DokumanKodListesi.h"

// "Dokuman Grupları": the list of document groups (the class keeps its historical name).
class TfrmDokumanTip : public DokumanKodListesi
{
    Q_OBJECT
    Q_PROPERTY(QString DokumanGrup MEMBER DokumanGrup)
public:
    static constexpr int FormKodu = 1120;
    explicit TfrmDokumanTip(QWidget* parent = nullptr);

    QString DokumanGrup; // 30, the group picked in mode 11
    kivra::db::DataSet* dtGrup() const { return liste(); }
    // The process responsibles of the current group, for the report.
    kivra::db::DataSet* dtSorumlu;

protected:
    void gosterilirken() override;
    void kapanirken() override;
    void secimiAl() override;
};
