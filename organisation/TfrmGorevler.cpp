/*
 * Lists the persons the user may follow and, beneath each, that person's notifications, for
 * reading only. Two separate queries take the same sicil number, and the two-level model brings
 * their rows together on SICILNO. Both sets are read anew at each showing and closed with the
 * window. The toolbar actions for searching, expanding and collapsing work on the grid alone and
 * run no query of their own.
 */
#include "TfrmGorevler.h"

#include "platform/widgets/TwoLevelGrid.h"
#include "shell/Dmo.h"
#include "shell/RaporMenusu.h"

#include <QGroupBox>
#include <QStyle>

using kivra::db::DataSet;

TfrmGorevler::TfrmGorevler(QWidget* parent) : KivraForm(FormKodu, parent)
{
    setObjectName(QStringLiteral("frmGorevler"));
    setWindowTitle(QStringLiteral("Görev Listesi"));
    dtKisiler = new DataSet(this);
    // The persons come from the rows a stored procedure returns for the user. The LEFT JOIN keeps
    // a person without a PERSONEL row; he appears with his number and empty names.
    dtKisiler->setSelectSql(QStringLiteral("SELECT S.SICILNO, P.ADI, P.SOYADI FROM SP_BILGIYETKI(:SNO) S "
                                           "LEFT JOIN PERSONEL P ON P.SICILNO = S.SICILNO"));
    dtKisiler->setReadOnly(true);
    // Only the rows of the persons the user follows, joined in the query.
    dtGorevler = new DataSet(this);
    // In an access row YETKISICILNO is the follower and SICILNO the person followed. The inner
    // join to BILGILENDIRMEYETKILILER makes access rows count only while the follower is still
    // registered there. A followed person without notifications yields no row here but is still
    // listed through dtKisiler.
    dtGorevler->setSelectSql(QStringLiteral(
        "SELECT B.*, P.ADI, P.SOYADI FROM BILGILENDIRMEERISIM E "
        "JOIN BILGILENDIRMEYETKILILER Y ON Y.SICILNO = E.YETKISICILNO "
        "JOIN BILGILENDIRME B ON B.SICILNO = E.SICILNO LEFT JOIN PERSONEL P ON P.SICILNO = B.SICILNO "
        "WHERE E.YETKISICILNO = :SNO ORDER BY B.SICILNO, B.ID"));
    dtGorevler->setReadOnly(true);

    raporMenusu = yaziciEkle({dtKisiler, dtGorevler});
    auto* ara =
        dugmeEkle(QStringLiteral("Ara ve Bul"), style()->standardIcon(QStyle::SP_FileDialogContentsView));
    auto* ac = dugmeEkle(QStringLiteral("Listeyi Aç"), style()->standardIcon(QStyle::SP_ArrowDown));
    auto* kapat = dugmeEkle(QStringLiteral("Listeyi Kapat"), style()->standardIcon(QStyle::SP_ArrowUp));

    auto* kutu = new QGroupBox(QStringLiteral("İş Listesi"), this);
    auto* kutuDuzen = new QVBoxLayout(kutu);
    grid_ = new kivra::widgets::TwoLevelGrid(kutu);
    // The two field names are the master key and the detail key. The detail query runs once for
    // all persons and is not repeated per person, so it must return SICILNO for its rows to find
    // their place; B.* supplies it.
    model_ = new kivra::widgets::TwoLevelModel(dtKisiler, dtGorevler, QStringLiteral("SICILNO"),
                                               QStringLiteral("SICILNO"), this);
    model_->setMasterColumns({{QStringLiteral("SICILNO"), QStringLiteral("Sicil No")},
                              {QStringLiteral("ADI"), QStringLiteral("Adı")},
                              {QStringLiteral("SOYADI"), QStringLiteral("Soyadı")}});
    model_->setDetailColumns({{QStringLiteral("SICILNO"), QStringLiteral("Sicil No")},
                              {QStringLiteral("BILGI"), QStringLiteral("Gorev Kaynağı")},
                              {QStringLiteral("ACIKLAMA"), QStringLiteral("Açıklama")},
                              {QStringLiteral("BILGIGRUP"), QStringLiteral("Görev Grubu")},
                              {QStringLiteral("TARIH"), QStringLiteral("Görevlendirme Tarihi")},
                              {QStringLiteral("BILGIZAMANI"), QStringLiteral("Göreve Başlama")},
                              {QStringLiteral("CLICKZAMANI"), QStringLiteral("Görev Bitiş")},
                              {QStringLiteral("CIKISZAMANI"), QStringLiteral("Tamamlanma Tarihi")},
                              {QStringLiteral("OKU"), QStringLiteral("Oku")},
                              {QStringLiteral("OK"), QStringLiteral("OK")}});
    model_->setCheckFields({QStringLiteral("OKU"), QStringLiteral("OK")});
    grid_->setModel(model_);
    kutuDuzen->addWidget(grid_);
    // The stretch of 1 gives the list the spare height when the window grows.
    govde()->addWidget(kutu, 1);

    connect(ara, &QAction::triggered, grid_, &kivra::widgets::TwoLevelGrid::showFilterDialog);
    connect(ac, &QAction::triggered, this, &TfrmGorevler::listeyiAc);
    connect(kapat, &QAction::triggered, this, &TfrmGorevler::listeyiKapat);
    resize(1180, 560);
}

void TfrmGorevler::gosterilirken()
{
    Dmo->YetkiMenu(raporMenusu, FormKodu);
    // Closing first makes a repeated showing read fresh rows for the user now signed in. Both sets
    // must get the same SNO, or persons and notifications would belong to different followers.
    for (DataSet* ds : {dtKisiler, dtGorevler}) {
        ds->close();
        ds->setParam(QStringLiteral("SNO"), Dmo->Oturum.KullaniciSicilNo);
        ds->open();
    }
}

void TfrmGorevler::kapanirken()
{
    // The sets are closed in the reverse of the order in which they were opened.
    dtGorevler->close();
    dtKisiler->close();
}

void TfrmGorevler::listeyiAc()
{
    grid_->expandAll();
}

void TfrmGorevler::listeyiKapat()
{
    grid_->collapseAll();
}
