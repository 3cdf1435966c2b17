/*
 * Lists the document groups on top of a shared code list and keeps a read-only detail of the
 * current group's process responsibles beside it for the report menu. The base showing step runs
 * before the detail opens, and closing takes the detail first, then the list.
 */
#include "TfrmDokumanTip.h"

#include "shell/RaporMenusu.h"

TfrmDokumanTip::TfrmDokumanTip(QWidget* parent)
    : DokumanKodListesi(FormKodu, QStringLiteral("DOKUMANGRUP"), QStringLiteral("Dokuman Grubu"), parent)
{
    setObjectName(QStringLiteral("frmDokumanTip"));
    setWindowTitle(QStringLiteral("Dokuman Grupları"));
    dtSorumlu = new kivra::db::DataSet(this);
    dtSorumlu->setSelectSql(
        QStringLiteral("SELECT S.ID, S.DEPARTMANKODU, S.DOKUMANGRUPKODU, S.SUREC, S.SICILNO, P.ADI, "
                       "P.SOYADI, D.DEPARTMANTANIMI "
                       "FROM DOKUMANSURECSORUMLU S LEFT JOIN PERSONEL P ON P.SICILNO = S.SICILNO "
                       "LEFT JOIN DEPARTMAN D ON D.DEPARTMANKODU = S.DEPARTMANKODU "
                       "WHERE S.DOKUMANGRUPKODU = :DOKUMANGRUP ORDER BY S.ID"));
    dtSorumlu->setReadOnly(true);
    // The list's current DOKUMANGRUP fills the query's :DOKUMANGRUP, so moving to another group
    // changes which responsibles are read.
    dtSorumlu->setMaster(liste(), {{QStringLiteral("DOKUMANGRUP"), QStringLiteral("DOKUMANGRUP")}});
    raporMenusu_ = raporMenusuEkle({liste(), dtSorumlu});
    auto* yazici = dugmeEkle(QStringLiteral("Yazıcı"));
    yazici->setEnabled(false);
}

void TfrmDokumanTip::gosterilirken()
{
    DokumanKodListesi::gosterilirken();
    dtSorumlu->open();
}

void TfrmDokumanTip::kapanirken()
{
    dtSorumlu->close();
    liste()->close();
}

void TfrmDokumanTip::secimiAl()
{
    DokumanGrup = sabit(liste()->value(QStringLiteral("DOKUMANGRUP")), 30);
}
