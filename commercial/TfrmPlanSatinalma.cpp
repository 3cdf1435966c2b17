/*
 * Lets the user complete the purchase worksheet of a plan before orders are made from it.
 * gosterilirken() has the rows built from Kalemler and loads them by PlanID; the user then fills
 * in suppliers and prices, by hand or from the suppliers' price list. grupla() checks the rows and
 * opens TfrmPlanicinSatinalma, whose SecimOK it passes on to its own caller. The rule functions
 * work from the plan number on stored rows, so a pending edit is posted before they are used.
 */
#include "TfrmPlanSatinalma.h"
#include "TfrmPlanicinSatinalma.h"
#include "TfrmStokTedarikci.h"

#include "commercial/rules/PlanSatinalma.h"
#include "platform/db/TransactionScope.h"
#include "platform/widgets/DataGrid.h"
#include "platform/widgets/GridEditors.h"
#include "shell/Dmo.h"
#include "shell/PencereAcici.h"
#include "shell/YetkiServisi.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>

using kivra::db::DataSet;
using kivra::widgets::DataGrid;

TfrmPlanSatinalma::TfrmPlanSatinalma(QWidget* parent) : KivraForm(FormKodu, parent)
{
    setObjectName(QStringLiteral("frmPlanSatinalma"));
    setWindowTitle(QStringLiteral("Plana Göre Satınalma İşlemi"));
    yetkiDenetimiYok();
    araCubugu();
    // The list and the refresh of a single row share this text, so a refreshed row has the same
    // columns, joined names included. Writes go to PLANAGORESATINALMA alone, by ID.
    const QString sql = QStringLiteral(
        "SELECT P.ID, P.PLANID, P.SAT, P.STOKKODU, S.STOKCINSI, P.TEDARIKCIKODU, C.UNVANI, P.TARIH, P.BIRIM, "
        "P.MIKTAR, P.PARABIRIMI, P.BIRIMFIYAT, P.TERMINTARIHI, P.VADE, P.TERMINGUN FROM PLANAGORESATINALMA P "
        "LEFT "
        "JOIN STOKKART S ON S.STOKKODU = P.STOKKODU LEFT JOIN CARIKART C ON C.HESAPKODU = P.TEDARIKCIKODU");
    dtSatirlar = new DataSet(this);
    dtSatirlar->setSelectSql(sql + QStringLiteral(" WHERE P.PLANID = :PLANID ORDER BY P.ID"));
    dtSatirlar->setUpdateTable(QStringLiteral("PLANAGORESATINALMA"), {QStringLiteral("ID")});
    dtSatirlar->setRefreshSql(sql + QStringLiteral(" WHERE P.ID = :ID"));

    auto* kutu = new QGroupBox(QStringLiteral("Plana Göre Satınalma İşlemi"), this);
    auto* l = new QVBoxLayout(kutu);
    gridSatirlar = new DataGrid(kutu);
    gridSatirlar->setDataSet(dtSatirlar);
    gridSatirlar->setColumns({{QStringLiteral("SAT"), QStringLiteral("Satin OK")},
                              {QStringLiteral("STOKKODU"), QStringLiteral("Stok Kodu")},
                              {QStringLiteral("STOKCINSI"), QStringLiteral("Stok Cinsi")},
                              {QStringLiteral("TEDARIKCIKODU"), QStringLiteral("Tedarikçi Kodu")},
                              {QStringLiteral("UNVANI"), QStringLiteral("Tedarikçi Adı")},
                              {QStringLiteral("TARIH"), QStringLiteral("Sipariş Tarihi")},
                              {QStringLiteral("BIRIM"), QStringLiteral("Birim")},
                              {QStringLiteral("MIKTAR"), QStringLiteral("Miktar")},
                              {QStringLiteral("PARABIRIMI"), QStringLiteral("Para Birimi")},
                              {QStringLiteral("BIRIMFIYAT"), QStringLiteral("Birim Fiyat")},
                              {QStringLiteral("TERMINTARIHI"), QStringLiteral("Termin Tarihi")},
                              {QStringLiteral("VADE"), QStringLiteral("Vade")},
                              {QStringLiteral("TERMINGUN"), QStringLiteral("Termin Gün")}});
    gridSatirlar->setCheckFields({QStringLiteral("SAT")});
    gridSatirlar->setEditable(true);
    // STOKCINSI and UNVANI come from joined tables and can't be stored through this worksheet;
    // STOKKODU is fixed by the plan.
    gridSatirlar->setReadOnlyFields(
        {QStringLiteral("STOKKODU"), QStringLiteral("STOKCINSI"), QStringLiteral("UNVANI")});
    gridSatirlar->setFieldDelegate(QStringLiteral("TEDARIKCIKODU"),
                                   new kivra::widgets::EllipsisDelegate(
                                       [this](const QModelIndex&) {
                                           // tedarikciSec() writes the choice into the data set
                                           // itself. Returning the field afterwards gives the
                                           // editor the new code, or the unchanged one when the
                                           // user cancels.
                                           tedarikciSec();
                                           return dtSatirlar->text(QStringLiteral("TEDARIKCIKODU"));
                                       },
                                       gridSatirlar));
    l->addWidget(gridSatirlar, 1);
    auto* dugmeler = new QHBoxLayout;
    auto* fiyat =
        new QPushButton(QStringLiteral("Tedarikçi Fiyat Listesinden Birim Fiyatları Aktar..."), kutu);
    auto* grup =
        new QPushButton(QStringLiteral("Satın Alma Siparişlerini Gruplandır ve Satın Alma...."), kutu);
    connect(fiyat, &QPushButton::clicked, this, &TfrmPlanSatinalma::fiyatlariAktar);
    connect(grup, &QPushButton::clicked, this, &TfrmPlanSatinalma::grupla);
    dugmeler->addWidget(fiyat);
    dugmeler->addStretch(1);
    dugmeler->addWidget(grup);
    l->addLayout(dugmeler);
    govde()->addWidget(kutu, 1);
    resize(1200, 600);
}

void TfrmPlanSatinalma::gosterilirken()
{
    // Read at each showing because GirisKodu is set by the caller; islemeIzinVar() decides by
    // these rights from here on.
    cagiranYetkisi_ = Dmo->YetkiOku(GirisKodu);
    QString hata;
    // A negative result means failure and is reported, yet the list is still opened and shows what
    // is stored for the plan. Without a positive PlanID nothing is built.
    if (PlanID > 0 && satinalma::calismaSayfasiKur(QStringLiteral("pData"), PlanID, Kalemler, &hata) < 0)
        Dmo->ui().error(hata);
    dtSatirlar->setParam(QStringLiteral("PLANID"), PlanID);
    dtSatirlar->open();
}

void TfrmPlanSatinalma::kapanirken()
{
    if (dtSatirlar->isEditing()) kivra::db::postAlone(dtSatirlar);
    dtSatirlar->close();
}

// The rows are guarded by the rights of the window that opened the worksheet; rows come from the plan only.
bool TfrmPlanSatinalma::islemeIzinVar(DataSet* dataSet, DataSet::Operation operation)
{
    // Adding and deleting rows is refused before the user is looked at, so the exemption of
    // SuperKullanici below covers edits alone.
    if (operation != DataSet::Operation::Edit) return false;
    return Dmo->Oturum.SuperKullanici == 1 || Dmo->yetkiler().izinVar(cagiranYetkisi_, dataSet, operation);
}

// True when nothing is pending or the pending row was stored. Callers stop on false, as the stored
// rows would lack the last edit.
bool TfrmPlanSatinalma::kaydet()
{
    return !dtSatirlar->isEditing() || kivra::db::postAlone(dtSatirlar);
}

void TfrmPlanSatinalma::tedarikciSec()
{
    if (dtSatirlar->currentRow() < 0) return;
    const QString tedarikci = TfrmStokTedarikci::sec(dtSatirlar->text(QStringLiteral("STOKKODU")));
    // Edit mode starts after a supplier has been picked, so a cancelled pick leaves the row
    // untouched. The code is cut to 15 characters.
    if (tedarikci.isEmpty() || !dtSatirlar->edit()) return;
    dtSatirlar->setValue(QStringLiteral("TEDARIKCIKODU"), tedarikci.left(15));
}

void TfrmPlanSatinalma::fiyatlariAktar()
{
    // The transfer gets a connection and a plan number, not the data set, so the edit right is
    // asked for here explicitly.
    if (!kaydet() || !islemeIzinVar(dtSatirlar, DataSet::Operation::Edit)) return;
    QString hata;
    if (!satinalma::fiyatlariAktar(QStringLiteral("pData"), PlanID, &hata)) Dmo->ui().error(hata);
    // Reads the rows again on success and failure alike, so the grid shows what is stored.
    dtSatirlar->refresh();
}

// Checks the worksheet and hands it to the order window. The check runs on freshly read rows,
// after the pending edit has been posted.
void TfrmPlanSatinalma::grupla()
{
    if (!kaydet()) return;
    dtSatirlar->refresh();
    std::vector<satinalma::CalismaSatiri> satirlar;
    for (int r = 0; r < dtSatirlar->rowCount(); ++r) {
        const auto deger = [&](const char* alan) {
            return dtSatirlar->value(r, dtSatirlar->fieldIndex(QLatin1String(alan)));
        };
        // Rows are added in data set order without skipping, so a position in satirlar is also a
        // row number in dtSatirlar.
        satirlar.push_back({deger("SAT").toInt() == 1, deger("TEDARIKCIKODU").toString(),
                            deger("MIKTAR").toDouble(), deger("BIRIMFIYAT").toDouble()});
    }
    const int eksik = satinalma::eksikSatir(satirlar);
    if (eksik >= 0) {
        // eksik is the index of an incomplete row, or negative when there is none. If the third
        // row lacks something, it is 2 and the grid moves there before the message appears.
        dtSatirlar->setCurrentRow(eksik);
        Dmo->Mesaj(QStringLiteral("Doldurulmamış Eksik Bölümler Vardır."),
                   QStringLiteral("Lütfen Eksiklikleri Tamamlayarak Yeniden Deneyiniz..."));
        return;
    }
    auto* w = Dmo->form<TfrmPlanicinSatinalma>();
    w->PlanID = PlanID;
    yetkiyleAc(w, 0);
    // Another value means that no orders were opened; the worksheet then stays open for further
    // work.
    if (w->SecimOK != 1) return;
    SecimOK = 1;
    close();
}
